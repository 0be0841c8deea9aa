#include "ui/invoice/InvoiceNewNumber.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "core/Protocol.h"
#include "core/Translate.h"
#include "core/UserInterface.h"
#include "journal/JournalConfig.h"
#include "journal/JournalDB.h"
#include "journal/JournalDBText.h"
#include "journal/NumberRange.h"
#include "ui/invoice/DlgERgNeu.h"

namespace kwm {

namespace {

constexpr int kNumberChars = 50;

// The proposal after the highest number with the chosen prefix; empty when the
// user cancelled the choice of several prefixes.
QString proposeRunningNumber(TERechnungsjournalDB& db, const QStringList& prefixes) {
    QString prefix;
    if (prefixes.size() == 1) {
        prefix = prefixes.first();
    } else if (prefixes.size() > 1) {
        const int index = ActiveUserInterface().selectionBox(Tr("Auswahl Nummernkreis"), prefixes);
        if (index < 0 || index >= prefixes.size()) return {};
        prefix = prefixes.at(index);
    }
    return ProposeRunningNumber(prefix, db.LastNumberWithPrefix(prefix),
                                QDate::currentDate().year());
}

QString askRunningNumber(TERechnungsjournalDB& db, const QStringList& prefixes) {
    QString proposal = proposeRunningNumber(db, prefixes);
    if (proposal.isEmpty()) return {};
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
QString journalDirOf(const TERechnungsjournalDB& db) {
    return QFileInfo(QDir::cleanPath(db.DatabaseDir)).path();
}

}  // namespace

QString AskNewInvoiceNumber(TERechnungsjournalDB& db, const TERechnungsJConfig& config,
                            QWidget* parent) {
    if (!config.nkn) return askRunningNumber(db, config.nk);
    QString number;
    const auto taken = [&db](const QString& candidate) { return db.NumberTaken(candidate); };
    if (!ShowNewInvoiceNumberDialog(journalDirOf(db), taken, number, parent)) return {};
    return number.trimmed();
}

}  // namespace kwm
