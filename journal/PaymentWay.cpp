/*
 * Describes payment ways. TPaymentWayTypeHelper maps kinds 1 to 10 to translated names.
 * TPaymentWay builds a display line and an XML element from its bank fields and reads them back.
 * The list turns its ways into display strings or finds the first way of given kinds.
 */
#include "journal/PaymentWay.h"

#include <algorithm>

#include "core/Formats.h"
#include "core/Translate.h"
#include "core/XmlCoreObject.h"
#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"

namespace kwm {

QString TPaymentWayTypeHelper::KindName(int kind, const QString& defaultText) {
    static const char* const names[] = {
        "Bar",       "Scheck",      "Ueberweisung", "Europaueberweisung", "Lastschrift", "Vorkasse",
        "Nachnahme", "Kreditkarte", "PayPal",       "Onlinezahlung"};
    // Kind 0 and anything outside 1..10 give defaultText. Kind k uses names[k - 1], so kind 3 is
    // translated from "Ueberweisung".
    if (kind < 1 || kind > 10) return defaultText;
    return Tr(names[kind - 1]);
}

QString TPaymentWay::DisplayText() const {
    if (kind == 0) return {};
    QString text = TPaymentWayTypeHelper::KindName(kind, QString());
    if (!comment.isEmpty()) text += QLatin1Char(' ') + comment;
    if (!iban.isEmpty())
        text += QLatin1Char(' ') + Tr("IBAN") + QStringLiteral(": ") + iban + QLatin1Char(' ');
    if (!institute.isEmpty()) text += QStringLiteral(" (") + institute + QStringLiteral(") ");
    // trimmed drops the leading blank left by an empty kind name and the trailing blank added
    // after the IBAN or the institute.
    return text.trimmed();
}

QString TPaymentWay::XMLLine(const QString& indent) const {
    return FormatText(
        indent + QStringLiteral("<pw payway=\"%d\" comm=\"%s\" inst=\"%s\" bcode=\"%s\" "
                                "acc=\"%s\" iban=\"%s\" bic=\"%s\"/>"),
        {QString::number(kind), XMLEscape(comment), XMLEscape(institute), XMLEscape(bankCode),
         XMLEscape(account), XMLEscape(iban), XMLEscape(bic)});
}

void TPaymentWay::ReadAttributes(const TXMLAttributes& a) {
    auto read = [&](const char* name, QString& field) {
        if (int i = a.IndexOf(name); i >= 0) field = a.Value(i);
    };
    // Each attribute is read only when present; absent ones keep the current value.
    if (int i = a.IndexOf("payway"); i >= 0)
        kind = static_cast<std::uint8_t>(XmlTextToInt(a.Value(i)));
    read("comm", comment);
    read("inst", institute);
    read("bcode", bankCode);
    read("acc", account);
    read("iban", iban);
    read("bic", bic);
}

void TPaymentWayObjectList::FillStrings(QStringList& texts) const {
    // Adds one entry per way, including an empty one for kind 0, so positions in texts match the
    // list indices.
    for (const auto& way : *this) texts << way->DisplayText();
}

const TPaymentWay* TPaymentWayObjectList::FirstOfKinds(
    std::initializer_list<std::uint8_t> kinds) const {
    // The list order decides which way is found, not the order of kinds.
    for (const auto& way : *this)
        if (std::find(kinds.begin(), kinds.end(), way->kind) != kinds.end()) return way.get();
    return nullptr;
}

}  // namespace kwm
