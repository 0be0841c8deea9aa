/*
 * Tests the invoice editor's commands: saving, creating a new invoice, deleting, and capturing a
 * payment. Each test stores sample invoices, builds the editor through the fixture, drives it
 * through its methods and typed fields, and then reads back what was stored. The recording user
 * interface answers dialogs from queues filled with answerNext, chooseNext and inputNext, in the
 * order the dialogs come, and records each message and prompt. `changes` collects the editor's
 * change notices as a code and an invoice number. In these tests code 0 follows a save, 1 a new
 * invoice, and 2 a deletion.
 */
#include <QDir>
#include <QFile>
#include <QLabel>

#include "InvoiceEditorTestSupport.h"
#include "helpers/HolderProcess.h"
#include "helpers/JournalSamples.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DesktopNotice.h"
#include "ui/payments/URGJZahlungenForm.h"
#include "ui/payments/URGJZahlungenFrame.h"

using namespace kwm;
using namespace kwm::test;

namespace {

using InvoiceEditorCommands = InvoiceEditorFixture;

TEST_F(InvoiceEditorCommands, SavingStoresAZeroValueDateAsTheInvoiceDate) {
    auto item = sampleInvoice(QStringLiteral("2024-00001"));
    // A zero value date and an empty VAT list lead to two separate outcomes: a date is stored on
    // save, and a single message reports the missing VAT amount.
    item->vdatum = 0;
    item->mwstbetraege.Clear();
    store(item);
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));
    TypeInto(data().documentNo, QStringLiteral("R-1"));
    ASSERT_TRUE(editor->SaveInvoice());

    EXPECT_FALSE(editor->IsModified());
    const auto saved = stored(QStringLiteral("2024-00001"));
    EXPECT_EQ(saved->vdatum, 45300);
    EXPECT_EQ(saved->fremdbelegnr, QStringLiteral("R-1"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral(
                                  "Der Rechnung \"2024-00001\" ist kein MwSt-Betrag zugeordnet.")});
    EXPECT_EQ(changes, QStringList{QStringLiteral("0 2024-00001")});
}

TEST_F(InvoiceEditorCommands, SavingWarnsOfTheSameSupplierDocumentNumberAndStoresAnyway) {
    auto other = sampleInvoice(QStringLiteral("2024-00001"));
    // This other invoice, from the same supplier, keeps the sample's document number R-4711, which
    // the new number typed below collides with.
    other->lieferer = {QStringLiteral("70001"), QStringLiteral("Muster")};
    store(other);
    auto item = sampleInvoice(QStringLiteral("2024-00002"));
    item->lieferer = other->lieferer;
    item->fremdbelegnr = QStringLiteral("R-1");
    store(item);
    build();
    editor->LoadInvoice(QStringLiteral("2024-00002"));
    TypeInto(data().documentNo, QStringLiteral("R-4711"));
    ASSERT_TRUE(editor->SaveInvoice());
    // The warning is the only message, and the save still goes through with the duplicate number.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtWarning);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Die Rechnung-Nr. \"R-4711\" existiert bereits.")));
    EXPECT_EQ(stored(QStringLiteral("2024-00002"))->fremdbelegnr, QStringLiteral("R-4711"));
}

// The number is checked as soon as the field is left, once for each typing;
// the save warns again.
TEST_F(InvoiceEditorCommands, LeavingTheSupplierDocumentNumberWarnsOfAnotherInvoiceHoldingIt) {
    store(sampleInvoice(QStringLiteral("2024-00001")));
    auto item = sampleInvoice(QStringLiteral("2024-00002"));
    item->fremdbelegnr = QStringLiteral("R-1");
    store(item);
    build();
    editor->LoadInvoice(QStringLiteral("2024-00002"));
    // No other invoice holds R-4712. 2024-00001 holds R-4711, the sample's document number, as the
    // stored value checked further down shows.
    const struct {
        const char* typed;
        bool warned;
    } cases[] = {{"R-4712", false}, {"R-4711", true}};
    for (const auto& c : cases) {
        ui.messages.clear();
        TypeInto(data().documentNo, QLatin1String(c.typed));
        press(data().documentNo, Qt::Key_Tab);
        ASSERT_EQ(ui.messages.size(), c.warned ? 1u : 0u) << c.typed;
        if (!c.warned) continue;
        EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtWarning);
        EXPECT_TRUE(ui.messages[0].text.startsWith(
            QStringLiteral("Die Rechnung-Nr. \"R-4711\" existiert bereits.")));
    }
    // Leaving the field only warns. Nothing is stored until a save.
    EXPECT_EQ(stored(QStringLiteral("2024-00002"))->fremdbelegnr, QStringLiteral("R-1"));

    leave(data().documentNo);
    EXPECT_EQ(ui.messages.size(), 1u) << "an untouched number is not checked again";
    ASSERT_TRUE(editor->SaveInvoice());
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(stored(QStringLiteral("2024-00002"))->fremdbelegnr, QStringLiteral("R-4711"));
}

