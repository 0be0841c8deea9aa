#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/Currency.h"
#include "core/DoubleString.h"
#include "core/Formats.h"
#include "core/XmlCoreObject.h"
#include "journal/MwStBetrag.h"
#include "journal/PaymentTerm.h"
#include "journal/PaymentWay.h"
#include "journal/ZahlungsBuchung.h"

namespace kwm {

// One incoming (supplier) invoice, written as the element "erechnungsjournalitem".
// The full form carries every field; the database form only the parts that
// have no column of their own in the journal table.
class TERechnungsjournalItem : public TDBXMLCoreObject {
public:
    TERechnungsjournalItem();

    // Fields of every invoice
    QString rnr;
    TDateTime rdatum = 0;
    TDateTime vdatum = 0;  // base date of all payment terms
    TDateTime rfaellig = 0;
    QString at;
    TDateTime angelegt = 0;
    TDateTime geaendert = 0;
    QString angelegtvon;
    QString geaendertvon;
    QString rgstatus;
    Currency rgnetto;
    TMwStBetragsObjectList mwstbetraege;
    Currency rgbrutto;
    Currency rgoffen;
    bool roundcurr = false;
    QString waehrk;
    QStringList kz;
    TDoubleStringListObjectList rgreferenzen;  // key: invoice number, value: its document number
    TZahlungsBuchungObjectList zahlungen;
    TPaymentTermObjectList zahlungsbedingungen;
    QString info;
    bool fibuexp = false;
    TDateTime fibuexpdate = 0;
    QString fibuexpby;
    QString gkonto;
    QString konto;
    // Fields of an incoming invoice
    TDateTime rerfasst = 0;
    QString belegart;
    QString fremdbelegnr;
    QString kostenart;
    TPaymentWay zahlungsweg;
    std::int32_t terminref = -1;

    // The stored row this record was read from or last written as; empty for a
    // record never stored. A save refuses to overwrite a row that changed since.
    QByteArray storedRevision;
    TDoubleString lieferer;  // key: address number, value: display text

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override;
    void WriteXML(bool full) override;
    QString ClassName() const override { return QStringLiteral("TERechnungsjournalItem"); }

    // Writes the element with every line prefixed by `indent`.
    void WriteItemXML(bool full, const QString& indent);

    // Creation and change stamps: now, by `user`.
    void StampCreation(const QString& user);
    void StampChange(const QString& user);

    // Gross minus the totals of the booked payments.
    Currency OpenAmount() const;
    // Gross minus the VAT of the VAT rows.
    Currency NetAmount() const;
    // Stores the amounts above in rgoffen and rgnetto.
    void UpdateOpenAmount() { rgoffen = OpenAmount(); }
    void UpdateNetAmount() { rgnetto = NetAmount(); }

private:
    void readDbData(const TXMLAttributes& attributes);
    QString dbDataAttributes() const;
    void writeFullFormLines(const QString& indent);
    void writeListLines(const QString& indent);

    QString* textTarget_ = nullptr;              // field the current element's text goes to
    TDoubleString* currentReference_ = nullptr;  // the rgref being read
};

}  // namespace kwm
