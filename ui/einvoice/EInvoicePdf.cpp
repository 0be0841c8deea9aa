/*
 * Renders an e-invoice as HTML and prints it through QTextDocument into an in-memory A4 PDF.
 * documentHtml assembles the page from the helper builders in a fixed order: title and number,
 * issue date, seller and buyer side by side, the lines, the VAT breakdown, the totals and the
 * payment data. Every piece of invoice text passes through toHtmlEscaped, so markup in the data
 * shows as plain text.
 */
#include "ui/einvoice/EInvoicePdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include "core/Translate.h"

namespace kwm {

namespace {

// Cells are escaped here, so row callers pass plain text; right aligns numeric columns.
QString cell(const QString& text, bool right = false) {
    return (right ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) +
           text.toHtmlEscaped() + QStringLiteral("</td>");
}

// rightColumns lists zero-based indexes; e.g. {1, 2, 3} right-aligns every cell but the first of a
// four-cell row.
QString row(const QStringList& cells, const QList<int>& rightColumns = {}) {
    QString html = QStringLiteral("<tr>");
    for (int i = 0; i < cells.size(); ++i) html += cell(cells.at(i), rightColumns.contains(i));
    return html + QStringLiteral("</tr>");
}

QString party(const QString& title, const EInvoiceParty& p) {
    // Postcode and city are joined and trimmed so a missing one leaves no stray blank. A party
    // with neither gets an empty line, which is removed below along with an empty name, street or
    // country.
    QStringList lines = {p.name, p.street, (p.postcode + QLatin1Char(' ') + p.city).trimmed(),
                         p.country};
    if (!p.vatId.isEmpty()) lines << Tr("USt-IdNr.") + QStringLiteral(": ") + p.vatId;
    if (!p.taxNumber.isEmpty()) lines << Tr("Steuernummer") + QStringLiteral(": ") + p.taxNumber;
    // Removing every empty string prevents blank <br> gaps in the address block.
    lines.removeAll(QString());
    QString html = QStringLiteral("<td width=\"50%\" valign=\"top\"><b>") + title.toHtmlEscaped() +
                   QStringLiteral("</b><br>");
    for (const QString& line : lines) html += line.toHtmlEscaped() + QStringLiteral("<br>");
    return html + QStringLiteral("</td>");
}

QString amount(Currency value, const EInvoice& invoice) {
    return FormatAmountWithCurrency(value, invoice.currency);
}

QString linesTable(const EInvoice& invoice) {
    QString html = QStringLiteral(
                       "<table width=\"100%\" border=\"1\" cellpadding=\"3\" "
                       "cellspacing=\"0\">") +
                   row({Tr("Pos."), Tr("Bezeichnung"), Tr("Menge"), Tr("Nettobetrag")}, {3});
    int position = 0;
    // Positions are numbered from 1 in the order of invoice.lines rather than read from the lines.
    for (const EInvoiceLine& line : invoice.lines)
        html += row({QString::number(++position), line.name, line.quantity,
                     amount(line.netAmount, invoice)},
                    {3});
    return html + QStringLiteral("</table>");
}

QString vatTable(const EInvoice& invoice) {
    QString html = QStringLiteral(
                       "<table width=\"100%\" border=\"1\" cellpadding=\"3\" "
                       "cellspacing=\"0\">") +
                   row({Tr("Kategorie"), Tr("Satz"), Tr("Netto"), Tr("MwSt")}, {1, 2, 3});
    for (const EInvoiceVat& vat : invoice.vatRows)
        html += row({vat.category, FormatNumber(vat.rate) + QStringLiteral(" %"),
                     amount(vat.taxable, invoice), amount(vat.vat, invoice)},
                    {1, 2, 3});
    return html + QStringLiteral("</table>");
}

QString totalsTable(const EInvoice& invoice) {
    const EInvoiceTotals& t = invoice.totals;
    QString html = QStringLiteral("<table cellpadding=\"2\" align=\"right\">");
    html += row({Tr("Summe Positionen"), amount(t.lines, invoice)}, {1});
    // Allowances, charges and prepaid rows appear only when non-zero; allowances are shown
    // negated, as a deduction from the line sum.
    if (!t.allowances.isZero())
        html += row({Tr("Nachlaesse"), amount(-t.allowances, invoice)}, {1});
    if (!t.charges.isZero()) html += row({Tr("Zuschlaege"), amount(t.charges, invoice)}, {1});
    html += row({Tr("Nettobetrag"), amount(t.taxBasis, invoice)}, {1});
    html += row({Tr("Umsatzsteuer"), amount(t.vat, invoice)}, {1});
    html += row({Tr("Bruttobetrag"), amount(t.gross, invoice)}, {1});
    if (!t.prepaid.isZero()) html += row({Tr("Bereits gezahlt"), amount(t.prepaid, invoice)}, {1});
    html += row({Tr("Zahlbetrag"), amount(t.payable, invoice)}, {1});
    return html + QStringLiteral("</table><br clear=\"all\">");
}

QString paymentPart(const EInvoice& invoice) {
    QStringList lines;
    const EInvoicePayment& p = invoice.payment;
    if (!p.holder.isEmpty()) lines << Tr("Kontoinhaber") + QStringLiteral(": ") + p.holder;
    if (!p.iban.isEmpty()) lines << Tr("IBAN") + QStringLiteral(": ") + p.iban;
    if (!p.bic.isEmpty()) lines << Tr("BIC") + QStringLiteral(": ") + p.bic;
    // A dueDate of 0 leaves the due-date line out.
    if (invoice.dueDate != 0)
        lines << Tr("Faellig am") + QStringLiteral(": ") + FormatDate(invoice.dueDate);
    // Each line of the payment terms becomes its own line; empty lines are skipped.
    lines << invoice.paymentTerms.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The heading is written even when no payment data is present.
    QString html =
        QStringLiteral("<p><b>") + Tr("Zahlung").toHtmlEscaped() + QStringLiteral("</b><br>");
    for (const QString& line : lines) html += line.toHtmlEscaped() + QStringLiteral("<br>");
    return html + QStringLiteral("</p>");
}

QString documentHtml(const EInvoice& invoice) {
    // A credit note takes precedence over self-billing when both hold.
    const QString title = invoice.IsCreditNote()   ? Tr("Gutschrift")
                          : invoice.IsSelfBilled() ? Tr("Rechnung (Gutschriftsverfahren)")
                                                   : Tr("Rechnung");
    QString html = QStringLiteral("<html><body><h2>") + title.toHtmlEscaped() + QLatin1Char(' ') +
                   invoice.number.toHtmlEscaped() + QStringLiteral("</h2>");
    html += QStringLiteral("<p>") +
            (Tr("Rechnungsdatum") + QStringLiteral(": ") + FormatDate(invoice.issueDate))
                .toHtmlEscaped() +
            QStringLiteral("</p>");
    html += QStringLiteral("<table width=\"100%\"><tr>") + party(Tr("Verkaeufer"), invoice.seller) +
            party(Tr("Kaeufer"), invoice.buyer) + QStringLiteral("</tr></table><br>");
    html += linesTable(invoice) + QStringLiteral("<br>") + vatTable(invoice) +
            QStringLiteral("<br>") + totalsTable(invoice) + paymentPart(invoice);
    html += QStringLiteral("<p><i>") +
            Tr("Lesbare Darstellung einer elektronischen Rechnung; das Original ist die "
               "XML-Datei.")
                .toHtmlEscaped() +
            QStringLiteral("</i></p></body></html>");
    return html;
}

}  // namespace

QByteArray RenderEInvoicePdf(const EInvoice& invoice) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // An empty array is the failure result described for callers.
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(invoice.number);
        QTextDocument document;
        document.setHtml(documentHtml(invoice));
        document.print(&writer);
    }
    return bytes;
}

}  // namespace kwm