// Another program holds the journal lock and the user gives up waiting.
TEST_F(InvoiceEditorCommands, ASaveWithoutTheLockKeepsTheInvoiceModifiedAndSaysSo) {
    store(sampleInvoice(QStringLiteral("2024-00001")));
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));
    TypeInto(data().documentNo, QStringLiteral("R-2"));
    {
        // A second process holds the journal's lock file in the name BERT until it is released.
        HolderProcess holder({QStringLiteral("lockdb"), db.LockFileName, QStringLiteral("BERT"),
                              QStringLiteral("-1")});
        ASSERT_TRUE(holder.waitLocked());
        ui.cancelWaitAfter(2);
        // The save fails while the lock is held. The invoice stays modified, and the stored copy
        // keeps its old number.
        EXPECT_FALSE(editor->SaveInvoice());

        EXPECT_TRUE(editor->IsModified());
        EXPECT_EQ(
            messageTexts(),
            QStringList{QStringLiteral("Die Rechnung \"2024-00001\" wurde nicht gespeichert.")});
        EXPECT_EQ(stored(QStringLiteral("2024-00001"))->fremdbelegnr, QStringLiteral("R-4711"));
        // SaveIfModified also fails while the lock is held.
        EXPECT_FALSE(editor->SaveIfModified());
        holder.release();
        EXPECT_EQ(holder.exitCode(), 0);
    }
    ui.cancelWaitAfter(-1);
    // Once the lock is released, the invoice, still modified, is saved on the next attempt.
    EXPECT_TRUE(editor->SaveIfModified()) << "the next save tries again";
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(stored(QStringLiteral("2024-00001"))->fremdbelegnr, QStringLiteral("R-2"));
}

// Another workstation books a payment while the invoice is open here; the save
// refuses, and the user either takes the stored version or keeps the window's.
TEST_F(InvoiceEditorCommands, ASaveAfterAnotherWorkstationStoredTheInvoiceOffersToReload) {
    // Both answers run in one test, each on its own invoice number so that the second round does
    // not meet the first round's record. Yes reloads the stored version: the payment is kept and
    // the typed number is lost. No keeps the window's text, which stays modified, and the save
    // returns false.
    for (const int answer : {mrYes, mrNo}) {
        const QString number =
            answer == mrYes ? QStringLiteral("2024-00001") : QStringLiteral("2024-00002");
        store(sampleInvoice(number));
        build();
        editor->LoadInvoice(number);
        auto elsewhere = stored(number);
        // The payment goes into the stored copy only, behind the open editor, so the editor's
        // version is now outdated.
        AddPayment(*elsewhere, Currency::fromCents(10000));
        store(elsewhere);
        TypeInto(data().documentNo, QStringLiteral("R-2"));
        ui.messages.clear();
        ui.answerNext(mrOk);  // the message that the save was refused
        ui.answerNext(answer);

        EXPECT_EQ(editor->SaveInvoice(), answer == mrYes);

        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_TRUE(ui.messages[0].text.startsWith(FormatText(
            QStringLiteral("Die Rechnung \"%s\" wurde inzwischen von BERT am "), {number})));
        EXPECT_EQ(ui.messages[1].type, TMsgDlgType::mtConfirmation);
        const auto kept = stored(number);
        EXPECT_EQ(kept->zahlungen.Count(), 1) << answer;
        EXPECT_EQ(kept->fremdbelegnr, QStringLiteral("R-4711")) << answer;
        EXPECT_EQ(editor->IsModified(), answer == mrNo);
        EXPECT_EQ(invoice().fremdbelegnr, answer == mrYes ? "R-4711" : "R-2");
        EXPECT_EQ(invoice().zahlungen.Count(), answer == mrYes ? 1 : 0);
    }
}

