/*
 * Tests the log message list window. A fatal entry reaches the user at once through the user
 * interface, and the error checkbox hides error-level entries while warnings stay. The error label
 * shows unless only warnings are present, ShowAndFree on an empty or null list just leaves the
 * pointer null, and printing renders each entry with its level prefix.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPrinter>
#include <QTest>

#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/common/LogMsgListForm.h"

using namespace kwm;
using namespace kwm::test;

namespace {

TEST(LogMsgListForm, FatalEntriesAreShownAtOnceAndFiltersHideByLevel) {
    RecordingUserInterface ui;
    TLogMsgListForm* window = CreateLogList(QStringLiteral("Druck"));
    AddEntry(window, QStringLiteral("kaputt"), plFatal);
    AddEntry(window, QStringLiteral("Vorsicht"), plWarning);
    AddEntry(window, QStringLiteral("Hinweis"), plInformation);
    // Only the fatal entry is shown at once; the warning and the information entry are not.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("kaputt"));

    // Unticking the first checkbox hides the fatal entry 0 and leaves the warning at 1 visible,
    // and the fatal entry keeps the error label shown.
    window->findChild<QCheckBox*>()->setChecked(false);  // "Fehler anzeigen"
    EXPECT_FALSE(window->isEntryVisible(0));
    EXPECT_TRUE(window->isEntryVisible(1));
    window->prepareForShow();
    EXPECT_TRUE(window->errorLabelShown());
    delete window;
}

TEST(LogMsgListForm, OnlyWarningsHideTheErrorLabel) {
    TLogMsgListForm window(QStringLiteral("Druck"));
    window.addEntry(QStringLiteral("Vorsicht"), plWarning);
    window.prepareForShow();
    EXPECT_FALSE(window.errorLabelShown());
}

TEST(LogMsgListForm, ShowAndFreeWithoutEntriesFreesWithoutShowing) {
    TLogMsgListForm* window = CreateLogList(QStringLiteral("leer"));
    // The pointer is taken by reference and comes back null both for an empty list and for none.
    ShowAndFree(window);
    EXPECT_EQ(window, nullptr);
    TLogMsgListForm* none = nullptr;
    ShowAndFree(none);
    EXPECT_EQ(none, nullptr);
}

TEST(LogMsgListForm, PrintsEveryEntryWithItsPrefix) {
    TestFolder folder;
    TLogMsgListForm window(QStringLiteral("Druck"));
    window.addEntry(QStringLiteral("Rechnung fehlt"), plError);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("liste.pdf")));
    window.PrintList(printer);
    EXPECT_EQ(window.entries().PrintLines(),
              QStringList({QStringLiteral("          FEHLER  Rechnung fehlt")}));
    // More than 500 bytes shows that the PDF actually received a rendered page.
    EXPECT_GT(ReadAll(folder.file(QStringLiteral("liste.pdf"))).size(), 500);
}

}  // namespace
