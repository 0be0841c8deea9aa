/*
 * Reads and writes the journal settings as XML. For a list element, StartElement empties the
 * shared text buffer, Characters collects the text and EndElement splits it into lines for the
 * member that listOf names. The supplier criteria and the nkn flag come from attributes instead.
 * SupplierAccepted checks an address against praefix and addrgrp.
 */
#include "journal/JournalConfig.h"

#include "core/Formats.h"
#include "core/Translate.h"
#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"
#include "journal/JournalDBText.h"

namespace kwm {

TERechnungsJConfig::TERechnungsJConfig() { Clear(); }

// Null for any element that is not a list, which makes Characters and EndElement ignore it.
QStringList* TERechnungsJConfig::listOf(const QString& element) {
    const std::pair<const char*, QStringList*> lists[] = {
        {"kz", &kz},         {"kostenart", &kostenart},   {"gegenkonto", &gegenkonto},
        {"status", &status}, {"belegarten", &belegarten}, {"nk", &nk}};
    for (const auto& [name, list] : lists)
        if (element == QLatin1String(name)) return list;
    return nullptr;
}

void TERechnungsJConfig::StartElement(const QString& name, const TXMLAttributes& attributes) {
    // Kept so Characters knows which element the text belongs to. EndElement clears it, so text
    // after a closing tag is never collected.
    CurrentElement = name;
    const auto value = [&](const char* attribute) {
        return attributes.Value(attributes.IndexOf(attribute));
    };
    if (listOf(name)) {
        // Reset for each list element, so one list's text never carries into the next.
        ValueBuffer.Seek(0, TSeekOrigin::soBeginning);
        ValueBuffer.SetSize(0);
    } else if (name == QLatin1String("suppliercfg")) {
        praefix = value("praefix");
        addrgrp = value("addrgrp");
    } else if (name == QLatin1String("nkn")) {
        nkn = XmlTextToBool(value("val"));
    }
}

void TERechnungsJConfig::Characters(QStringView text) {
    if (listOf(CurrentElement)) ValueBuffer.WriteWideString(text);
}

void TERechnungsJConfig::EndElement(const QString& name) {
    // The whole list is replaced by the collected lines, not appended to.
    if (QStringList* list = listOf(name)) *list = TextLines(ValueBuffer.DataString());
    CurrentElement.clear();
}

void TERechnungsJConfig::Clear() {
    for (QStringList* list : {&kz, &kostenart, &gegenkonto, &status, &belegarten, &nk})
        list->clear();
    nkn = false;
    praefix.clear();
    addrgrp.clear();
}

void TERechnungsJConfig::WriteXML(bool) {
    const auto listLine = [this](const char* name, const QStringList& list) {
        WriteLineFmt(QStringLiteral("  <%s>%s</%s>"),
                     {QLatin1String(name), XMLEscape(LinesText(list)), QLatin1String(name)});
    };
    WriteLine(u"<erechnungsjconfig>");
    listLine("kz", kz);
    listLine("kostenart", kostenart);
    listLine("gegenkonto", gegenkonto);
    WriteLineFmt(QStringLiteral("  <nkn val=\"%s\"/>"),
                 {nkn ? QStringLiteral("True") : QStringLiteral("False")});
    listLine("status", status);
    listLine("belegarten", belegarten);
    listLine("nk", nk);
    WriteLineFmt(QStringLiteral("  <suppliercfg praefix=\"%s\" addrgrp =\"%s\"/>"),
                 {XMLEscape(praefix), XMLEscape(addrgrp)});
    WriteLine(u"</erechnungsjconfig>");
}

bool TERechnungsJConfig::SupplierAccepted(const QString& addressNumber, const QString& addressGroup,
                                          QString& message) const {
    // An empty praefix or addrgrp accepts every address. For example, praefix "7" accepts "7001"
    // but not "17".
    const bool prefixOk = praefix.isEmpty() || addressNumber.startsWith(praefix);
    const bool groupOk = addrgrp.isEmpty() || addressGroup == addrgrp;
    if (prefixOk && groupOk) return true;
    // message is set only on refusal; on acceptance it keeps what it held.
    message = FormatText(Tr("Die Adresse \"%s\" entspricht nicht den Auswahlkriterien eines "
                            "Lieferanten (Nummernkreis \"%s\", Adressgruppe \"%s\")."),
                         {addressNumber, praefix, addrgrp});
    return false;
}

}  // namespace kwm
