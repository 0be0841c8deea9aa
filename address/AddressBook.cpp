/*
 * Checks and stores partner addresses for the address book. OpenForLoggedInUser builds the book
 * from the system settings and the journal configuration. NewAddress and Load fill a
 * TEditedAddress, and Save normalizes, validates and locks before handing the record to write.
 * Problem runs the field checks in a fixed order and returns the first German message it meets;
 * PaymentWayProblem does the same for one payment way. The revision carried in TEditedAddress
 * decides whether a record counts as new, and the table's Write outcome picks the message
 * returned.
 */
#include "address/AddressBook.h"

#include <QRegularExpression>

#include "address/DBAddressBook.h"
#include "core/Dateischutz.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/JournalConfig.h"
#include "journal/PaymentWay.h"

namespace kwm {

namespace {

// One column check for tooLong. `value` is a reference, so an array of these must not outlive the
// address it was built from.
struct SizedField {
    QString label;
    int size;
    const QString& value;
};

// The first text too long for its column of the address table, as a message.
QString tooLong(const TCustomerAddress& address) {
    const SizedField fields[] = {
        {Tr("Adressnummer"), 20, address.id},
        {Tr("Anzeigetext"), 255, address.displaytxt},
        {Tr("Adressgruppe"), 50, address.addrgrp},
        {Tr("Weiterleitung an"), 20, address.idweiterl},
        {Tr("Wiedervorlage-Text"), 40, address.wvtxt},
        {Tr("Wiedervorlage fuer"), 20, address.wvuser},
    };
    // Fields are checked in the array's order and the first overflow wins; an id of 21 characters
    // yields the message with label Adressnummer and 20. Lengths are counted in QString units on
    // the untrimmed values.
    for (const SizedField& field : fields)
        if (field.value.size() > field.size)
            return FormatText(Tr("\"%s\" darf hoechstens %d Zeichen lang sein."),
                              {field.label, QString::number(field.size)});
    return {};
}

// Removes every whitespace character, not only spaces: "DE12 3456 78" becomes "DE12345678".
QString withoutBlanks(const QString& text) {
    return QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
}

}  // namespace

bool BicFormValid(const QString& bic) {
    // The pattern is anchored and accepts upper case only, so callers upper-case first. "ABCDEF12"
    // (8) and "ABCDEF12XYZ" (11) match, while 9 or 10 characters never do.
    static const QRegularExpression form(QStringLiteral("^[A-Z]{6}[A-Z0-9]{2}([A-Z0-9]{3})?$"));
    return form.match(bic).hasMatch();
}

AddressBook::AddressBook(std::unique_ptr<TDBAddressBook> table, const QString& supplierPrefix,
                         const QString& supplierGroup, const QString& user, IbanCheck ibanCheck)
    : table_(std::move(table)),
      supplierPrefix_(supplierPrefix),
      supplierGroup_(supplierGroup),
      user_(user),
      ibanCheck_(std::move(ibanCheck)) {}

AddressBook::~AddressBook() = default;

// Reads the journal configuration for the supplier prefix and group, then opens the address table
// in the system's address folder. Database errors reported by the table go to TLogHelper::DBError.
std::unique_ptr<AddressBook> AddressBook::OpenForLoggedInUser(IbanCheck ibanCheck) {
    const TSystemEinstellungen& system = *SystemSettings();
    TERechnungsJConfig config;
    config.LoadFromFile(system.InvoiceJournalDir() + QStringLiteral("CONFIG.XML"));
    auto table = std::make_unique<TDBAddressBook>(
        [](const std::exception* e, const QString& text) { TLogHelper::DBError(e, text); });
    table->ServerConnection = system.DatabaseServer;
    try {
        // A false Open returns nullptr without a message here; only a thrown exception is written
        // to the protocol.
        if (!table->Open(system.AddressDir)) return nullptr;
    } catch (const std::exception& error) {  // the folder cannot be created
        Protocol(plError, Tr("Die Adressen konnten nicht geoeffnet werden."), error);
        return nullptr;
    }
    return std::make_unique<AddressBook>(std::move(table), config.praefix, config.addrgrp,
                                         UserSettings()->UserName, std::move(ibanCheck));
}

QString AddressBook::NextNumber() const {
    // If LastNumber yields 41 for prefix "L", the result is "L42". Nothing is reserved here.
    return supplierPrefix_ + QString::number(table_->LastNumber(supplierPrefix_) + 1);
}

void AddressBook::NewAddress(TEditedAddress& edited) const {
    // Clearing the revision makes IsNew true, so write will set the creation stamps.
    edited.address.Clear();
    edited.revision.clear();
    edited.address.id = NextNumber();
    edited.address.addrgrp = supplierGroup_;
}

bool AddressBook::Load(const QString& id, TEditedAddress& edited) const {
    edited.address.Clear();
    edited.revision.clear();
    // An empty id returns false without querying the table. In either case the record and revision
    // start cleared, so a failed load leaves an empty record.
    return !id.isEmpty() && table_->Load(id, edited.address, edited.revision);
}

QString AddressBook::PaymentWayProblem(const TPaymentWay& way) const {
    const QString iban = withoutBlanks(way.iban);
    // An empty IBAN passes. A non-empty one fails when no check function was given or when it
    // returns false. The message quotes the IBAN as entered, blanks included.
    if (!iban.isEmpty() && !(ibanCheck_ && ibanCheck_(iban)))
        return Tr("IBAN-Nummer ist nicht gueltig.") + QLatin1Char(' ') + way.iban;
    // Upper-cased before BicFormValid, so lower-case input is accepted.
    const QString bic = withoutBlanks(way.bic).toUpper();
    if (!bic.isEmpty() && !BicFormValid(bic))
        return FormatText(Tr("Die BIC \"%s\" hat nicht die Form einer BIC (8 oder 11 Buchstaben "
                             "und Ziffern)."),
                          {way.bic});
    return {};
}

QString AddressBook::Problem(const TCustomerAddress& address) const {
    // Checks run in this order and stop at the first problem: missing number, missing display
    // text, overlong field, forward to itself, then each payment way in list order. A number or
    // text of blanks only counts as missing.
    if (address.id.trimmed().isEmpty()) return Tr("Bitte geben Sie eine Adressnummer ein.");
    if (address.displaytxt.trimmed().isEmpty()) return Tr("Bitte geben Sie einen Anzeigetext ein.");
    if (QString problem = tooLong(address); !problem.isEmpty()) return problem;
    // The self-forward test compares exactly, so Save trims the id before Problem runs.
    if (!address.idweiterl.isEmpty() && address.idweiterl == address.id)
        return Tr("Eine Adresse kann nicht auf sich selbst weitergeleitet werden.");
    for (const auto& way : address.zahlungswege)
        if (QString problem = PaymentWayProblem(*way); !problem.isEmpty()) return problem;
    return {};
}

AddressSaveResult AddressBook::Save(TEditedAddress& edited) const {
    TCustomerAddress& address = edited.address;
    // Normalization is done on the caller's record before checking, so even a refused save leaves
    // the id trimmed and the IBANs and BICs compacted.
    address.id = address.id.trimmed();
    for (auto& way : address.zahlungswege) {
        way->iban = withoutBlanks(way->iban);
        way->bic = withoutBlanks(way->bic).toUpper();
    }
    if (QString problem = Problem(address); !problem.isEmpty()) return {false, problem};
    // The forward target must already exist. This check needs the table and so comes after the
    // field checks.
    if (!address.idweiterl.isEmpty() && !table_->NumberTaken(address.idweiterl))
        return {false, FormatText(Tr("Die Adresse \"%s\" fuer die Weiterleitung gibt es nicht."),
                                  {address.idweiterl})};
    // The lock is kept in `lock` until Save returns, which covers the whole write. If it cannot be
    // taken, nothing is written.
    const auto lock = table_->LockDBInternal(user_);
    if (!lock) return {false, Tr("Konnte Datenbank fuer exklusiven Zugriff nicht sperren.")};
    return write(edited);
}

AddressSaveResult AddressBook::write(TEditedAddress& edited) const {
    TCustomerAddress& address = edited.address;
    // the stamps as read, back when nothing was written
    const TDateTime cr = address.cr, ch = address.ch;
    const QString crby = address.crby, chby = address.chby;
    const TDateTime now = Now();
    // Only a record without a revision gets creation stamps; the change stamps are set on every
    // write.
    if (edited.IsNew()) {
        address.cr = now;
        address.crby = user_;
    }
    address.ch = now;
    address.chby = user_;
    TAddressStamp stamp;
    // Starts as Gone, so an SqlError leaves a non-Written outcome and reaches the restore below.
    // The error text then takes precedence over the outcome's message.
    AddressWrite outcome = AddressWrite::Gone;
    QString failure;
    try {
        outcome = table_->Write(address, edited.revision, stamp);
    } catch (const SqlError& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (outcome == AddressWrite::Written) return {true, {}};
    // Every outcome other than Written restores the four stamps before the message is built.
    address.cr = cr;
    address.crby = crby;
    address.ch = ch;
    address.chby = chby;
    if (!failure.isEmpty())
        return {false, FormatText(Tr("Die Adresse \"%s\" konnte nicht gespeichert werden."),
                                  {address.id}) +
                           QLatin1Char(' ') + failure};
    switch (outcome) {
        case AddressWrite::NumberTaken:
            return {false,
                    FormatText(Tr("Die Adressnummer \"%s\" ist bereits vergeben."), {address.id})};
        case AddressWrite::Changed:
            // The message reports the user and time held in `stamp` after Write.
            return {false,
                    FormatText(Tr("Die Adresse \"%s\" wurde inzwischen von %s am %s "
                                  "geaendert. Ihre Aenderungen wurden nicht gespeichert."),
                               {address.id, stamp.changedBy, FormatDateTime(stamp.changedAt)})};
        // Gone and any other outcome fall here and report the address as deleted.
        default:
            return {false, FormatText(Tr("Die Adresse \"%s\" wurde inzwischen geloescht. Ihre "
                                         "Aenderungen wurden nicht gespeichert."),
                                      {address.id})};
    }
}

}  // namespace kwm
