/*
 * Checks a whole run before anything is written, throwing ESEPAError at the first value the chosen
 * schema would reject. RefuseUnwritableRun checks the ordering party first and then each entry in
 * run order, numbered from 1. All checks go through one RunChecks object, which reuses its
 * account_ buffer for every IBAN, BIC and creditor id conversion. Each refusal builds its German
 * message from a Subject, which names the ordering party or the entry with its line, and from a
 * Field, which FieldName turns into the field's label. Every Refuse helper is noreturn, so a
 * failed check never returns to its caller.
 */
#include "payments/SepaChecks.h"

#include "core/Formats.h"
#include "core/Translate.h"
#include "journal/CurrencyRounding.h"
#include "payments/SepaShapes.h"
#include "payments/SepaText.h"
#include "payments/SepaWriter.h"

namespace kwm {

namespace {

enum class Field {
    Name,
    Purpose,
    MessageId,
    Iban,
    Bic,
    CreditorId,
    MandateId,
    SignatureDate,
    SequenceType,
    AmendmentIndicator,
    Date,
};

QString FieldName(Field field) {
    switch (field) {
        case Field::Name:
            return Tr("Name");
        case Field::Purpose:
            return Tr("Verwendungszweck");
        case Field::MessageId:
            return Tr("Nachrichten-ID");
        case Field::Iban:
            return Tr("IBAN");
        case Field::Bic:
            return Tr("BIC");
        case Field::CreditorId:
            return Tr("Glaeubiger-ID");
        case Field::MandateId:
            return Tr("Mandatsreferenz");
        case Field::SignatureDate:
            return Tr("Datum der Mandatsunterschrift");
        case Field::SequenceType:
            return Tr("Sequenztyp");
        case Field::AmendmentIndicator:
            return Tr("Mandatsaenderung");
        case Field::Date:
            return Tr("Termin");
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return {};
}

// Whom a refusal is about: the ordering party, or an entry with its line in the run.
struct Subject {
    const TAFS_SEPA& writer;
    const TSEPA* entry = nullptr;
    int line = 0;

    QString label() const {
        QString name;
        AppendSepaText(name, entry ? entry->Name : writer.Kontoinhaber, kSepaNameLength);
        name = name.trimmed();
        if (!entry) {
            return name.isEmpty() ? Tr("den Auftraggeber")
                                  : FormatText(Tr("den Auftraggeber \"%s\""), {name});
        }
        const QString number = QString::number(line);
        return name.isEmpty() ? FormatText(Tr("Zeile %s"), {number})
                              : FormatText(Tr("\"%s\" (Zeile %s)"), {name, number});
    }
};

// Every refusal ends here. The message travels as a std::string in UTF-8, which is why
// ExportSepaFile reads it back with QString::fromUtf8.
[[noreturn]] void Refuse(const QString& message) { throw ESEPAError(message.toStdString()); }

[[noreturn]] void RefuseBlank(const Subject& who, Field field) {
    Refuse(FormatText(Tr("Fuer %s ist das Feld \"%s\" leer oder enthaelt nur Zeichen, die eine "
                         "SEPA-Datei nicht aufnehmen kann."),
                      {who.label(), FieldName(field)}));
}

// A value that is blank after trimming gets the blank-field message instead, so the user never
// sees empty quotes.
[[noreturn]] void RefuseInvalid(const Subject& who, Field field, const QString& value) {
    if (value.trimmed().isEmpty()) RefuseBlank(who, field);
    Refuse(FormatText(Tr("Fuer %s ist \"%s\" im Feld \"%s\" ungueltig."),
                      {who.label(), value, FieldName(field)}));
}

void RequireText(const Subject& who, QStringView text, Field field) {
    if (IsBlankSepaText(text)) RefuseBlank(who, field);
}

// Whether a date counts is left to IsSepaDate; a date it rejects is reported as a missing field.
void RequireDate(const Subject& who, TDateTime day, Field field) {
    if (!IsSepaDate(day)) {
        Refuse(FormatText(Tr("Fuer %s fehlt das Feld \"%s\"."), {who.label(), FieldName(field)}));
    }
}

void CheckMessageId(const Subject& who, QStringView id) {
    RequireText(who, id, Field::MessageId);
    // The length is measured after conversion, because the converted text is what the file holds.
    if (SepaText(id).size() > kSepaIdLength) {
        Refuse(
            FormatText(Tr("Fuer %s ist das Feld \"%s\" laenger als %s Zeichen."),
                       {who.label(), FieldName(Field::MessageId), QString::number(kSepaIdLength)}));
    }
}

// The amount as written, in whole cents.
void CheckAmount(const Subject& who, Currency amount) {
    // Rounds first, so the range test sees the amount as it is written. The bounds of 1 and
    // 99999999999 cents are the 0,01 and 999.999.999,99 named in the message.
    const Currency written = RoundCurrency(amount);
    if (written < Currency::fromCents(1) || written > Currency::fromCents(99999999999)) {
        Refuse(FormatText(Tr("Fuer %s liegt der Betrag %s nicht zwischen 0,01 und "
                             "999.999.999,99."),
                          {who.label(), FormatAmount(written)}));
    }
}

void CheckDebit(const Subject& who, const TSEPA& entry) {
    // The comparison is exact, so a sequence type in lower case or with surrounding blanks is
    // refused.
    static const QStringList sequenceTypes = {QStringLiteral("FRST"), QStringLiteral("RCUR"),
                                              QStringLiteral("FNAL"), QStringLiteral("OOFF")};
    if (!sequenceTypes.contains(entry.lArt)) {
        // The rejected value is shown after conversion, as the file would hold it.
        RefuseInvalid(who, Field::SequenceType, SepaText(entry.lArt));
    }
    // Nothing but blanks is left of it, with or without the blanks themselves.
    RequireText(who, entry.Mandat, Field::MandateId);
    RequireDate(who, entry.MandatDatum, Field::SignatureDate);
    // A boolean, whose blanks around the value the schemas ignore.
    const QString amendment = SepaText(entry.AmdmntInd).trimmed();
    if (amendment != u"true" && amendment != u"false" && amendment != u"1" && amendment != u"0") {
        RefuseInvalid(who, Field::AmendmentIndicator, amendment);
    }
}

// The checks of one run; converted account data share one buffer, so that checking
// a large run allocates next to nothing.
class RunChecks {
public:
    // The schema is held by reference, so it must outlive these checks.
    RunChecks(const TSepaSchema& schema, bool transfer) : schema_(schema), transfer_(transfer) {}

    void orderingParty(const Subject& who, const TAFS_SEPA& writer) {
        CheckMessageId(who, writer.MessageID);
        RequireText(who, writer.Kontoinhaber, Field::Name);
        iban(who, writer.IBAN);
        bic(who, writer.BIC);
        // The creditor id is checked only for debits. account() leaves the converted id in
        // account_, and that converted id is the value the refusal shows.
        if (!transfer_ && !IsCreditorIdShape(account(writer.GlaeubigerID))) {
            RefuseInvalid(who, Field::CreditorId, account_);
        }
    }

    void entry(const Subject& who, const TSEPA& entry) {
        RequireText(who, entry.Name, Field::Name);
        iban(who, entry.IBAN);
        bic(who, entry.BIC);
        RequireText(who, entry.Verwendungszweck, Field::Purpose);
        CheckAmount(who, entry.Betrag);
        RequireDate(who, entry.Termin, Field::Date);
        if (!transfer_) CheckDebit(who, entry);
    }

private:
    // `text` as written (see SepaAccountText).
    const QString& account(QStringView text) {
        // resize(0) keeps the buffer's capacity, so each check reuses the same allocation. The
        // returned reference stays valid only until the next call to account().
        account_.resize(0);
        AppendSepaAccountText(account_, text);
        return account_;
    }

    void iban(const Subject& who, QStringView text) {
        if (!IsIbanShape(account(text))) RefuseInvalid(who, Field::Iban, account_);
    }

    // A missing BIC would make the bank refuse the whole file in a version that has
    // no form for it.
    void bic(const Subject& who, QStringView text) {
        const QString& value = account(text);
        // An empty BIC passes only where the schema's AllowsNoBic permits it; otherwise the
        // message names the pain version that needs one.
        if (value.isEmpty() && !schema_.AllowsNoBic) {
            Refuse(FormatText(Tr("Fuer %s ist keine BIC angegeben. Das Format pain.%s verlangt "
                                 "eine BIC."),
                              {who.label(), schema_.Version}));
        }
        // A BIC that is present must have the right shape, and the shape rules differ when Iso2019
        // is set.
        if (!value.isEmpty() && !IsBicShape(value, schema_.Iso2019)) {
            RefuseInvalid(who, Field::Bic, value);
        }
    }

    const TSepaSchema& schema_;
    const bool transfer_;
    QString account_;
};

}  // namespace

void RefuseUnwritableRun(const TAFS_SEPA& writer, const TSepaSchema& schema, bool transfer) {
    RunChecks checks(schema, transfer);
    // A Subject without an entry stands for the ordering party.
    checks.orderingParty(Subject{writer}, writer);
    // Lines count from 1 in the order of writer.Entries(), and that order is what the messages
    // report.
    int line = 0;
    for (const TSEPA& entry : writer.Entries()) {
        checks.entry(Subject{writer, &entry, ++line}, entry);
    }
}

}  // namespace kwm