TEST_F(InvoiceEditorCommands, NewRunningNumberIsProposedAfterTheHighestWithThePrefix) {
    // Two prefixes. chooseNext(1) picks "RE-", whose highest number is 2024-00099, so 2024-00100
    // is proposed. The proposal is the input prompt's default, and it is taken as the new number.
    config.nk = QStringList{QStringLiteral("ER-"), QStringLiteral("RE-")};
    store(sampleInvoice(QStringLiteral("RE-2024-00099")));
    store(sampleInvoice(QStringLiteral("ER-2024-00005")));
    build();
    editor->LoadInvoice(QStringLiteral("RE-2024-00099"));
    TypeInto(data().documentNo, QStringLiteral("R-5"));

    ui.chooseNext(1);
    // The prompt records both its caption and its default text in inputCaptions.
    const QString number = editor->NewInvoice();
    EXPECT_EQ(ui.selectionCaptions, QStringList{QStringLiteral("Auswahl Nummernkreis")});
    EXPECT_EQ(ui.inputCaptions, QStringList({QStringLiteral("Neue interne laufende Nr."),
                                             QStringLiteral("RE-2024-00100")}));
    EXPECT_EQ(number, QStringLiteral("RE-2024-00100"));
    // The pending edit R-5 is saved before the new invoice is created.
    EXPECT_EQ(stored(QStringLiteral("RE-2024-00099"))->fremdbelegnr, QStringLiteral("R-5"))
        << "the changed invoice is saved first";

    EXPECT_EQ(invoice().rnr, number);
    EXPECT_FALSE(editor->IsModified());
    const auto created = stored(number);
    EXPECT_EQ(created->angelegtvon, QStringLiteral("ANNA"));
    EXPECT_EQ(created->waehrk, QStringLiteral("EUR"));
    EXPECT_EQ(created->rdatum, editor->LastInvoiceDate());
    EXPECT_EQ(created->vdatum, editor->LastInvoiceDate());
    EXPECT_EQ(created->rerfasst, Today());
    EXPECT_TRUE(changes.contains(QStringLiteral("1 RE-2024-00100")));
    // After creating, the editor switches to its first page.
    EXPECT_EQ(editor->currentIndex(), 0);
}

