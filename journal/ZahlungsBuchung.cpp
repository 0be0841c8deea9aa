/*
 * Holds one payment booking against an invoice: its four amounts, the VAT lists derived from them,
 * an XML line for writing it, and a parser for reading that line back. DistributeVAT computes the
 * gross shares of the invoice's VAT rows once, then splits each of the four amounts over those
 * rows into its own list. Net reads those lists, so it equals Total until DistributeVAT has been
 * called. The list class sums and distributes over every booking in turn.
 */
#include "journal/ZahlungsBuchung.h"

#include <vector>

#include "core/XmlCoreObject.h"
#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"
#include "journal/CurrencyRounding.h"

namespace kwm {

namespace {

// Gross share in percent of every VAT row; the last row takes what is left of
// 100, so with a zero gross the whole amount falls to it.
std::vector<double> grossShares(const TMwStBetragsObjectList& rows, Currency gross) {
    std::vector<double> shares;
    double others = 0;
    // Stops one row short, so the last row is left for the remainder.
    for (int i = 0; i + 1 < rows.Count(); ++i) {
        const double share =
            gross.isZero() ? 0.0
                           : (rows[i].zuverst + rows[i].betrag).toDouble() * 100 / gross.toDouble();
        shares.push_back(share);
        others += share;
    }
    // No rows gives no shares. Otherwise, with a first share of 50, the last row gets 100 − 50 =
    // 50.
    if (!rows.IsEmpty()) shares.push_back(100 - others);
    return shares;
}

void distributeAmount(Currency amount, const TMwStBetragsObjectList& rows,
                      const std::vector<double>& shares, bool roundcurr,
                      TMwStBetragsObjectList& target) {
    // A zero amount adds nothing to its list, so that list stays empty.
    if (amount.isZero()) return;
    Currency distributed;
    for (int i = 0; i < rows.Count(); ++i) {
        const bool last = i + 1 == rows.Count();
        // The last row takes what earlier rows left over, so the parts always add up to the amount
        // exactly. Example: if PercentOf gives 33.33 twice for 100.00, the last part is 33.34.
        const Currency part = last ? amount - distributed : PercentOf(amount, shares[i]);
        distributed += part;
        Currency net = NetFromGross(rows[i].satz, part);
        // Only the net is rounded. The VAT below is the part minus the net, so net plus VAT still
        // equals the part.
        if (roundcurr) net = RoundToFiveCents(net);
        target.AddAmount(rows[i].satz, net, part - net);
    }
}

}  // namespace

void TZahlungsBuchung::Clear() {
    ClearVAT();
    // The VAT lists were emptied by ClearVAT above. These assignments reset only the amounts.
    fvbetrag = skonto = gewaehr = sonst = Currency();
    buchdatum = bvdatum = fibudate = 0;
    user.clear();
    descr.clear();
    fibuexp = false;
    fibuby.clear();
}

void TZahlungsBuchung::ClearVAT() {
    fvbetragMwSt.Clear();
    skontoMwSt.Clear();
    gewaehrMwSt.Clear();
    sonstMwSt.Clear();
}

Currency TZahlungsBuchung::Total() const { return fvbetrag + skonto + gewaehr + sonst; }

// Before DistributeVAT runs, all four lists are empty, so Net returns Total.
Currency TZahlungsBuchung::Net() const {
    return Total() - fvbetragMwSt.SumVAT() - skontoMwSt.SumVAT() - gewaehrMwSt.SumVAT() -
           sonstMwSt.SumVAT();
}

void TZahlungsBuchung::DistributeVAT(const TMwStBetragsObjectList& invoiceRows, bool roundcurr,
                                     Currency invoiceGross) {
    // Clearing first stops repeated calls from piling up rows, and leaves every list empty when
    // the invoice has no VAT rows.
    ClearVAT();
    if (invoiceRows.IsEmpty()) return;
    // Computed once and shared by all four amounts, so every amount uses the same proportions.
    const std::vector<double> shares = grossShares(invoiceRows, invoiceGross);
    distributeAmount(fvbetrag, invoiceRows, shares, roundcurr, fvbetragMwSt);
    distributeAmount(skonto, invoiceRows, shares, roundcurr, skontoMwSt);
    distributeAmount(gewaehr, invoiceRows, shares, roundcurr, gewaehrMwSt);
    distributeAmount(sonst, invoiceRows, shares, roundcurr, sonstMwSt);
}

// Writes only the amounts, dates and texts. The VAT lists are not written and must be rebuilt by
// DistributeVAT after loading.
QString TZahlungsBuchung::XMLLine(const QString& indent) const {
    return FormatText(
        indent +
            QStringLiteral("<zbuchung fvbetrag=\"%s\" skonto=\"%s\" gewaehr=\"%s\" sonst=\"%s\" "
                           "buchdatum=\"%s\" bvdatum=\"%s\" user=\"%s\" descr=\"%s\" "
                           "fibuexp=\"%s\" fibudate=\"%s\" fibuby=\"%s\"/>"),
        {CurrencyToText(fvbetrag), CurrencyToText(skonto), CurrencyToText(gewaehr),
         CurrencyToText(sonst), FloatToText(buchdatum), FloatToText(bvdatum), XMLEscape(user),
         XMLEscape(descr), XmlBoolText(fibuexp), FloatToText(fibudate), XMLEscape(fibuby)});
}

std::unique_ptr<TZahlungsBuchung> TZahlungsBuchung::FromAttributes(const TXMLAttributes& a) {
    auto booking = std::make_unique<TZahlungsBuchung>();
    // Each attribute is looked up by name, so the order of attributes in the XML does not matter.
    auto value = [&](const char* name) { return a.Value(a.IndexOf(name)); };
    booking->fvbetrag = XmlTextToCurrency(value("fvbetrag"));
    booking->skonto = XmlTextToCurrency(value("skonto"));
    booking->gewaehr = XmlTextToCurrency(value("gewaehr"));
    booking->sonst = XmlTextToCurrency(value("sonst"));
    booking->buchdatum = XmlTextToFloat(value("buchdatum"));
    booking->bvdatum = XmlTextToFloat(value("bvdatum"));
    booking->user = value("user");
    booking->descr = value("descr");
    booking->fibuexp = XmlTextToBool(value("fibuexp"));
    booking->fibudate = XmlTextToFloat(value("fibudate"));
    booking->fibuby = value("fibuby");
    return booking;
}

Currency TZahlungsBuchungObjectList::SumTotal() const {
    Currency sum;
    for (const auto& booking : *this) sum += booking->Total();
    return sum;
}

Currency TZahlungsBuchungObjectList::SumNet() const {
    Currency sum;
    for (const auto& booking : *this) sum += booking->Net();
    return sum;
}

void TZahlungsBuchungObjectList::DistributeVAT(const TMwStBetragsObjectList& invoiceRows,
                                               bool roundcurr, Currency invoiceGross) {
    // Every booking is split with the same invoice rows, rounding flag and gross.
    for (auto& booking : *this) booking->DistributeVAT(invoiceRows, roundcurr, invoiceGross);
}

}  // namespace kwm
