/*
 * Accumulates VAT per rate: each TMwStBetrag row holds a rate with its taxable amount and its VAT.
 * TMwStBetragsObjectList adds amounts into the row with a matching rate, sums the rows and merges
 * other lists into itself, and each row round-trips through one XML element.
 * TMwStMerkerObjObjectList is a separate list of the rates offered for choice; it is built from
 * settings and searched by rate. Rates match only by exact double equality, so 19 and 19.0000001
 * end up in two rows.
 */
#include "journal/MwStBetrag.h"

#include "core/Formats.h"
#include "core/XmlCoreObject.h"
#include "core/XmlNumbers.h"

namespace kwm {

QString TMwStBetrag::XMLLine(const QString& indent) const {
    return FormatText(
        indent + QStringLiteral("<mwstbetrag satz=\"%s\" betrag=\"%s\" zuverst=\"%s\"/>"),
        {FloatToText(satz), CurrencyToText(betrag), CurrencyToText(zuverst)});
}

// Reads back the three attributes that XMLLine writes, using the XML number parsers that match its
// formatting.
std::unique_ptr<TMwStBetrag> TMwStBetrag::FromAttributes(const TXMLAttributes& attributes) {
    auto row = std::make_unique<TMwStBetrag>();
    row->satz = XmlTextToFloat(attributes.Value(attributes.IndexOf("satz")));
    row->betrag = XmlTextToCurrency(attributes.Value(attributes.IndexOf("betrag")));
    row->zuverst = XmlTextToCurrency(attributes.Value(attributes.IndexOf("zuverst")));
    return row;
}

// Compares exactly and returns the first match; AddAmount relies on this to keep one row per rate.
TMwStBetrag* TMwStBetragsObjectList::findRate(double rate) {
    for (auto& row : *this)
        if (row->satz == rate) return row.get();
    return nullptr;
}

void TMwStBetragsObjectList::AddAmount(double rate, Currency taxable, Currency vat) {
    TMwStBetrag* row = findRate(rate);
    if (!row) {
        row = &Add(std::make_unique<TMwStBetrag>());
        row->satz = rate;
    }
    // Both sums are added onto the existing totals. Two calls with 100 and 19 at rate 19 leave 200
    // and 38.
    row->zuverst += taxable;
    row->betrag += vat;
}

Currency TMwStBetragsObjectList::SumVAT() const {
    Currency sum;
    for (const auto& row : *this) sum += row->betrag;
    return sum;
}

Currency TMwStBetragsObjectList::SumTaxable() const {
    Currency sum;
    for (const auto& row : *this) sum += row->zuverst;
    return sum;
}

bool TMwStBetragsObjectList::HasRate(double rate) const {
    for (const auto& row : *this)
        if (row->satz == rate) return true;
    return false;
}

// Rows of other are cloned, never moved, so other stays intact. When a row of the same rate
// already exists here, it takes the totals instead of a new row being added.
void TMwStBetragsObjectList::MergeFrom(const TMwStBetragsObjectList& other) {
    for (const auto& row : other) {
        if (TMwStBetrag* own = findRate(row->satz)) {
            own->zuverst += row->zuverst;
            own->betrag += row->betrag;
        } else {
            Add(row->Clone());
        }
    }
}

void TMwStMerkerObjObjectList::FillFromSettings(double rateKind3, double rateKind1,
                                                double rateKind2) {
    // The tax-free entry goes first, so when the list started empty, index 0 is the rate 0 entry.
    Add(std::make_unique<TMwStMerkerObj>());
    const std::pair<std::uint8_t, double> configured[] = {
        {3, rateKind3}, {1, rateKind1}, {2, rateKind2}};
    for (const auto& [kind, rate] : configured)
        if (rate != 0) Add(std::make_unique<TMwStMerkerObj>(TMwStMerkerObj{kind, rate}));
}

QString TMwStMerkerObjObjectList::RatesText() const {
    QString text;
    for (const auto& item : *this) text += FloatToText(item->rate) + QStringLiteral("\r\n");
    return text;
}

int TMwStMerkerObjObjectList::IndexOfRate(double rate) const {
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].rate == rate) return i;
    return -1;
}

}  // namespace kwm
