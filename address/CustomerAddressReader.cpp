/*
 * Builds customer addresses from the parser's start-tag, text and end-tag events.
 * TCustomerAddress::StartElement sorts each tag into head fields, postal addresses, contacts,
 * payment data or a free-text target, and TCustomerAddressList passes events on so that each
 * kundenadr element becomes one new address. Design objects are not split into fields: from their
 * dsnobj start tag to its end tag every event is copied back into XML text, tracked by design_,
 * designTagOpen_ and designDepth_. WriteXML goes the other way and writes each address's own XML
 * inside one kundenadressen element.
 */
#include "address/CustomerAddress.h"
#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"

// Reading the address XML, and the address list of an exchange file.
namespace kwm {

namespace {

// An absent attribute leaves the field as it was, so values set earlier survive; the date, flag
// and number readers below keep the same rule.
void readText(const TXMLAttributes& a, const char* name, QString& field) {
    if (int i = a.IndexOf(name); i >= 0) field = a.Value(i);
}

void readDate(const TXMLAttributes& a, const char* name, TDateTime& field) {
    if (int i = a.IndexOf(name); i >= 0) field = XmlTextToFloat(a.Value(i));
}

void readFlag(const TXMLAttributes& a, const char* name, bool& field) {
    if (int i = a.IndexOf(name); i >= 0) field = XmlTextToBool(a.Value(i));
}

void readInt(const TXMLAttributes& a, const char* name, int& field) {
    if (int i = a.IndexOf(name); i >= 0) field = XmlTextToInt(a.Value(i), field);
}

std::unique_ptr<TCustomerAnschrift> readPostalAddress(const TXMLAttributes& a) {
    auto adr = std::make_unique<TCustomerAnschrift>();
    // Each attribute name is paired with the member it fills, so a new text attribute is one more
    // entry; the flag std is read on its own because it is not text.
    const std::pair<const char*, QString*> texts[] = {
        {"id", &adr->id},       {"name1", &adr->name1}, {"name2", &adr->name2},
        {"name3", &adr->name3}, {"name4", &adr->name4}, {"strasse", &adr->strasse},
        {"land", &adr->land},   {"plz", &adr->plz},     {"ort", &adr->ort},
        {"aart", &adr->aart}};
    for (const auto& [name, field] : texts) readText(a, name, *field);
    readFlag(a, "std", adr->std);
    return adr;
}

std::unique_ptr<TCustomerContactData> readContactData(const TXMLAttributes& a) {
    auto data = std::make_unique<TCustomerContactData>();
    readInt(a, "cdtype", data->cdtype);
    readText(a, "cdname", data->cdname);
    readText(a, "cdvalue", data->cdvalue);
    readText(a, "cdcaract", data->cdcaract);
    return data;
}

std::unique_ptr<TPaymentWay> readPaymentWay(const TXMLAttributes& a) {
    auto way = std::make_unique<TPaymentWay>();
    way->ReadAttributes(a);
    readText(a, "c", way->c);
    return way;
}

// The tag is left without '>' because only the next event decides between '<x a="1">' followed by
// content and the empty form '<x a="1"/>'. Attribute values are escaped; names are written as the
// parser reported them.
QString startTag(const QString& name, const TXMLAttributes& a) {
    QString tag = QLatin1Char('<') + name;
    for (int i = 0; i < a.Count(); ++i)
        tag += QLatin1Char(' ') + a.QualifiedName(i) + QStringLiteral("=\"") +
               XMLEscape(a.Value(i)) + QLatin1Char('"');
    return tag;
}

}  // namespace

void TCustomerAddress::readHead(const TXMLAttributes& a) {
    const std::pair<const char*, QString*> texts[] = {
        {"id", &id},           {"displaytxt", &displaytxt},
        {"addrgrp", &addrgrp}, {"crby", &crby},
        {"chby", &chby},       {"idweiterl", &idweiterl},
        {"wvtxt", &wvtxt},     {"wvuser", &wvuser},
        {"kndverz", &kndverz}, {"sprache", &sprache},
        {"ustidnr", &ustidnr}, {"stnr", &stnr},
        {"ownid", &ownid}};
    for (const auto& [name, field] : texts) readText(a, name, *field);
    readDate(a, "cr", cr);
    readDate(a, "ch", ch);
    readDate(a, "wv", wv);
    // A value outside 0 to 2 is dropped and the earlier setting kept: mwstausw="5" leaves the
    // field unchanged, while mwstausw="1" sets it.
    int mode = mwstausw;
    readInt(a, "mwstausw", mode);
    if (mode >= 0 && mode <= 2) mwstausw = mode;
    readFlag(a, "paragr13b", paragr13b);
    readFlag(a, "paragr14b", paragr14b);
    readFlag(a, "paragr6a", paragr6a);
    readInt(a, "mahntyp", mahntyp);
}

void TCustomerAddress::StartElement(const QString& name, const TXMLAttributes& a) {
    // While a design object is open, every start tag, even adr or kontakt, goes into its XML
    // instead of into fields.
    if (design_) return startDesignPart(name, a);
    // Any new element ends the collecting of free text, so the text of info, at, zinfo, kz or
    // alarm is only what comes before its first child or its end tag.
    textTarget_ = nullptr;
    if (name == QLatin1String("kundenadr")) {
        readHead(a);
    } else if (name == QLatin1String("adr")) {
        anschriften.Add(readPostalAddress(a));
    } else if (name == QLatin1String("info")) {
        textTarget_ = &info;
    } else if (name == QLatin1String("at")) {
        textTarget_ = &at;
    } else if (name == QLatin1String("zinfo")) {
        textTarget_ = &zinfo;
    } else if (name == QLatin1String("kz")) {
        textTarget_ = &kz;
    } else if (name == QLatin1String("alarm")) {
        readFlag(a, "val", alarm);
        textTarget_ = &alarmtext;
    } else if (name == QLatin1String("debitor")) {
        readText(a, "debitornr", debitornr);
        readText(a, "debitorkreditlimit", debitorkreditlimit);
        readText(a, "debitorversicherung", debitorversicherung);
        readText(a, "debitorbonitaet", debitorbonitaet);
    } else if (name == QLatin1String("kreditor")) {
        readText(a, "kreditornr", kreditornr);
        readText(a, "kreditorbearbeiter", kreditorbearbeiter);
    } else if (name == QLatin1String("kontakt")) {
        auto contact = std::make_unique<TCustomerContact>();
        readText(a, "name", contact->name);
        readFlag(a, "std", contact->std);
        kontakte.Add(std::move(contact));
    } else if (name == QLatin1String("kontaktdata")) {
        // Contact data belongs to the contact started last; a kontaktdata before any kontakt is
        // dropped.
        if (!kontakte.IsEmpty()) kontakte[kontakte.Count() - 1].data.Add(readContactData(a));
    } else if (name == QLatin1String("pw")) {
        zahlungswege.Add(readPaymentWay(a));
    } else if (name == QLatin1String("pt")) {
        auto step = std::make_unique<TPaymentTerm>();
        step->ReadAttributes(a);
        zahlungsbedingungen.Add(std::move(step));
    } else if (name == QLatin1String("dsnobj")) {
        // Setting design_ before startDesignPart makes the dsnobj tag the first part of the
        // object's XML and raises designDepth_ to one, so its own end tag brings the depth back to
        // zero and closes the object.
        auto& design = designobjekte.Add(std::make_unique<TCustomerDesignObject>());
        readText(a, "name", design.name);
        readText(a, "type", design.type);
        design_ = &design;
        startDesignPart(name, a);
    }
}

void TCustomerAddress::Characters(QStringView text) {
    if (designCharacters(text)) return;
    if (textTarget_) textTarget_->append(text);
}

void TCustomerAddress::EndElement(const QString& name) {
    if (endDesignPart(name)) return;
    textTarget_ = nullptr;
}

// Design objects are rebuilt from the parser's events: start tags with their
// attributes, escaped text and end tags, an element without content as "<x/>".
void TCustomerAddress::startDesignPart(const QString& name, const TXMLAttributes& a) {
    if (designTagOpen_) design_->xml += QLatin1Char('>');
    design_->xml += startTag(name, a);
    designTagOpen_ = true;
    ++designDepth_;
}

bool TCustomerAddress::designCharacters(QStringView text) {
    if (!design_) return false;
    // Any text, whitespace between tags included, closes the open tag, so such an element gets a
    // separate end tag rather than the '<x/>' form.
    if (designTagOpen_) design_->xml += QLatin1Char('>');
    designTagOpen_ = false;
    design_->xml += XMLEscape(text.toString());
    return true;
}

bool TCustomerAddress::endDesignPart(const QString& name) {
    if (!design_) return false;
    // An end tag directly after its start tag gives the short form: start of b then end of b
    // yields '<b/>'; otherwise '</b>' is appended.
    design_->xml +=
        designTagOpen_ ? QStringLiteral("/>") : QStringLiteral("</") + name + QLatin1Char('>');
    designTagOpen_ = false;
    if (--designDepth_ == 0) design_ = nullptr;
    return true;
}

void TCustomerAddressList::Clear() {
    Addresses.Clear();
    current_ = nullptr;
    depth_ = 0;
}

void TCustomerAddressList::StartElement(const QString& name, const TXMLAttributes& attributes) {
    // Only a kundenadr tag outside an open address starts a new one; elements around it, such as
    // the list's root, are skipped.
    if (!current_ && name == QLatin1String("kundenadr"))
        current_ = &Addresses.Add(std::make_unique<TCustomerAddress>());
    if (!current_) return;
    // depth_ counts the open elements of the current address, its kundenadr tag included, so the
    // address ends with the end tag that returns it to zero; a kundenadr nested inside is passed
    // on instead of starting another.
    ++depth_;
    current_->StartElement(name, attributes);
}

void TCustomerAddressList::Characters(QStringView text) {
    if (current_) current_->Characters(text);
}

void TCustomerAddressList::EndElement(const QString& name) {
    if (!current_) return;
    current_->EndElement(name);
    if (--depth_ == 0) current_ = nullptr;
}

void TCustomerAddressList::WriteXML(bool full) {
    WriteLine(u"<kundenadressen>");
    for (const auto& address : Addresses) {
        // Example: for a document that begins with its declaration line and CR LF, writing starts
        // at the '<' right after that CR LF.
        const QString document = address->GetXML(full);
        // each address without its own byte-order mark and declaration line
        Write(QStringView(document).mid(document.indexOf(QLatin1String("\r\n")) + 2));
    }
    WriteLine(u"</kundenadressen>");
}

}  // namespace kwm
