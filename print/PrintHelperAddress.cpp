/*
 * Maps numeric print-variable ids to the values of one customer address, fills the named "$...$"
 * variables and builds the postal address as text. GetValue tries the plain fields first, then the
 * alarm flag, and then the three row lists: postal addresses, contacts and payment ways. Their ids
 * are read at the 1-based request.row. A row outside its list sets psNoValue and still counts as
 * answered. The helpers keep no state and only read the address.
 */
#include "print/PrintHelperAddress.h"

#include <QStringList>

#include "address/CustomerAddress.h"
#include "core/Formats.h"
#include "core/Translate.h"
#include "print/PrintVariables.h"

namespace kwm {

namespace {

// Kinds of contact data as the address program stores them.
enum ContactDataKind { cdTelephone = 1, cdFax = 2, cdEmail = 3 };

// Walks the contacts in order and each contact's data in order, so the first non-empty value of
// the kind wins; an entry of the right kind with an empty value is skipped, and the result is an
// empty string when nothing matches.
QString firstContactValue(const TCustomerAddress& a, int kind) {
    for (const auto& contact : a.kontakte)
        for (const auto& data : contact->data)
            if (data->cdtype == kind && !data->cdvalue.isEmpty()) return data->cdvalue;
    return {};
}

// The first entry flagged std wins even when several are flagged; without any flag the first entry
// is used, and nullptr comes back only for an empty list.
const TCustomerAnschrift* postalAddress(const TCustomerAddress& a) {
    for (const auto& postal : a.anschriften)
        if (postal->std) return postal.get();
    return a.anschriften.IsEmpty() ? nullptr : &a.anschriften[0];
}

// Blank name lines and a blank street are dropped and kept parts are trimmed; postcode and town
// are joined by a space and trimmed again, so plz " 12345 " with an empty ort gives "12345", and
// both empty add no line at all.
QStringList postalParts(const TCustomerAddress& a) {
    const TCustomerAnschrift* p = postalAddress(a);
    if (!p) return {};
    QStringList parts;
    for (const QString* part : {&p->name1, &p->name2, &p->name3, &p->name4, &p->strasse})
        if (!part->trimmed().isEmpty()) parts << part->trimmed();
    const QString town = (p->plz.trimmed() + QLatin1Char(' ') + p->ort.trimmed()).trimmed();
    if (!town.isEmpty()) parts << town;
    return parts;
}

// Indexes the list by the stored number and translates the chosen text at run time, while
// QT_TR_NOOP only marks the literals; with three texts, 2 picks the third and 3 or -1 give an
// empty string instead of reading past the list.
QString choice(int value, const std::initializer_list<const char*>& texts) {
    if (value < 0 || value >= static_cast<int>(texts.size())) return {};
    return Tr(texts.begin()[value]);
}

// Unknown ids return false and leave text untouched, so GetValue can go on to the boolean and list
// ids; 1016 is missing here because it is answered as a boolean.
bool fieldText(int id, const TCustomerAddress& a, QString& text) {
    switch (id) {
        case 1000:
            text = a.id;
            return true;
        case 1001:
            text = a.addrgrp;
            return true;
        case 1002:
            text = a.displaytxt;
            return true;
        case 1003:
            text = FormatDateTime(a.cr);
            return true;
        case 1004:
            text = FormatDateTime(a.ch);
            return true;
        case 1005:
            text = a.crby;
            return true;
        case 1006:
            text = a.chby;
            return true;
        case 1007:
            // 1007 and 1008 give the same flags, one per print line or comma-separated on one
            // line.
            text = JoinPrintLines(a.Flags());
            return true;
        case 1008:
            text = a.Flags().join(QLatin1Char(','));
            return true;
        case 1009:
            text = a.sprache;
            return true;
        case 1010:
            text = a.kndverz;
            return true;
        case 1011:
            text = a.ustidnr;
            return true;
        case 1012:
            text = a.stnr;
            return true;
        case 1013:
            text = choice(a.mwstausw, {QT_TR_NOOP("zuzuegl. MwSt."), QT_TR_NOOP("incl. MwSt."),
                                       QT_TR_NOOP("Steuerfrei")});
            return true;
        case 1014:
            text = a.at;
            return true;
        case 1015:
            text = choice(a.mahntyp, {QT_TR_NOOP("Automatisch"), QT_TR_NOOP("Manuell"),
                                      QT_TR_NOOP("Nicht mahnen")});
            return true;
        case 1017:
            text = a.alarmtext;
            return true;
        case 1018:
            text = a.info;
            return true;
        case 1019:
            text = a.debitornr;
            return true;
        case 1020:
            text = a.debitorkreditlimit;
            return true;
        case 1021:
            text = a.debitorversicherung;
            return true;
        case 1022:
            text = a.debitorbonitaet;
            return true;
        case 1023:
            text = a.kreditornr;
            return true;
        case 1024:
            text = a.wvtxt;
            return true;
        case 1025:
            text = a.kreditorbearbeiter;
            return true;
        case 1026:
            text = a.ownid;
            return true;
        case 1027:
            text = a.zinfo;
            return true;
        case 1028:
            text = TPrintHelperAddress::PostalLong(a);
            return true;
        default:
            return false;
    }
}

// Rows are 1-based: with 2 entries, row 0 or 3 sets psNoValue and returns true, telling the caller
// the id was recognised but has no value for that row.
bool rowOutside(TPrintRequest& request, int count) {
    if (request.row >= 1 && request.row <= count) return false;
    request.status = psNoValue;
    return true;
}

bool postalRow(TPrintRequest& request, const TCustomerAddress& a) {
    // The id range is checked before the row, so ids of other lists fall through with false and
    // keep their status.
    if (request.id < 1100 || request.id > 1110) return false;
    if (rowOutside(request, a.anschriften.Count())) return true;
    const TCustomerAnschrift& p = a.anschriften[request.row - 1];
    // 1109 has to be answered before the table because its slot there is nullptr.
    if (request.id == 1109) {
        request.value.SetBoolean(p.std);
        return true;
    }
    const QString* texts[] = {&p.id,   &p.name1, &p.name2, &p.name3, &p.name4, &p.strasse,
                              &p.land, &p.plz,   &p.ort,   nullptr,  &p.aart};
    // The index is id - 1100, so 1100 gives id, 1107 plz, 1108 ort and 1110 aart.
    request.value.SetText(*texts[request.id - 1100]);
    return true;
}

// Each data entry gives one line, "name: value" or the bare value when the name is blank, so an
// entry with an empty value still adds a line.
QString contactDataText(const TCustomerContact& contact) {
    QStringList lines;
    for (const auto& data : contact.data) {
        const QString name = data->cdname.trimmed();
        lines << (name.isEmpty() ? data->cdvalue : name + QStringLiteral(": ") + data->cdvalue);
    }
    return JoinPrintLines(lines);
}

bool contactRow(TPrintRequest& request, const TCustomerAddress& a) {
    if (request.id < 1200 || request.id > 1202) return false;
    if (rowOutside(request, a.kontakte.Count())) return true;
    const TCustomerContact& c = a.kontakte[request.row - 1];
    if (request.id == 1201)
        request.value.SetBoolean(c.std);
    else
        request.value.SetText(request.id == 1200 ? c.name : contactDataText(c));
    return true;
}

bool paymentWayRow(TPrintRequest& request, const TCustomerAddress& a) {
    if (request.id < 1300 || request.id > 1306) return false;
    if (rowOutside(request, a.zahlungswege.Count())) return true;
    const TPaymentWay& w = a.zahlungswege[request.row - 1];
    // The index is id - 1300; a kind without a name falls back to the translated fallback text.
    const QString texts[] = {TPaymentWayTypeHelper::KindName(w.kind, Tr("Unbekannt")),
                             w.comment,
                             w.institute,
                             w.bankCode,
                             w.account,
                             w.iban,
                             w.bic};
    request.value.SetText(texts[request.id - 1300]);
    return true;
}

}  // namespace

bool TPrintHelperAddress::GetValue(TPrintRequest& request, const TCustomerAddress& address) {
    QString text;
    // Text fields come first, then the boolean 1016, then the list helpers.
    if (fieldText(request.id, address, text)) {
        request.value.SetText(text);
        return true;
    }
    if (request.id == 1016) {
        request.value.SetBoolean(address.alarm);
        return true;
    }
    // Each list helper returns false only for ids outside its own range, so at most one of them
    // answers, and false from all three means the id is not an address variable.
    return postalRow(request, address) || contactRow(request, address) ||
           paymentWayRow(request, address);
}

void TPrintHelperAddress::SetVariables(TPrintVariables& variables, const TCustomerAddress& a) {
    // All values are computed before the loop; the three firstContactValue calls each scan the
    // contacts again.
    const std::pair<const char*, QString> named[] = {
        {QT_TR_NOOP("$KundenNummer$"), a.id},
        {QT_TR_NOOP("$Adressgruppe$"), a.addrgrp},
        {QT_TR_NOOP("$ErsteFaxNr$"), firstContactValue(a, cdFax)},
        {QT_TR_NOOP("$ErsteTelNr$"), firstContactValue(a, cdTelephone)},
        {QT_TR_NOOP("$ErsteEMail$"), firstContactValue(a, cdEmail)},
        {QT_TR_NOOP("$UmsatzsteuerID$"), a.ustidnr},
        {QT_TR_NOOP("$SteuerNr$"), a.stnr},
        {QT_TR_NOOP("$Informationen$"), a.info},
        {QT_TR_NOOP("$Debitor$"), a.debitornr},
        {QT_TR_NOOP("$DebitorKreditLimit$"), a.debitorkreditlimit},
        {QT_TR_NOOP("$DebitorVersicherung$"), a.debitorversicherung},
        {QT_TR_NOOP("$DebitorBonitaet$"), a.debitorbonitaet},
        {QT_TR_NOOP("$Kreditor$"), a.kreditornr},
        {QT_TR_NOOP("$EigeneKundenNummer$"), a.ownid},
        {QT_TR_NOOP("$KreditorBearbeiter$"), a.kreditorbearbeiter}};
    // The name is translated when it is stored, so the key under which a value lands depends on
    // the current language.
    for (const auto& [name, value] : named) variables.Set(Tr(name), value);
}

QString TPrintHelperAddress::PostalLong(const TCustomerAddress& address) {
    // For the parts "A", "Main St 1" and "12345 Town" this gives three print lines; an address
    // without postal entries gives an empty string.
    return JoinPrintLines(postalParts(address));
}

QString TPrintHelperAddress::PostalShort(const TCustomerAddress& address) {
    // The same parts as PostalLong give "A, Main St 1, 12345 Town".
    return postalParts(address).join(QStringLiteral(", "));
}

}  // namespace kwm
