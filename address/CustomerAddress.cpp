/*
 * Writes a TCustomerAddress as the kundenadr XML element. headAttributes builds the start tag's
 * attributes, WriteXML emits the postal addresses and element groups, and writeContacts and
 * writePaymentWays add their lists. The full form adds the table's column values and the at and kz
 * elements. Clear resets both the data and the reading state used by the element handlers.
 */
#include "address/CustomerAddress.h"

#include <QRegularExpression>

#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"

namespace kwm {

namespace {

// ` name="escaped value"`, or nothing for an empty value.
QString optional(const char* name, const QString& value) {
    // optional("ort", "Bonn") gives ' ort="Bonn"' with the value passed through XMLEscape. An
    // empty value yields nothing, so the attribute is left out.
    if (value.isEmpty()) return {};
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + XMLEscape(value) +
           QLatin1Char('"');
}

// A zero date maps to an empty text, which optional then leaves out.
QString dateText(TDateTime value) { return value != 0 ? FloatToText(value) : QString(); }

}  // namespace

TCustomerAddress::TCustomerAddress() { Clear(); }

void TCustomerAddress::Clear() {
    id.clear();
    displaytxt.clear();
    addrgrp.clear();
    crby.clear();
    chby.clear();
    idweiterl.clear();
    wvtxt.clear();
    wvuser.clear();
    cr = ch = wv = 0;
    kz.clear();
    kndverz.clear();
    sprache.clear();
    ustidnr.clear();
    stnr.clear();
    ownid.clear();
    mwstausw = 0;
    paragr13b = paragr14b = paragr6a = false;
    mahntyp = 0;
    info.clear();
    at.clear();
    zinfo.clear();
    debitornr.clear();
    debitorkreditlimit.clear();
    debitorversicherung.clear();
    debitorbonitaet.clear();
    kreditornr.clear();
    kreditorbearbeiter.clear();
    alarm = false;
    alarmtext.clear();
    anschriften.Clear();
    kontakte.Clear();
    zahlungswege.Clear();
    zahlungsbedingungen.Clear();
    designobjekte.Clear();
    // The parse state is reset too, so a Clear between two reads leaves no element or design
    // object open from the first.
    textTarget_ = nullptr;
    design_ = nullptr;
    designDepth_ = 0;
    designTagOpen_ = false;
}

QStringList TCustomerAddress::Flags() const {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Any of CRLF, CR or LF ends a line. Trailing empty lines are dropped while inner ones stay:
    // "A", CRLF, "B", LF, LF gives A and B, and an empty kz gives an empty list.
    QStringList lines = kz.split(lineBreak);
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString TCustomerAddress::headAttributes(bool full) const {
    QString a;
    if (full) {
        // the display text is a column, too; it goes along so that an address
        // handed over in an exchange file can be shown
        a += optional("id", id) + optional("displaytxt", displaytxt) +
             optional("cr", dateText(cr)) + optional("crby", crby) + optional("ch", dateText(ch)) +
             optional("chby", chby) + optional("idweiterl", idweiterl);
        // wv, wvtxt and wvuser are written in the full form even when empty, unlike the optional
        // attributes around them.
        a += FormatText(QStringLiteral(" wv=\"%s\" wvtxt=\"%s\" wvuser=\"%s\""),
                        {dateText(wv), XMLEscape(wvtxt), XMLEscape(wvuser)});
        a += optional("addrgrp", addrgrp);
    }
    a += optional("kndverz", kndverz) + optional("sprache", sprache) +
         optional("ustidnr", ustidnr) + optional("stnr", stnr);
    // Numbers are written only when nonzero and the three flags only when true, so default values
    // leave no attribute.
    if (mwstausw != 0) a += optional("mwstausw", QString::number(mwstausw));
    if (paragr13b) a += optional("paragr13b", XmlBoolText(true));
    if (paragr14b) a += optional("paragr14b", XmlBoolText(true));
    if (paragr6a) a += optional("paragr6a", XmlBoolText(true));
    if (mahntyp != 0) a += optional("mahntyp", QString::number(mahntyp));
    return a + optional("ownid", ownid);
}

void TCustomerAddress::WriteXML(bool full) {
    WriteLine(QString(QStringLiteral("<kundenadr") + headAttributes(full) + QLatin1Char('>')));
    for (const auto& adr : anschriften)
        WriteLine(QString(QStringLiteral("  <adr") + optional("id", adr->id) +
                          optional("name1", adr->name1) + optional("name2", adr->name2) +
                          optional("name3", adr->name3) + optional("name4", adr->name4) +
                          optional("strasse", adr->strasse) + optional("land", adr->land) +
                          optional("plz", adr->plz) + optional("ort", adr->ort) +
                          FormatText(QStringLiteral(" std=\"%s\" aart=\"%s\" />"),
                                     {XmlBoolText(adr->std), XMLEscape(adr->aart)})));
    if (!info.isEmpty()) WriteLineFmt(QStringLiteral("<info>%s</info>"), {XMLEscape(info)});
    if (full && !at.isEmpty()) WriteLineFmt(QStringLiteral("<at>%s</at>"), {XMLEscape(at)});
    // The debitor and kreditor elements are written only when at least one of their attributes is
    // non-empty. alarm and zinfo below are always written.
    const QString debitor = optional("debitornr", debitornr) +
                            optional("debitorkreditlimit", debitorkreditlimit) +
                            optional("debitorversicherung", debitorversicherung) +
                            optional("debitorbonitaet", debitorbonitaet);
    if (!debitor.isEmpty())
        WriteLine(QString(QStringLiteral("<debitor") + debitor + QStringLiteral(" />")));
    const QString kreditor =
        optional("kreditornr", kreditornr) + optional("kreditorbearbeiter", kreditorbearbeiter);
    if (!kreditor.isEmpty())
        WriteLine(QString(QStringLiteral("<kreditor") + kreditor + QStringLiteral(" />")));
    WriteLineFmt(QStringLiteral("<alarm val=\"%s\">%s</alarm>"),
                 {XmlBoolText(alarm), XMLEscape(alarmtext)});
    WriteLineFmt(QStringLiteral("<zinfo>%s</zinfo>"), {XMLEscape(zinfo)});
    writeContacts();
    writePaymentWays();
    if (!zahlungsbedingungen.IsEmpty()) Write(zahlungsbedingungen.ToXML(QString()));
    // Design objects are written back as the raw element text they were read with.
    for (const auto& design : designobjekte) WriteLine(design->xml);
    // kz is written trimmed and only in the full form.
    if (full && !kz.trimmed().isEmpty())
        WriteLineFmt(QStringLiteral("<kz>%s</kz>"), {XMLEscape(kz.trimmed())});
    WriteLine(u"</kundenadr>");
}

void TCustomerAddress::writeContacts() {
    // An empty list writes no kontakte element at all. Each contact's data entries are written
    // self-closed inside its kontakt element.
    if (kontakte.IsEmpty()) return;
    WriteLine(u"<kontakte>");
    for (const auto& contact : kontakte) {
        WriteLineFmt(QStringLiteral("<kontakt name=\"%s\" std=\"%s\">"),
                     {XMLEscape(contact->name), XmlBoolText(contact->std)});
        for (const auto& data : contact->data)
            WriteLineFmt(QStringLiteral("<kontaktdata cdtype=\"%d\" cdname=\"%s\" cdvalue=\"%s\" "
                                        "cdcaract=\"%s\"/>"),
                         {QString::number(data->cdtype), XMLEscape(data->cdname),
                          XMLEscape(data->cdvalue), XMLEscape(data->cdcaract)});
        WriteLine(u"</kontakt>");
    }
    WriteLine(u"</kontakte>");
}

void TCustomerAddress::writePaymentWays() {
    // Payment ways follow the same pattern: nothing for an empty list, otherwise one pw element
    // per way with all eight attributes, empty ones included.
    if (zahlungswege.IsEmpty()) return;
    WriteLine(u"<pwl>");
    for (const auto& way : zahlungswege)
        WriteLineFmt(QStringLiteral("<pw payway=\"%d\" comm=\"%s\" inst=\"%s\" bcode=\"%s\" "
                                    "acc=\"%s\" c=\"%s\" iban=\"%s\" bic=\"%s\"/>"),
                     {QString::number(way->kind), XMLEscape(way->comment),
                      XMLEscape(way->institute), XMLEscape(way->bankCode), XMLEscape(way->account),
                      XMLEscape(way->c), XMLEscape(way->iban), XMLEscape(way->bic)});
    WriteLine(u"</pwl>");
}

}  // namespace kwm
