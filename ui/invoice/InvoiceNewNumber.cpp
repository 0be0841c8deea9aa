/*
 * Gets the number for a new invoice in one of two ways, chosen by config.nkn. Either the
 * new-invoice dialog checks each candidate against the journal, or an input box starts from a
 * running-number proposal for a prefix taken from config.nk. Cancelling at any step gives an empty
 * string. Store errors that escape either path are reported once in AskNewInvoiceNumber, which
 * then also returns empty.
 */
#include "ui/invoice/InvoiceNewNumber.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "book/InvoiceBook.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "core/UserInterface.h"
#include "journal/JournalConfig.h"
#include "journal/JournalDBText.h"
#include "journal/JournalStore.h"
#include "journal/NumberRange.h"
#include "ui/common/BookReport.h"
#include "ui/invoice/DlgERgNeu.h"

namespace kwm {

namespace {

// Maximum input length passed to the input box.
constexpr int kNumberChars = 50;

// The proposal after the highest number with the chosen prefix; empty when the
// user cancelled the choice of several prefixes.
QString proposeRunningNumber(JournalStore& db, const QStringList& prefixes) {
    QString prefix;
    // One prefix is used directly and two or more are offered for selection; with none the prefix
    // stays empty and the proposal is built from an empty prefix.
    if (prefixes.size() == 1) {
        prefix = prefixes.first();
    } else if (prefixes.size() > 1) {
        const int index = ActiveUserInterface().selectionBox(Tr("Auswahl Nummernkreis"), prefixes);
        // A cancelled or out-of-range selection gives an empty proposal, which askRunningNumber
        // treats as cancellation.
        if (index < 0 || index >= prefixes.size()) return {};
        prefix = prefixes.at(index);
    }
    // The proposal comes from the prefix, the highest stored number with that prefix and the
    // current year.
    return ProposeRunningNumber(prefix, db.LastNumberWithPrefix(prefix),
                                QDate::currentDate().year());
}

QString askRunningNumber(JournalStore& db, const QStringList& prefixes) {
    QString proposal = proposeRunningNumber(db, prefixes);
    if (proposal.isEmpty()) return {};
    // Repeats until the number is accepted, cancelled or left blank; rejected input, already
    // trimmed and upper-cased, becomes the next proposal so the user can correct it.
    for (;;) {
        const std::optional<QString> answer = ActiveUserInterface().inputBox(
            Tr("Neue interne laufende Nr."), Tr("Nr."), proposal, kNumberChars);
        if (!answer || answer->trimmed().isEmpty()) return {};
        const QString number = WideUpperCase(answer->trimmed());
        if (!HasInvalidFileNameChars(number)) return number;
        MessageDlg(Tr("Unerlaubte Zeichen in der Eingabe."), TMsgDlgType::mtError, Buttons({mbOK}));
        proposal = number;
    }
}

// The tenant's journal folder: the folder above the journal's table folder.
QString journalDirOf(const JournalStore& db) {
    // cleanPath removes a trailing separator first, so path() returns the parent:
    // "base/journal/tables/" gives "base/journal".
    return QFileInfo(QDir::cleanPath(db.Folder())).path();
}

QString askNumber(JournalStore& db, const TERechnungsJConfig& config, QWidget* parent) {
    if (!config.nkn) return askRunningNumber(db, config.nk);
    QString number;
    // A number that cannot be checked counts as taken.
    const auto taken = [&db](const QString& candidate) {
        // Errors are caught per candidate, so the dialog keeps running after a failed check.
        try {
            return db.NumberTaken(candidate);
        } catch (const EJournalStoreError& error) {
            ReportStoreError(error);
            return true;
        }
    };
    if (!ShowNewInvoiceNumberDialog(journalDirOf(db), taken, number, parent)) return {};
    return number.trimmed();
}

}  // namespace

QString AskNewInvoiceNumber(InvoiceBook& book, QWidget* parent) {
    // Store errors thrown outside the per-candidate check, such as from reading the last number,
    // end up here.
    try {
        return askNumber(book.Journal(), book.Config(), parent);
    } catch (const EJournalStoreError& error) {
        ReportStoreError(error);
        return {};
    }
}

}  // namespace kwm
