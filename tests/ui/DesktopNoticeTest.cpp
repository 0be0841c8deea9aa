/*
 * Checks the notice that ShowDesktopNotice puts on screen: where it appears, that the window
 * holding the focus keeps it and still receives typing, and that the notice disappears after a
 * click or when its single timer fires. QPointer is used because the notice deletes itself, and
 * the tests wait for the pointer to become null.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ui/common/DesktopNotice.h"

using namespace kwm;

namespace {

TEST(DesktopNotice, ShowsInTheLowerRightCornerWithoutTakingTheFocus) {
    QLineEdit owner;
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    QPointer<DesktopNotice> notice = ShowDesktopNotice(
        QStringLiteral("Diese Rechnung ist beglichen."), TMsgDlgType::mtInformation, 3000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("message"))->text(),
              QStringLiteral("Diese Rechnung ist beglichen."));
    const QRect area = owner.screen()->availableGeometry();
    const QRect frame = notice->frameGeometry();
    // The frame must lie inside the available area, within 20 pixels of its right and bottom edges
    // and to the right of its horizontal centre.
    EXPECT_TRUE(area.contains(frame));
    EXPECT_LE(area.right() - frame.right(), 20);
    EXPECT_LE(area.bottom() - frame.bottom(), 20);
    EXPECT_GT(frame.left(), area.center().x());
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    EXPECT_TRUE(owner.hasFocus());
    QTest::keyClicks(&owner, QStringLiteral("weiter"));
    EXPECT_EQ(owner.text(), QStringLiteral("weiter"));
    const auto timers = notice->findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers[0]->isActive());
    EXPECT_EQ(timers[0]->interval(), 3000);
    // A click removes the notice before its 3000 ms timer has fired.
    QTest::mouseClick(notice, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice.isNull(); }));
}

TEST(DesktopNotice, ClosesAndDeletesItselfWhenItsTimeIsUp) {
    // With a 1 ms duration the timer fires as soon as events are processed; the visibility check
    // runs before that, and qWaitFor processes the events that delete the notice.
    QPointer<DesktopNotice> notice =
        ShowDesktopNotice(QStringLiteral("Dokument wurde geloescht."), TMsgDlgType::mtWarning, 1);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice.isNull(); }));
}

}  // namespace
