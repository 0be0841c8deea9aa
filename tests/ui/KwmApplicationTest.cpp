/*
 * Checks that an exception thrown inside an object's event handler does not escape
 * QCoreApplication::sendEvent. It must be reported to the user once as an error whose text names
 * the exception message and the object's class and name.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <stdexcept>

#include "support/RecordingUserInterface.h"
#include "ui/common/KwmApplication.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Throws only for QEvent::User and passes every other event on to QObject.
class Exploding : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::logic_error("Zustand verloren");
        return QObject::event(e);
    }
};

TEST(KwmApplication, AnExceptionLeavingAnEventIsReportedAsFatal) {
    RecordingUserInterface ui;
    Exploding target;
    target.setObjectName(QStringLiteral("Ziel"));
    QEvent event(QEvent::User);
    // The exception ends in sendEvent returning false instead of leaving the call.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &event));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Unbehandelte Ausnahme.\nZustand verloren\nObjekt: QObject - Ziel\n")))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
}

}  // namespace
