/*
 * Turns invoice bytes into an EInvoice. ReadEInvoiceFile reads the file and passes on either the
 * XML embedded in a PDF or the bytes as they are. ReadEInvoiceXml parses the tree, picks UBL or
 * CII from the root's namespace and name, and has readDocument fill the invoice through a
 * TermReader, which looks up each business term's path for that syntax. Reading goes on after a
 * bad value, so the invoice may be partly filled. The reason returned is the TermReader's first
 * failure, else the VAT total's error.
 */
#include "einvoice/EInvoiceReader.h"

#include <QFile>

#include "core/Translate.h"
#include "einvoice/BusinessTerms.h"
#include "einvoice/EInvoiceValues.h"
#include "einvoice/PdfAttachment.h"
#include "einvoice/XmlTree.h"

namespace kwm {

namespace {

const QLatin1String kUblInvoice("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2");
const QLatin1String kUblCreditNote("urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2");
const QLatin1String kCii("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100");

// Reads the terms of one document element; the first unreadable required
// term ends the reading with its reason.
class TermReader {
public:
    // Keeps a reference to the root, so the parsed tree must outlive the reader.
    TermReader(const XmlNode& root, EInvoiceSyntax syntax) : root_(root), syntax_(syntax) {}

    QString Text(Term term, const XmlNode* context = nullptr) const {
        return TermText(context ? *context : root_, syntax_, term);
    }
    std::vector<const XmlNode*> Nodes(Term term) const { return TermNodes(root_, syntax_, term); }
    // An amount; a missing optional one is zero.
    Currency Amount(Term term, bool required, const XmlNode* context = nullptr) {
        const QString text = Text(term, context);
        Currency amount;
        // A required amount with empty text fails here, since the empty string is not a decimal.
        if (text.isEmpty() && !required) return amount;
        if (!ReadXmlAmount(text, amount)) fail(term, text);
        return amount;
    }
    double Rate(Term term, const XmlNode& context) {
        const QString text = Text(term, &context);
        double rate = 0;
        // A missing rate stays 0 without an error; only unreadable text fails.
        if (!text.isEmpty() && !ReadXmlRate(text, rate)) fail(term, text);
        return rate;
    }
    TDateTime Date(Term term, bool required) {
        const QString text = Text(term);
        // A required date that is empty or unreadable gets 0 from ReadXmlDate and records the
        // failure.
        if (text.isEmpty() && !required) return 0;
        const TDateTime date = ReadXmlDate(text);
        if (date == 0) fail(term, text);
        return date;
    }
    const QString& Error() const { return error_; }

private:
    void fail(Term term, const QString& text) {
        // Only the first failure is kept and later ones are dropped. The message names the term by
        // its identifier from the table, e.g. BT-2.
        if (!error_.isEmpty()) return;
        for (const BusinessTerm& row : BusinessTerms())
            if (row.term == term)
                error_ = FormatText(Tr("Der Wert \"%s\" fuer %s ist nicht lesbar."),
                                    {text, QString::fromLatin1(row.id)});
    }

