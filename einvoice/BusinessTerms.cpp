/*
 * Maps each invoice Term to its business term code and to one path in the UBL syntax and one in
 * the CII syntax, then walks a parsed XmlNode tree along the chosen path. A path is a chain of
 * prefixed names separated by '/', evaluated from the children of the context node. A step may
 * list alternatives with '|' and carry one bracketed condition, and TermText also accepts a
 * trailing "/@attr". Names are matched by namespace URI and local name, so the prefixes in a
 * document do not have to match the table's prefixes. TermNodes returns every element reached;
 * TermText returns the text or attribute of the first element reached.
 */
#include "einvoice/BusinessTerms.h"

#include <QStringList>

#include "einvoice/XmlTree.h"

namespace kwm {

// Adjacent string literals join, so CII_SELLER expands to the agreement path followed by
// "ram:SellerTradeParty/", and each table row can append its own tail.
#define UBL_SELLER "cac:AccountingSupplierParty/cac:Party/"
#define UBL_BUYER "cac:AccountingCustomerParty/cac:Party/"
#define UBL_TOTAL "cac:LegalMonetaryTotal/"
#define CII_AGREEMENT "rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/"
#define CII_SELLER CII_AGREEMENT "ram:SellerTradeParty/"
#define CII_BUYER CII_AGREEMENT "ram:BuyerTradeParty/"
#define CII_SETTLEMENT "rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeSettlement/"
#define CII_TOTAL CII_SETTLEMENT "ram:SpecifiedTradeSettlementHeaderMonetarySummation/"

// Built once, on the first call. Document-level paths start below the root element. The group rows
// BG-16, BG-23 and BG-25 reach repeating elements. The rows after each group hold paths relative
// to one such element, so they must be evaluated with that element as context. For example,
// LineName from a single line node follows cac:Item/cbc:Name below that line.
const std::vector<BusinessTerm>& BusinessTerms() {
    static const std::vector<BusinessTerm> terms = {
        {Term::Number, "BT-1", "cbc:ID", "rsm:ExchangedDocument/ram:ID"},
        {Term::IssueDate, "BT-2", "cbc:IssueDate",
         "rsm:ExchangedDocument/ram:IssueDateTime/udt:DateTimeString"},
        {Term::TypeCode, "BT-3", "cbc:InvoiceTypeCode|cbc:CreditNoteTypeCode",
         "rsm:ExchangedDocument/ram:TypeCode"},
        {Term::Currency, "BT-5", "cbc:DocumentCurrencyCode",
         CII_SETTLEMENT "ram:InvoiceCurrencyCode"},
        {Term::DueDate, "BT-9", "cbc:DueDate|cac:PaymentMeans/cbc:PaymentDueDate",
         CII_SETTLEMENT "ram:SpecifiedTradePaymentTerms/ram:DueDateDateTime/udt:DateTimeString"},
        {Term::PaymentTerms, "BT-20", "cac:PaymentTerms/cbc:Note",
         CII_SETTLEMENT "ram:SpecifiedTradePaymentTerms/ram:Description"},
        {Term::SellerName, "BT-27", UBL_SELLER "cac:PartyLegalEntity/cbc:RegistrationName",
         CII_SELLER "ram:Name"},
        {Term::SellerTradeName, "BT-28", UBL_SELLER "cac:PartyName/cbc:Name",
         CII_SELLER "ram:SpecifiedLegalOrganization/ram:TradingBusinessName"},
        {Term::SellerVatId, "BT-31",
         UBL_SELLER "cac:PartyTaxScheme[cac:TaxScheme/cbc:ID=VAT]/cbc:CompanyID",
         CII_SELLER "ram:SpecifiedTaxRegistration/ram:ID[@schemeID=VA]"},
        {Term::SellerTaxNumber, "BT-32",
         UBL_SELLER "cac:PartyTaxScheme[cac:TaxScheme/cbc:ID!=VAT]/cbc:CompanyID",
         CII_SELLER "ram:SpecifiedTaxRegistration/ram:ID[@schemeID=FC]"},
        {Term::SellerStreet, "BT-35", UBL_SELLER "cac:PostalAddress/cbc:StreetName",
         CII_SELLER "ram:PostalTradeAddress/ram:LineOne"},
        {Term::SellerCity, "BT-37", UBL_SELLER "cac:PostalAddress/cbc:CityName",
         CII_SELLER "ram:PostalTradeAddress/ram:CityName"},
        {Term::SellerPostcode, "BT-38", UBL_SELLER "cac:PostalAddress/cbc:PostalZone",
         CII_SELLER "ram:PostalTradeAddress/ram:PostcodeCode"},
        {Term::SellerCountry, "BT-40",
         UBL_SELLER "cac:PostalAddress/cac:Country/cbc:IdentificationCode",
         CII_SELLER "ram:PostalTradeAddress/ram:CountryID"},
        {Term::BuyerName, "BT-44", UBL_BUYER "cac:PartyLegalEntity/cbc:RegistrationName",
         CII_BUYER "ram:Name"},
        {Term::BuyerStreet, "BT-50", UBL_BUYER "cac:PostalAddress/cbc:StreetName",
         CII_BUYER "ram:PostalTradeAddress/ram:LineOne"},
        {Term::BuyerCity, "BT-52", UBL_BUYER "cac:PostalAddress/cbc:CityName",
         CII_BUYER "ram:PostalTradeAddress/ram:CityName"},
        {Term::BuyerPostcode, "BT-53", UBL_BUYER "cac:PostalAddress/cbc:PostalZone",
         CII_BUYER "ram:PostalTradeAddress/ram:PostcodeCode"},
        {Term::BuyerCountry, "BT-55",
         UBL_BUYER "cac:PostalAddress/cac:Country/cbc:IdentificationCode",
         CII_BUYER "ram:PostalTradeAddress/ram:CountryID"},
        {Term::PaymentMeans, "BG-16", "cac:PaymentMeans",
         CII_SETTLEMENT "ram:SpecifiedTradeSettlementPaymentMeans"},
        {Term::PaymentCode, "BT-81", "cbc:PaymentMeansCode", "ram:TypeCode"},
        {Term::PaymentIban, "BT-84", "cac:PayeeFinancialAccount/cbc:ID",
         "ram:PayeePartyCreditorFinancialAccount/ram:IBANID"},
        {Term::PaymentHolder, "BT-85", "cac:PayeeFinancialAccount/cbc:Name",
         "ram:PayeePartyCreditorFinancialAccount/ram:AccountName"},
        {Term::PaymentBic, "BT-86",
         "cac:PayeeFinancialAccount/cac:FinancialInstitutionBranch/cbc:ID",
         "ram:PayeeSpecifiedCreditorFinancialInstitution/ram:BICID"},
        {Term::LinesTotal, "BT-106", UBL_TOTAL "cbc:LineExtensionAmount",
         CII_TOTAL "ram:LineTotalAmount"},
        {Term::AllowancesTotal, "BT-107", UBL_TOTAL "cbc:AllowanceTotalAmount",
         CII_TOTAL "ram:AllowanceTotalAmount"},
        {Term::ChargesTotal, "BT-108", UBL_TOTAL "cbc:ChargeTotalAmount",
         CII_TOTAL "ram:ChargeTotalAmount"},
        {Term::TaxBasisTotal, "BT-109", UBL_TOTAL "cbc:TaxExclusiveAmount",
         CII_TOTAL "ram:TaxBasisTotalAmount"},
        {Term::VatTotal, "BT-110", "cac:TaxTotal/cbc:TaxAmount", CII_TOTAL "ram:TaxTotalAmount"},
        {Term::GrossTotal, "BT-112", UBL_TOTAL "cbc:TaxInclusiveAmount",
         CII_TOTAL "ram:GrandTotalAmount"},
        {Term::PrepaidTotal, "BT-113", UBL_TOTAL "cbc:PrepaidAmount",
         CII_TOTAL "ram:TotalPrepaidAmount"},
        {Term::PayableTotal, "BT-115", UBL_TOTAL "cbc:PayableAmount",
         CII_TOTAL "ram:DuePayableAmount"},
        {Term::VatBreakdown, "BG-23", "cac:TaxTotal/cac:TaxSubtotal",
         CII_SETTLEMENT "ram:ApplicableTradeTax"},
        {Term::VatTaxable, "BT-116", "cbc:TaxableAmount", "ram:BasisAmount"},
        {Term::VatAmount, "BT-117", "cbc:TaxAmount", "ram:CalculatedAmount"},
        {Term::VatCategory, "BT-118", "cac:TaxCategory/cbc:ID", "ram:CategoryCode"},
        {Term::VatRate, "BT-119", "cac:TaxCategory/cbc:Percent", "ram:RateApplicablePercent"},
        {Term::Lines, "BG-25", "cac:InvoiceLine|cac:CreditNoteLine",
         "rsm:SupplyChainTradeTransaction/ram:IncludedSupplyChainTradeLineItem"},
        {Term::LineQuantity, "BT-129", "cbc:InvoicedQuantity|cbc:CreditedQuantity",
         "ram:SpecifiedLineTradeDelivery/ram:BilledQuantity"},
        {Term::LineUnit, "BT-130", "cbc:InvoicedQuantity|cbc:CreditedQuantity/@unitCode",
         "ram:SpecifiedLineTradeDelivery/ram:BilledQuantity/@unitCode"},
        {Term::LineNetAmount, "BT-131", "cbc:LineExtensionAmount",
         "ram:SpecifiedLineTradeSettlement/"
         "ram:SpecifiedTradeSettlementLineMonetarySummation/ram:LineTotalAmount"},
        {Term::LineName, "BT-153", "cac:Item/cbc:Name", "ram:SpecifiedTradeProduct/ram:Name"},
    };
    return terms;
}

namespace {

// Every name in the table carries one of these five prefixes; any other prefix yields an empty
// URI.
QString namespaceOf(QStringView prefix) {
    struct Prefix {
        const char* prefix;
        const char* uri;
    };
    static const Prefix prefixes[] = {
        {"cbc", "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"},
        {"cac", "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"},
        {"rsm", "urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100"},
        {"ram",
         "urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100"},
        {"udt", "urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100"},
    };
    for (const Prefix& p : prefixes)
        if (prefix == QLatin1String(p.prefix)) return QString::fromLatin1(p.uri);
    return {};
}

// "a|b" against the element's namespace and local name.
bool nameMatches(const XmlNode& node, QStringView alternatives) {
    // The alternatives belong to a single step, because collect cuts the path at '/' before this
    // split happens.
    for (QStringView name : alternatives.split(QLatin1Char('|'))) {
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        // Everything after the first colon is compared with the local name, and everything before
        // it is turned into the namespace URI that node.ns must equal.
        if (node.name == name.mid(colon + 1) && node.ns == namespaceOf(name.left(colon)))
            return true;
    }
    return false;
}

void collect(const XmlNode& context, QStringView path, std::vector<const XmlNode*>& found);

// Elements are collected depth-first in child order, so this returns the first match in document
// order, or an empty text when nothing matches.
QString firstText(const XmlNode& context, QStringView path) {
    std::vector<const XmlNode*> nodes;
    collect(context, path, nodes);
    return nodes.empty() ? QString() : nodes.front()->text;
}

// "@attr=value", "path=value" or "path!=value"
bool conditionHolds(const XmlNode& node, QStringView condition) {
    // "!=" is checked first because its text also contains "="; the value is everything after the
    // operator.
    const bool negated = condition.contains(u"!=");
    const qsizetype at = condition.indexOf(negated ? u"!=" : u"=");
    const QStringView left = condition.left(at);
    const QStringView value = condition.mid(at + (negated ? 2 : 1));
    // A leading '@' reads an attribute of the node itself. Any other left side is a relative
    // element path, evaluated below the node, and its first text is used.
    const QString actual = left.startsWith(QLatin1Char('@'))
                               ? node.Attribute(left.mid(1).toString())
                               : firstText(node, left);
    // A negated condition also requires the value to be present. For "cac:TaxScheme/cbc:ID!=VAT",
    // a tax scheme with no ID therefore does not count as a non-VAT registration.
    if (negated) return !actual.isEmpty() && actual != value;
    return actual == value;
}

// The elements below `context` along `path` (no attribute step).
void collect(const XmlNode& context, QStringView path, std::vector<const XmlNode*>& found) {
    qsizetype end = 0;
    int brackets = 0;
    // Brackets are counted so that a '/' inside a condition does not end the step. For example,
    // "cac:PartyTaxScheme[cac:TaxScheme/cbc:ID=VAT]/cbc:CompanyID" splits into the step
    // "cac:PartyTaxScheme[…]" and the rest "cbc:CompanyID".
    while (end < path.size() && (brackets > 0 || path[end] != QLatin1Char('/'))) {
        if (path[end] == QLatin1Char('[')) ++brackets;
        if (path[end] == QLatin1Char(']')) --brackets;
        ++end;
    }
    QStringView step = path.left(end);
    const QStringView rest = end < path.size() ? path.mid(end + 1) : QStringView();
    QStringView condition;
    if (const qsizetype open = step.indexOf(QLatin1Char('[')); open >= 0) {
        // The condition runs from after '[' up to the step's last character, which is taken to be
        // the closing ']'.
        condition = step.mid(open + 1, step.size() - open - 2);
        step = step.left(open);
    }
    for (const auto& child : context.children) {
        if (!nameMatches(*child, step)) continue;
        // Only children that match both the name and the condition are followed. On the last step
        // they are recorded; otherwise the walk continues with the rest of the path below each of
        // them.
        if (!condition.isEmpty() && !conditionHolds(*child, condition)) continue;
        if (rest.isEmpty())
            found.push_back(child.get());
        else
            collect(*child, rest, found);
    }
}

// This is a linear search of the table, and the first row with the term wins.
const BusinessTerm& termRow(Term term) {
    for (const BusinessTerm& row : BusinessTerms())
        if (row.term == term) return row;
    return BusinessTerms().front();  // every Term has its row
}

// The result is the raw path for the requested syntax, still possibly ending in an attribute step.
QString pathOf(EInvoiceSyntax syntax, Term term) {
    const BusinessTerm& row = termRow(term);
    return QString::fromLatin1(syntax == EInvoiceSyntax::Ubl ? row.ubl : row.cii);
}

}  // namespace

// All matching elements are returned in document order. This suits the group terms, whose elements
// then serve as contexts for the relative rows.
std::vector<const XmlNode*> TermNodes(const XmlNode& context, EInvoiceSyntax syntax, Term term) {
    std::vector<const XmlNode*> found;
    collect(context, pathOf(syntax, term), found);
    return found;
}

QString TermText(const XmlNode& context, EInvoiceSyntax syntax, Term term) {
    const QString path = pathOf(syntax, term);
    // The last "/@" separates an attribute from the element path. For example,
    // "ram:SpecifiedLineTradeDelivery/ram:BilledQuantity/@unitCode" collects BilledQuantity
    // elements and returns the unitCode attribute of the first one.
    const qsizetype at = path.lastIndexOf(QStringLiteral("/@"));
    if (at < 0) return firstText(context, path);
    std::vector<const XmlNode*> nodes;
    collect(context, QStringView(path).left(at), nodes);
    // If no element is reached, the result is an empty text rather than an attribute lookup.
    return nodes.empty() ? QString() : nodes.front()->Attribute(path.mid(at + 2));
}

}  // namespace kwm
