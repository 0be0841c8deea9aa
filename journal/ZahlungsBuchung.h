#pragma once

#include <QString>
#include <memory>

#include "core/Currency.h"
#include "core/Formats.h"
#include "core/ObjectList.h"
#include "journal/MwStBetrag.h"

namespace kwm {

class TXMLAttributes;

// One payment booking against an invoice: the amount paid and the deductions,
// each with the VAT it contains. The VAT lists are derived from the invoice's
// VAT rows (DistributeVAT), never stored.
class TZahlungsBuchung {
public:
    Currency fvbetrag;  // payment amount
    TMwStBetragsObjectList fvbetragMwSt;
    Currency skonto;  // cash discount
    TMwStBetragsObjectList skontoMwSt;
    Currency gewaehr;  // warranty retention
    TMwStBetragsObjectList gewaehrMwSt;
    Currency sonst;  // other deduction
    TMwStBetragsObjectList sonstMwSt;
    TDateTime buchdatum = 0;  // booking date
    TDateTime bvdatum = 0;    // document date
    QString user;
    QString descr;
    bool fibuexp = false;
    TDateTime fibudate = 0;
    QString fibuby;

    void Clear();
    void ClearVAT();
    // Payment amount + cash discount + warranty retention + other deduction.
    Currency Total() const;
    // Total minus the VAT of the four lists.
    Currency Net() const;
    // Splits each non-zero amount over the invoice's VAT rows in proportion to
    // their gross shares, the rounding remainder going to the last row.
    void DistributeVAT(const TMwStBetragsObjectList& invoiceRows, bool roundcurr,
                       Currency invoiceGross);

    QString XMLLine(const QString& indent) const;
    static std::unique_ptr<TZahlungsBuchung> FromAttributes(const TXMLAttributes& attributes);
};

class TZahlungsBuchungObjectList : public TObjectList<TZahlungsBuchung> {
public:
    Currency SumTotal() const;
    Currency SumNet() const;
    void DistributeVAT(const TMwStBetragsObjectList& invoiceRows, bool roundcurr,
                       Currency invoiceGross);
};

}  // namespace kwm
