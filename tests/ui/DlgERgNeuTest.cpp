/*
 * Tests the dialog that picks a number for a new incoming invoice, either the next value of a
 * number range kept in a file in the journal folder or a manual entry. The fixture writes ranges
 * with SaveRanges, reads them back with LoadRanges, and builds the dialog with a callback that
 * records every number the dialog asks about. That callback reports a number as taken when it is
 * in the taken set or takeEverything is set. Messages and the answers queued with answerNext go
 * through the recording user interface, so each test queues its answers in the order the dialog
 * asks its questions.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "journal/NumberRangeFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/invoice/DlgERgNeu.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The advice appended to each message reporting that no free number can be found; tests build the
// expected text as a specific first line plus this advice.
const QString kAdvice = QStringLiteral(
    "Es kann keine neue freie Nummer ermittelt werden.\r\n"
    "Aendern Sie den Nummernkreis in der Systemverwaltung!\r\n");

// A journal folder, the numbers its journal holds and the dialog over both.
class NewInvoiceDialog : public ::testing::Test {
protected:
    // Each pair is a template and its next value. The description is the template plus " Kreis",
    // which the combo box later shows followed by the template in brackets, e.g. "BBNNN Kreis
    // (BBNNN)".
    void writeRanges(std::initializer_list<std::pair<const char*, const char*>> ranges) {
        TNummernkreisObjectList list;
        for (const auto& [templ, next] : ranges) {
            TNummernkreis range;
            range.Template = QLatin1String(templ);
            range.NextValue = QLatin1String(next);
            range.Description = QLatin1String(templ) + QStringLiteral(" Kreis");
            list.Ranges.push_back(range);
        }
        SaveRanges(list, rangeFile());
    }
    QString rangeFile() const { return RangeFileName(folder.path()); }
    TNummernkreisObjectList savedRanges() const {
        TNummernkreisObjectList list;
        // A fresh list on every call, so each read sees the file as it is now.
        LoadRanges(list, rangeFile(), QString());
        return list;
    }
    TDlgERgNeu& open() {
        // The callback stands for the journal's lookup of existing numbers and appends each
        // queried number to asked, so tests can count the attempts.
        dialog = std::make_unique<TDlgERgNeu>(folder.path(), [this](const QString& number) {
            asked << number;
            return taken.contains(number) || takeEverything;
        });
        dialog->show();
        return *dialog;
    }
    template <class Widget>
    Widget* child(const char* name) {
        auto* widget = dialog->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    QString shown() { return child<QLineEdit>("edID")->text(); }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : ui.messages) texts << message.text;
        return texts;
    }

    RecordingUserInterface ui;
    TestFolder folder;
    QSet<QString> taken;
    // Makes every number count as taken, which drives the search up to its attempt limit.
    bool takeEverything = false;
    QStringList asked;
    // Declared last, so it is destroyed before the sets and flag its callback reads through this.
    std::unique_ptr<TDlgERgNeu> dialog;
};

// Without a range file the dialog offers one standard range starting at 100000 and writes the file
// only on OK, with the next value advanced to 100001.
TEST_F(NewInvoiceDialog, WithoutRangeFileProposesTheStandardRangeAndSavesItsNextValue) {
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("[Dlg - RechnungNr] - Neue Eingangsrechnung"));
    auto* ranges = child<QComboBox>("cbNK");
    ASSERT_EQ(ranges->count(), 1);
    EXPECT_EQ(ranges->itemText(0), QStringLiteral("Standard (NNNNNN)"));
    EXPECT_EQ(shown(), QStringLiteral("100000"));
    EXPECT_TRUE(child<QLineEdit>("edID")->isReadOnly());
    EXPECT_FALSE(QFileInfo::exists(rangeFile()));

    click("btOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Number(), QStringLiteral("100000"));
    ASSERT_EQ(savedRanges().Ranges.size(), 1u);
    EXPECT_EQ(savedRanges().Ranges[0].NextValue, QStringLiteral("100001"));
    EXPECT_TRUE(ui.messages.empty());
}

// The number is taken all the same; the message names the file first and the
// system's words after it.
TEST_F(NewInvoiceDialog, RangesThatCannotBeSavedAreNamedInGerman) {
    open();
    // A directory at the file's path makes saving fail while the number is still accepted.
    ASSERT_TRUE(QDir().mkpath(rangeFile()));
    click("btOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Number(), QStringLiteral("100000"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Die Nummernkreise konnten nicht in \"%1\" gespeichert werden.\r\n")
            .arg(rangeFile())))
        << ui.messages[0].text.toStdString();
}

// From RE-0041, with 0041 to 0043 taken, the first OK shows the notice (answered OK) and then the
// question (answered Yes). The search then skips 0042 and 0043, proposes RE-0044 and keeps the
// dialog open with the file unchanged. The second OK accepts RE-0044 and saves RE-0045.
TEST_F(NewInvoiceDialog, ATakenNumberAnsweredYesProposesTheNextFreeValueWithoutSaving) {
    writeRanges({{"BBBNNNN", "RE-0041"}});
    taken = {QStringLiteral("RE-0041"), QStringLiteral("RE-0042"), QStringLiteral("RE-0043")};
    open();
    ui.answerNext(mrOk);
    ui.answerNext(mrYes);
    click("btOK");
    EXPECT_EQ(messageTexts(),
              QStringList({QStringLiteral("Eine Rechnung mit dieser Nummer existiert bereits."),
                           QStringLiteral(
                               "Soll versucht werden eine neue freie Rechnungs-Nr. zu finden?")}));
    EXPECT_EQ(ui.messages[1].type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(shown(), QStringLiteral("RE-0044"));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(savedRanges().Ranges[0].NextValue, QStringLiteral("RE-0041"));

    click("btOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Number(), QStringLiteral("RE-0044"));
    EXPECT_EQ(savedRanges().Ranges[0].NextValue, QStringLiteral("RE-0045"));
}

// Answering No keeps the shown number, leaves the callback asked only once and writes no file.
TEST_F(NewInvoiceDialog, ATakenNumberAnsweredNoKeepsEverything) {
    taken = {QStringLiteral("100000")};
    open();
    ui.answerNext(mrOk);
    ui.answerNext(mrNo);
    click("btOK");
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(shown(), QStringLiteral("100000"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("100000")});
    EXPECT_FALSE(QFileInfo::exists(rangeFile()));
}

// With every number taken, the first 100000 plus 100 further tries up to 100100 make 101 callback
// calls. The third message is then an error naming 100 attempts, and the dialog neither closes nor
// saves.
TEST_F(NewInvoiceDialog, AHundredTakenValuesInARowGiveUp) {
    takeEverything = true;
    open();
    click("btOK");
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[2].text, QStringLiteral("100 Versuche durchgefuehrt.\r\n") + kAdvice);
    EXPECT_EQ(ui.messages[2].type, TMsgDlgType::mtError);
    EXPECT_EQ(asked.size(), 101);
    EXPECT_EQ(asked.last(), QStringLiteral("100100"));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(rangeFile()));
}

// 12-99 cannot be advanced within its template, so the search ends with that range's own message
// before the advice, and the shown number stays.
TEST_F(NewInvoiceDialog, ARangeThatCannotAdvanceShowsItsMessage) {
    writeRanges({{"NNBNN", "12-99"}});
    taken = {QStringLiteral("12-99")};
    open();
    click("btOK");
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(
        ui.messages[2].text,
        QStringLiteral("Maximale Laenge des Zaehlers des Nummernkreises ueberschritten.\r\n") +
            kAdvice);
    EXPECT_EQ(shown(), QStringLiteral("12-99"));
}

// Manual mode empties and unlocks the field and disables the range box with no selection. OK trims
// and upper-cases the entry first, so the field shows RE/1 even though the slash is refused. An
// inner space is accepted, and a manual number never writes the range file.
TEST_F(NewInvoiceDialog, AManualNumberIsUpperCasedRefusedForASlashAndLeavesTheRanges) {
    open();
    click("btMan");
    auto* edit = child<QLineEdit>("edID");
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(child<QComboBox>("cbNK")->isEnabled());
    EXPECT_EQ(child<QComboBox>("cbNK")->currentIndex(), -1);

    QTest::keyClicks(edit, QStringLiteral("  re/1 "));
    click("btOK");
    EXPECT_EQ(shown(), QStringLiteral("RE/1"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Unerlaubte Zeichen in der Rechnungs-Nr."));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("re 7"));
    click("btOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Number(), QStringLiteral("RE 7"));
    EXPECT_FALSE(QFileInfo::exists(rangeFile()));
}

// A taken manual number gets only the notice, without the offer to search for a free one.
TEST_F(NewInvoiceDialog, ATakenManualNumberIsRefusedWithoutTheQuestion) {
    taken = {QStringLiteral("X1")};
    open();
    click("btMan");
    QTest::keyClicks(child<QLineEdit>("edID"), QStringLiteral("x1"));
    click("btOK");
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Eine Rechnung mit dieser Nummer existiert bereits.")});
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// A blank manual entry is ignored after trimming: no message and no call to the callback.
TEST_F(NewInvoiceDialog, AnEmptyManualNumberDoesNothing) {
    open();
    click("btMan");
    QTest::keyClicks(child<QLineEdit>("edID"), QStringLiteral("   "));
    click("btOK");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// Key Down selects the second range and shows its value, and btNK returns to range mode at index
// 0. On OK only the chosen range advances: AB123 becomes AB124 while 1000 stays.
TEST_F(NewInvoiceDialog, ChoosingARangeShowsItsValueAndTheRangeButtonReturnsToTheFirst) {
    writeRanges({{"NNNN", "1000"}, {"BBNNN", "AB123"}});
    open();
    auto* ranges = child<QComboBox>("cbNK");
    EXPECT_EQ(ranges->itemText(1), QStringLiteral("BBNNN Kreis (BBNNN)"));
    QTest::keyClick(ranges, Qt::Key_Down);
    EXPECT_EQ(shown(), QStringLiteral("AB123"));

    click("btMan");
    click("btNK");
    EXPECT_TRUE(ranges->isEnabled());
    EXPECT_EQ(ranges->currentIndex(), 0);
    EXPECT_EQ(shown(), QStringLiteral("1000"));
    EXPECT_TRUE(child<QLineEdit>("edID")->isReadOnly());

    QTest::keyClick(ranges, Qt::Key_Down);
    click("btOK");
    EXPECT_EQ(dialog->Number(), QStringLiteral("AB123"));
    const TNummernkreisObjectList saved = savedRanges();
    EXPECT_EQ(saved.Ranges[0].NextValue, QStringLiteral("1000"));
    EXPECT_EQ(saved.Ranges[1].NextValue, QStringLiteral("AB124"));
}

// Return in the number field moves the focus to OK instead of accepting.
TEST_F(NewInvoiceDialog, EnterInTheNumberMovesToOkWithoutClosing) {
    open();
    click("btMan");
    auto* edit = child<QLineEdit>("edID");
    QTest::keyClicks(edit, QStringLiteral("R9"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), child<QPushButton>("btOK"));
}

// Cancel leaves Number() empty and creates no range file.
TEST_F(NewInvoiceDialog, CancelReturnsNothingAndSavesNothing) {
    open();
    click("btCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->Number().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(rangeFile()));
}

}  // namespace