    const XmlNode& root_;
    EInvoiceSyntax syntax_;
    QString error_;
};

EInvoiceParty readSeller(const TermReader& r) {
    EInvoiceParty seller;
    seller.name = r.Text(Term::SellerName);
    // Falls back to the trade name (BT-28) when the legal name is absent.
    if (seller.name.isEmpty()) seller.name = r.Text(Term::SellerTradeName);
    seller.street = r.Text(Term::SellerStreet);
    seller.postcode = r.Text(Term::SellerPostcode);
    seller.city = r.Text(Term::SellerCity);
    seller.country = r.Text(Term::SellerCountry);
    seller.vatId = r.Text(Term::SellerVatId);
    seller.taxNumber = r.Text(Term::SellerTaxNumber);
    return seller;
}

EInvoiceParty readBuyer(const TermReader& r) {
    EInvoiceParty buyer;
    buyer.name = r.Text(Term::BuyerName);
    buyer.street = r.Text(Term::BuyerStreet);
    buyer.postcode = r.Text(Term::BuyerPostcode);
    buyer.city = r.Text(Term::BuyerCity);
    buyer.country = r.Text(Term::BuyerCountry);
    return buyer;
}

// The first payment means with an IBAN, else the first one.
EInvoicePayment readPayment(const TermReader& r) {
    EInvoicePayment payment;
    for (const XmlNode* means : r.Nodes(Term::PaymentMeans)) {
        EInvoicePayment read{r.Text(Term::PaymentCode, means), r.Text(Term::PaymentIban, means),
                             r.Text(Term::PaymentBic, means), r.Text(Term::PaymentHolder, means)};
        // When no means has an IBAN, this keeps the first means with a non-empty code, or the last
        // one read if every code is empty.
        if (payment.code.isEmpty()) payment = read;
        if (!read.iban.isEmpty()) return read;
    }
    return payment;
}

// BT-110 in the invoice's currency (a second total may give it in the accounting currency).
void readVatTotal(const TermReader& r, const QString& currency, EInvoiceTotals& totals,
                  QString& error) {
    for (const XmlNode* node : r.Nodes(Term::VatTotal)) {
        const QString of = node->Attribute(QStringLiteral("currencyID"));
        // A total without currencyID is taken as well. With totals in EUR and CHF on a EUR
        // invoice, the EUR one is read.
        if (!of.isEmpty() && of != currency) continue;
        if (!ReadXmlAmount(node->text, totals.vat))
            error = FormatText(Tr("Der Wert \"%s\" fuer %s ist nicht lesbar."),
                               {node->text, QStringLiteral("BT-110")});
        // Set even when the text was unreadable. The failure goes to `error`, which readDocument
        // reports only when the TermReader has none.
        totals.vatGiven = true;
        return;
    }
}

void readAmounts(TermReader& r, EInvoice& invoice, QString& error) {
    EInvoiceTotals& t = invoice.totals;
    t.lines = r.Amount(Term::LinesTotal, false);
    t.allowances = r.Amount(Term::AllowancesTotal, false);
    t.charges = r.Amount(Term::ChargesTotal, false);
    t.taxBasis = r.Amount(Term::TaxBasisTotal, false);
    t.gross = r.Amount(Term::GrossTotal, true);
    t.prepaid = r.Amount(Term::PrepaidTotal, false);
    t.payable = r.Amount(Term::PayableTotal, false);
    readVatTotal(r, invoice.currency, t, error);
    // Each VAT row needs its taxable amount and its VAT; category and rate may be missing.
    for (const XmlNode* row : r.Nodes(Term::VatBreakdown)) {
        EInvoiceVat vat;
        vat.category = r.Text(Term::VatCategory, row);
        vat.rate = r.Rate(Term::VatRate, *row);
        vat.taxable = r.Amount(Term::VatTaxable, true, row);
        vat.vat = r.Amount(Term::VatAmount, true, row);
        invoice.vatRows.push_back(vat);
    }
    for (const XmlNode* node : r.Nodes(Term::Lines)) {
        EInvoiceLine line;
        line.name = r.Text(Term::LineName, node);
        // Quantity "3" with unit "HUR" gives "3 HUR"; an absent unit leaves just "3" after
        // trimming.
        line.quantity =
            (r.Text(Term::LineQuantity, node) + QLatin1Char(' ') + r.Text(Term::LineUnit, node))
                .trimmed();
        line.netAmount = r.Amount(Term::LineNetAmount, true, node);
        invoice.lines.push_back(line);
    }
}

QString readDocument(const XmlNode& root, EInvoice& invoice) {
    TermReader r(root, invoice.syntax);
    invoice.number = r.Text(Term::Number);
    // Without a number nothing else is read, and the invoice stays empty apart from its syntax.
    if (invoice.number.isEmpty())
        return Tr("Die E-Rechnung enthaelt keine Rechnungsnummer (BT-1).");
    invoice.issueDate = r.Date(Term::IssueDate, true);
    invoice.typeCode = r.Text(Term::TypeCode);
    invoice.currency = r.Text(Term::Currency);
    invoice.dueDate = r.Date(Term::DueDate, false);
    QStringList terms;
    // Every payment terms element contributes its text as one line, for ReadDiscountTerms to
    // split.
    for (const XmlNode* node : r.Nodes(Term::PaymentTerms)) terms << node->text;
    invoice.paymentTerms = terms.join(QLatin1Char('\n'));
    invoice.seller = readSeller(r);
    invoice.buyer = readBuyer(r);
    invoice.payment = readPayment(r);
    QString error;
    readAmounts(r, invoice, error);
    // The TermReader's failure takes precedence over the VAT total's.
    if (!r.Error().isEmpty()) return r.Error();
    return error;
}

}  // namespace

EInvoiceRead ReadEInvoiceXml(const QByteArray& xml) {
    EInvoiceRead read;
    // The XML is kept even when it cannot be parsed or read.
    read.xml = xml;
    const XmlTree tree = ParseXmlTree(xml);
    if (!tree.error.isEmpty()) {
        read.error = tree.error;
        return read;
    }
    const XmlNode& root = *tree.root;
    EInvoice& invoice = read.invoice;
    // Both the namespace and the local name must match, so a CII root name in a UBL namespace is
    // rejected.
    if (root.ns == kUblInvoice && root.name == QLatin1String("Invoice")) {
        invoice.syntax = EInvoiceSyntax::Ubl;
    } else if (root.ns == kUblCreditNote && root.name == QLatin1String("CreditNote")) {
        invoice.syntax = EInvoiceSyntax::Ubl;
        invoice.creditNoteRoot = true;
    } else if (root.ns == kCii && root.name == QLatin1String("CrossIndustryInvoice")) {
        invoice.syntax = EInvoiceSyntax::Cii;
    } else {
        read.error = FormatText(Tr("Die Datei ist weder eine UBL- noch eine CII-Rechnung (Element "
                                   "\"%s\")."),
                                {root.name});
        return read;
    }
    // The invoice may be partly filled when the error is set; Ok() tells the two cases apart.
    read.error = readDocument(root, invoice);
    return read;
}

EInvoiceRead ReadEInvoiceFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        EInvoiceRead read;
        read.error = FormatText(Tr("Die Datei \"%s\" kann nicht gelesen werden: %s"),
                                {fileName, file.errorString()});
        return read;
    }
    // The size is checked before any bytes are read, against four times the tree limit, for XML
    // and PDF alike.
    if (file.size() > MaxXmlTreeBytes * 4) {
        EInvoiceRead read;
        read.error = Tr("Die Datei ist zu gross fuer eine E-Rechnung.");
        return read;
    }
    const QByteArray bytes = file.readAll();
    // A PDF is recognised only by its leading "%PDF-" signature; anything else is taken as XML as
    // it stands.
    const bool pdf = bytes.startsWith("%PDF-");
    const PdfInvoiceXml embedded = pdf ? ExtractInvoiceXml(bytes) : PdfInvoiceXml{bytes, {}};
    EInvoiceRead read;
    if (embedded.error.isEmpty())
        read = ReadEInvoiceXml(embedded.xml);
    else
        read.error = embedded.error;
    // Set on every path past the size check, including a failed extraction or parse.
    read.pdf = pdf;
    read.original = bytes;
    return read;
}

}  // namespace kwm
