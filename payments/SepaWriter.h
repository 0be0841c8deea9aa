#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Currency.h"
#include "core/Formats.h"
#include "payments/SepaSchema.h"

namespace kwm {

// One transaction of a SEPA document. The writer keeps its own copy of every
// entry added, so the caller's entry stays the caller's.
struct TSEPA {
    int ID = 0;    // the caller's line id; not written
    QString lArt;  // sequence type of a debit: "FRST", "RCUR" ...
    QString Name;  // creditor of a transfer, debtor of a debit
    QString IBAN;
    QString BIC;
    QString Referenz;          // end-to-end id; "NOTPROVIDED" when blank
    QString Mandat;            // mandate id (debits)
    QString AmdmntInd;         // amendment indicator, "false" or "true" (debits)
    QString Verwendungszweck;  // unstructured remittance text
    Currency Betrag;
    TDateTime MandatDatum = 0;  // date of signature of the mandate (debits)
    TDateTime Termin = 0;       // execution or collection date
};

// Raised instead of writing a document that its schema would make the bank refuse;
// the German message names the entry or the ordering party and the field.
class ESEPAError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes one ordering account and its transactions as an ISO 20022 "pain"
// document: a credit transfer initiation or a direct debit initiation with one
// payment-information block per execution date and, for debits, sequence type.
class TAFS_SEPA {
public:
    using Clock = std::function<QDateTime()>;
    // `clock` gives the local creation time written into the group header.
    explicit TAFS_SEPA(Clock clock = &QDateTime::currentDateTime);

    QString MessageID;     // also the payment-information id, numbered with several blocks
    QString GlaeubigerID;  // creditor scheme id (debits)
    QString Kontoinhaber;  // ordering party: debtor of a transfer, creditor of a debit
    QString IBAN;
    QString BIC;
    TDateTime Datum = 0;                          // execution date chosen by the user
    bool Kontoauszug_Sammler = false;             // batch booking wanted
    QString Default_Land = QStringLiteral("DE");  // "AT" selects the Austrian variant
    // Writes the ISO 2019 versions pain.001.001.09 and pain.008.001.08 in place of
    // the versions chosen by kind, newer-version flag and country.
    bool ISO2019 = false;

    void Clear();
    // Keeps a copy of the entry, counts it and adds its amount rounded to cents to
    // the control sum.
    void Add(const TSEPA& entry);
    int Count() const { return static_cast<int>(entries_.size()); }
    Currency ControlSum() const { return controlSum_; }
    const std::vector<TSEPA>& Entries() const { return entries_; }

    static bool IBANCheck(const QString& iban);

    // The document of `kind` (see TSepaKind); empty without entries, nothing for an
    // unknown kind. Lines end with CR LF, the last one without. Every document
    // satisfies the published schemas of its version; a run that cannot be written
    // so throws ESEPAError (see RefuseUnwritableRun).
    std::optional<QString> CreateDocument(int kind, bool newerVersion) const;

private:
    Clock clock_;
    std::vector<TSEPA> entries_;
    Currency controlSum_;
};

}  // namespace kwm