TEST_F(InvoiceEditorCommands, NewNumberIsUpperCasedAndRefusedWithForbiddenCharacters) {
    build();
    // The first entry contains '/', so it is refused with a message and asked again with the entry
    // as default. The second entry is trimmed and upper-cased.
    ui.inputNext(QStringLiteral("A/B"));
    ui.inputNext(QStringLiteral(" er-2024-7 "));
    EXPECT_EQ(editor->NewInvoice(), QStringLiteral("ER-2024-7"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Unerlaubte Zeichen in der Eingabe.")});
    ASSERT_EQ(ui.inputCaptions.size(), 4);
    // Entries alternate between caption and default text. With no invoices stored, the first
    // default is the current year followed by "-00001".
    EXPECT_EQ(ui.inputCaptions[1], QStringLiteral("%1-00001").arg(QDate::currentDate().year()));
    EXPECT_EQ(ui.inputCaptions[3], QStringLiteral("A/B")) << "asked again with the entry";
    EXPECT_EQ(stored(QStringLiteral("ER-2024-7"))->rnr, QStringLiteral("ER-2024-7"));
    EXPECT_EQ(db.RecordCount(), 1);
}

TEST_F(InvoiceEditorCommands, NewNumberThatExistsOrIsCancelledCreatesNothing) {
    store(sampleInvoice(QStringLiteral("ER-1")));
    build();
    // Lower-case input is upper-cased before the check, so it matches the existing ER-1 and is
    // refused. A nullopt answer cancels, and blank input creates nothing, so no change notice is
    // sent.
    ui.inputNext(QStringLiteral("er-1"));
    EXPECT_TRUE(editor->NewInvoice().isEmpty());
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Rechnung \"ER-1\" existiert bereits.")});
    ui.inputNext(std::nullopt);
    EXPECT_TRUE(editor->NewInvoice().isEmpty());
    ui.inputNext(QStringLiteral("   "));
    EXPECT_TRUE(editor->NewInvoice().isEmpty());
    EXPECT_EQ(db.RecordCount(), 1);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(InvoiceEditorCommands, DeletingAfterConfirmationRemovesTheInvoiceAndItsDocument) {
    store(sampleInvoice(QStringLiteral("2024-00001")));
    store(sampleInvoice(QStringLiteral("2024-00002")));
    // An invoice's document lies under ERECHNUNGEN/DOC, named after its number with ".PDF".
    const QString document = folder.write(QStringLiteral("ERECHNUNGEN/DOC/2024-00001.PDF"), "%PDF");
    const QString otherDocument =
        folder.write(QStringLiteral("ERECHNUNGEN/DOC/2024-00002.PDF"), "%PDF");
    build();
    editor->LoadInvoice(QStringLiteral("2024-00001"));

    // The first confirmation is answered No, and nothing is deleted.
    ui.answerNext(mrNo);
    EXPECT_FALSE(editor->DeleteInvoice(QStringLiteral("2024-00001")));
    EXPECT_TRUE(QFile::exists(document));
    EXPECT_EQ(db.RecordCount(), 2);

    // The second call's confirmation has no scripted answer queued, and the deletion goes through.
    // Only the deleted invoice's document file is removed.
    EXPECT_TRUE(editor->DeleteInvoice(QStringLiteral("2024-00001")));
    ASSERT_GE(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text,
              QStringLiteral("Soll die Rechnung \"2024-00001\" geloescht werden?"));
    EXPECT_FALSE(QFile::exists(document));
    EXPECT_TRUE(QFile::exists(otherDocument));
    EXPECT_EQ(db.RecordCount(), 1);
    EXPECT_FALSE(db.Locate(QStringLiteral("2024-00001")));
    EXPECT_TRUE(invoice().rnr.isEmpty()) << "the deleted invoice is no longer shown";
    EXPECT_TRUE(changes.contains(QStringLiteral("2 2024-00001")));
}

TEST_F(InvoiceEditorCommands, CapturingOnASettledInvoiceShowsTheNoticeAndOpensNoDialog) {
    auto settled = sampleInvoice(QStringLiteral("2024-00001"));
    auto payment = std::make_unique<TZahlungsBuchung>();
    // Going by the test's expectations, 11900 cents settles the sample invoice and 12000 exceeds
    // it.
    payment->fvbetrag = Currency::fromCents(11900);
    settled->zahlungen.Add(std::move(payment));
    store(settled);
    auto overpaid = sampleInvoice(QStringLiteral("2024-00002"));
    payment = std::make_unique<TZahlungsBuchung>();
    payment->fvbetrag = Currency::fromCents(12000);
    overpaid->zahlungen.Add(std::move(payment));
    store(overpaid);
    build();

    editor->LoadInvoice(QStringLiteral("2024-00001"));
    editor->CapturePayment();
    EXPECT_EQ(editor->currentWidget(), &editor->PaymentFrame());
    EXPECT_EQ(editor->PaymentFrame().PaymentDialog(), nullptr);
    QStringList notices;
    // A notice is its own top-level window, so all visible ones are searched and their label texts
    // collected.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* notice = qobject_cast<DesktopNotice*>(widget); notice && notice->isVisible())
            for (QLabel* label : notice->findChildren<QLabel*>()) notices << label->text();
    EXPECT_TRUE(notices.contains(QStringLiteral("Diese Rechnung ist beglichen.")))
        << notices.join('|').toStdString();

    editor->LoadInvoice(QStringLiteral("2024-00002"));
    // Going back to the first page lets the second capture switch to the payment frame again.
    editor->setCurrentIndex(0);
    editor->CapturePayment();
    EXPECT_NE(editor->PaymentFrame().PaymentDialog(), nullptr)
        << "an overpaid invoice still opens it";
    // Rejecting closes the dialog opened by the capture.
    editor->PaymentFrame().PaymentDialog()->reject();
}

}  // namespace
