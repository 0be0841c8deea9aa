#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "core/Currency.h"
#include "core/ObjectList.h"

namespace kwm {

class TXMLAttributes;

// One VAT row: the net amount taxed at a rate and the VAT on it.
class TMwStBetrag {
public:
    Currency zuverst;  // taxable amount
    double satz = 0;   // rate in percent
    Currency betrag;   // VAT amount

    void Assign(TMwStBetrag& target) const { target = *this; }
    std::unique_ptr<TMwStBetrag> Clone() const { return std::make_unique<TMwStBetrag>(*this); }

    // indent + "<mwstbetrag satz=.. betrag=.. zuverst=../>"
    QString XMLLine(const QString& indent) const;
    static std::unique_ptr<TMwStBetrag> FromAttributes(const TXMLAttributes& attributes);
};

// VAT rows; filled through AddAmount it holds at most one row per rate.
class TMwStBetragsObjectList : public TObjectList<TMwStBetrag> {
public:
    // Adds to the first row of exactly this rate, appending one when there is none.
    void AddAmount(double rate, Currency taxable, Currency vat);
    Currency SumVAT() const;
    Currency SumTaxable() const;
    bool HasRate(double rate) const;
    void MergeFrom(const TMwStBetragsObjectList& other);

private:
    TMwStBetrag* findRate(double rate);
};

// A selectable VAT rate of the VAT-amount dialog.
struct TMwStMerkerObj {
    std::uint8_t kind = 0;
    double rate = 0;
};

class TMwStMerkerObjObjectList : public TObjectList<TMwStMerkerObj> {
public:
    // Tax-free (kind 0, rate 0) first, then each configured rate that is not 0
    // with the kinds 3, 1 and 2 in that order.
    void FillFromSettings(double rateKind3, double rateKind1, double rateKind2);
    // Every rate in the shortest general form, each followed by CR LF.
    QString RatesText() const;
    int IndexOfRate(double rate) const;
};

}  // namespace kwm
