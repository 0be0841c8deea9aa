/*
 * Maps a read e-invoice onto a journal record. It sets amounts and VAT rows with the credit-note
 * sign, the payment way from the payment means, discount steps from the terms text and the due
 * date. The remark holds the leftover terms plus warnings from cross-checking the stated totals
 * against the lines and VAT rows.
 */
#include "einvoice/InvoiceMapping.h"

#include "core/Translate.h"
#include "einvoice/DiscountTerms.h"
#include "journal/InvoiceItem.h"

namespace kwm {

namespace {

std::uint8_t paymentKind(const QString& code) {
    struct Kind {
        const char* code;
        std::uint8_t kind;
    };
    // Payment means codes not listed give kind 0, which PaymentWayOf treats as unknown.
    static const Kind kinds[] = {{"10", 1}, {"20", 2}, {"30", 3}, {"42", 3}, {"58", 4},
                                 {"49", 5}, {"59", 5}, {"48", 8}, {"54", 8}, {"55", 8}};
    for (const Kind& k : kinds)
        if (code == QLatin1String(k.code)) return k.kind;
    return 0;
}

QString description(const EInvoice& invoice) {
    if (invoice.lines.empty()) return {};
    const QString first = invoice.lines.front().name;
    if (invoice.lines.size() == 1) return first;
    // Three lines named "A", "B" and "C" give "A (und 2 weitere Positionen)".
    return FormatText(Tr("%s (und %d weitere Positionen)"),
                      {first, QString::number(invoice.lines.size() - 1)});
}

void warnUnless(bool agrees, const QString& format, Currency stated, Currency sum,
                QStringList& warnings) {
    if (!agrees) warnings << FormatText(format, {FormatAmount(stated), FormatAmount(sum)});
}

QStringList totalsWarnings(const EInvoice& invoice) {
    QStringList warnings;
    const EInvoiceTotals& t = invoice.totals;
    Currency lines, vat, taxable;
    for (const EInvoiceLine& line : invoice.lines) lines += line.netAmount;
    for (const EInvoiceVat& row : invoice.vatRows) {
        vat += row.vat;
        taxable += row.taxable;
    }
    // The line check is skipped when there are no lines, and the VAT check when BT-110 was absent.
    // The gross check always runs: for example, rows with 100 taxable and 19 VAT must meet a gross
    // of 119.
    warnUnless(invoice.lines.empty() || lines == t.lines,
               Tr("Die Summe der Positionen (BT-106) ist laut Datei %s, die Positionen "
                  "ergeben %s."),
               t.lines, lines, warnings);
    warnUnless(!t.vatGiven || vat == t.vat,
               Tr("Die Umsatzsteuer (BT-110) ist laut Datei %s, die MwSt-Zeilen ergeben "
                  "%s."),
               t.vat, vat, warnings);
    warnUnless(taxable + vat == t.gross,
               Tr("Der Bruttobetrag (BT-112) ist laut Datei %s, die MwSt-Zeilen ergeben "
                  "%s."),
               t.gross, taxable + vat, warnings);
    return warnings;
}

}  // namespace

TPaymentWay PaymentWayOf(const EInvoice& invoice) {
    TPaymentWay way;
    const EInvoicePayment& p = invoice.payment;
    way.kind = paymentKind(p.code);
    // An IBAN without a recognised code still yields kind 3.
    if (way.kind == 0 && !p.iban.isEmpty()) way.kind = 3;
    way.comment = p.holder.isEmpty() ? invoice.seller.name : p.holder;
    way.iban = QString(p.iban).remove(QLatin1Char(' ')).toUpper();
    way.bic = QString(p.bic).remove(QLatin1Char(' ')).toUpper();
    // With no kind at all the way is cleared, which drops holder, IBAN and BIC.
    if (way.kind == 0) way.Clear();
    return way;
}

QStringList MapEInvoice(const EInvoice& invoice, const TPaymentTermObjectList& supplierTerms,
                        TERechnungsjournalItem& item) {
    // Credit notes carry positive amounts in the file and are negated here.
    const auto sign = [&](Currency amount) { return invoice.IsCreditNote() ? -amount : amount; };
    item.fremdbelegnr = invoice.number;
    item.rdatum = item.vdatum = invoice.issueDate;
    item.waehrk = invoice.currency;
    item.rgbrutto = sign(invoice.totals.gross);
    // Cleared first so that mapping onto a filled record does not add the rows twice.
    item.mwstbetraege.Clear();
    for (const EInvoiceVat& row : invoice.vatRows) {
        auto vat = std::make_unique<TMwStBetrag>();
        vat->satz = row.rate;
        vat->zuverst = sign(row.taxable);
        vat->betrag = sign(row.vat);
        item.mwstbetraege.Add(std::move(vat));
    }
    // Runs after the gross and the VAT rows are set, since the net and open amounts derive from
    // them.
    item.UpdateNetAmount();
    item.UpdateOpenAmount();
    if (invoice.IsCreditNote()) item.belegart = Tr("Gutschrift");
    item.at = description(invoice);
    item.zahlungsweg = PaymentWayOf(invoice);
    DiscountTerms terms = ReadDiscountTerms(invoice.paymentTerms);
    item.zahlungsbedingungen.Clear();
    (terms.steps.IsEmpty() ? supplierTerms : terms.steps).CopyTo(item.zahlungsbedingungen);
    // Needs the terms copied first, because the net due date is computed from them and the value
    // date.
    item.rfaellig =
        invoice.dueDate != 0 ? invoice.dueDate : item.zahlungsbedingungen.NetDueDate(item.vdatum);
    const QStringList warnings = totalsWarnings(invoice);
    QStringList remark;
    if (!terms.remark.isEmpty()) remark << terms.remark;
    remark << warnings;
    // Leftover terms come first, then the warnings, separated by CRLF.
    item.info = remark.join(QStringLiteral("\r\n"));
    return warnings;
}

}  // namespace kwm
