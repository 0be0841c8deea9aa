/*
 * Holds one incoming-invoice journal entry and reads and writes it as XML. Writing builds lines
 * through WriteLine and WriteLineFmt; dbDataAttributes packs the scalar fields into one dbdata
 * element and leaves out empty or zero values. Reading is driven by events: StartElement either
 * copies attributes at once or points textTarget_ at the field that Characters then fills. Text
 * for kz is gathered in ValueBuffer and split into lines in EndElement. Clear resets every field,
 * the parse pointers included.
 */
#include "journal/InvoiceItem.h"

#include "core/XmlEscape.h"
#include "core/XmlNumbers.h"
#include "journal/JournalDBText.h"

namespace kwm {

namespace {

// Joins the kz lines with CR LF, and one more CR LF follows the last line.
const QString kLineEnd = QStringLiteral("\r\n");

// Values must arrive already escaped; only the leading blank, the name and the quotes are added
// here.
QString attribute(const char* name, const QString& value) {
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value +
           QLatin1Char('"');
}

}  // namespace

// The constructor calls Clear, so defaults such as terminref -1 are set in one place.
TERechnungsjournalItem::TERechnungsjournalItem() { Clear(); }

void TERechnungsjournalItem::StampCreation(const QString& user) {
    // Creation sets both stamps to the same moment and the same user.
    angelegt = geaendert = Now();
    angelegtvon = geaendertvon = user;
}

void TERechnungsjournalItem::StampChange(const QString& user) {
    geaendert = Now();
    geaendertvon = user;
}

// Derived from the bookings on each call, independently of the stored rgoffen field.
Currency TERechnungsjournalItem::OpenAmount() const { return rgbrutto - zahlungen.SumTotal(); }

Currency TERechnungsjournalItem::NetAmount() const { return rgbrutto - mwstbetraege.SumVAT(); }

void TERechnungsjournalItem::Clear() {
    rnr.clear();
    storedRevision.clear();
    // Zero marks an unset date; dbDataAttributes leaves zero dates out.
    rdatum = vdatum = rfaellig = angelegt = geaendert = rerfasst = fibuexpdate = 0;
    at.clear();
    angelegtvon.clear();
    geaendertvon.clear();
    rgstatus.clear();
    rgnetto = rgbrutto = rgoffen = Currency();
    mwstbetraege.Clear();
    roundcurr = false;
    waehrk.clear();
    kz.clear();
    rgreferenzen.Clear();
    zahlungen.Clear();
    zahlungsbedingungen.Clear();
    info.clear();
    fibuexp = false;
    fibuexpby.clear();
    gkonto.clear();
    konto.clear();
    belegart.clear();
    fremdbelegnr.clear();
    kostenart.clear();
    zahlungsweg.Clear();
    // -1 marks an unset terminref; only values above -1 are written.
    terminref = -1;
    lieferer = TDoubleString();
    // Resets the parse pointers so that none still points into the lists cleared above.
    textTarget_ = nullptr;
    currentReference_ = nullptr;
}

void TERechnungsjournalItem::WriteXML(bool full) { WriteItemXML(full, QString()); }

// Without full, only roundcurr, the payment terms, info and the lists are written; dbdata, the
// text fields, lieferer and the fibu data are left out.
void TERechnungsjournalItem::WriteItemXML(bool full, const QString& indent) {
    const QString inner = indent + QStringLiteral("  ");
    WriteLine(QString(indent + QStringLiteral("<erechnungsjournalitem>")));
    if (full) writeFullFormLines(indent);
    if (roundcurr) WriteLine(QString(inner + QStringLiteral("<roundcurr val=\"-1\"/>")));
    if (!zahlungsbedingungen.IsEmpty()) Write(zahlungsbedingungen.ToXML(indent));
    if (!info.isEmpty())
        WriteLine(QString(inner + QStringLiteral("<info>") + XMLEscape(info) +
                          QStringLiteral("</info>")));
    writeListLines(indent);
    WriteLine(QString(indent + QStringLiteral("</erechnungsjournalitem>")));
}

QString TERechnungsjournalItem::dbDataAttributes() const {
    QString a;
    if (!rnr.isEmpty()) a += attribute("rnr", XMLEscape(rnr));
    // Dates and amounts equal to zero are omitted, so a true zero amount is not written and reads
    // back as the zero that Clear leaves.
    const std::pair<const char*, TDateTime> dates[] = {
        {"rdatum", rdatum}, {"vdatum", vdatum}, {"rfaellig", rfaellig}, {"rerfasst", rerfasst}};
    for (const auto& [name, date] : dates)
        if (date != 0) a += attribute(name, FloatToText(date));
    const std::pair<const char*, Currency> amounts[] = {
        {"rgnetto", rgnetto}, {"rgbrutto", rgbrutto}, {"rgoffen", rgoffen}};
    for (const auto& [name, amount] : amounts)
        if (!amount.isZero()) a += attribute(name, CurrencyToText(amount));
    if (!waehrk.isEmpty()) a += attribute("waehrk", XMLEscape(waehrk));
    if (terminref > -1) a += attribute("terminref", QString::number(terminref));
    if (angelegt != 0) a += attribute("angelegt", FloatToText(angelegt));
    if (!angelegtvon.isEmpty()) a += attribute("angelegtvon", XMLEscape(angelegtvon));
    if (geaendert != 0) a += attribute("geaendert", FloatToText(geaendert));
    if (!geaendertvon.isEmpty()) a += attribute("geaendertvon", XMLEscape(geaendertvon));
    if (!rgstatus.isEmpty()) a += attribute("rgstatus", XMLEscape(rgstatus));
    return a;
}

void TERechnungsjournalItem::writeFullFormLines(const QString& indent) {
    const QString inner = indent + QStringLiteral("  ");
    if (const QString a = dbDataAttributes(); !a.isEmpty())
        WriteLine(QString(inner + QStringLiteral("<dbdata") + a + QStringLiteral("/>")));
    const std::pair<const char*, const QString*> texts[] = {{"at", &at},
                                                            {"kostenart", &kostenart},
                                                            {"belegart", &belegart},
                                                            {"fremdbelegnr", &fremdbelegnr}};
    for (const auto& [name, text] : texts)
        if (!text->isEmpty())
            WriteLineFmt(inner + QStringLiteral("<%s>%s</%s>"),
                         {QLatin1String(name), XMLEscape(*text), QLatin1String(name)});
    if (!lieferer.Key.isEmpty())
        WriteLineFmt(inner + QStringLiteral("<lieferer key=\"%s\" val=\"%s\" />"),
                     {XMLEscape(lieferer.Key), XMLEscape(lieferer.Value)});
    // fibu is always written, even when both accounts are empty, unlike the elements around it.
    WriteLineFmt(inner + QStringLiteral("<fibu gkonto=\"%s\" konto=\"%s\" />"),
                 {XMLEscape(gkonto), XMLEscape(konto)});
    // fibuexp is written only when true; when it is absent, reading leaves the false set by Clear.
    if (fibuexp)
        WriteLineFmt(inner + QStringLiteral("<fibuexp exp=\"%s\" date=\"%s\" by=\"%s\"/>"),
                     {XmlBoolText(fibuexp), FloatToText(fibuexpdate), XMLEscape(fibuexpby)});
    // kz is indented two blanks deeper than its siblings; its lines are joined and CR
    // LF-terminated before escaping, and TextLines splits them again on reading.
    if (!kz.isEmpty())
        WriteLineFmt(inner + QStringLiteral("  <kz>%s</kz>"),
                     {XMLEscape(kz.join(kLineEnd) + kLineEnd)});
}

void TERechnungsjournalItem::writeListLines(const QString& indent) {
    const QString inner = indent + QStringLiteral("  ");
    const QString row = indent + QStringLiteral("    ");
    if (!mwstbetraege.IsEmpty()) {
        WriteLine(QString(inner + QStringLiteral("<mwstbetragl>")));
        for (const auto& vat : mwstbetraege) WriteLine(vat->XMLLine(row));
        WriteLine(QString(inner + QStringLiteral("</mwstbetragl>")));
    }
    if (!zahlungen.IsEmpty()) {
        WriteLine(QString(inner + QStringLiteral("<zbuchungl>")));
        for (const auto& booking : zahlungen) WriteLine(booking->XMLLine(row));
        WriteLine(QString(inner + QStringLiteral("</zbuchungl>")));
    }
    if (!rgreferenzen.IsEmpty()) {
        WriteLine(QString(inner + QStringLiteral("<rgrefl>")));
        for (const auto& reference : rgreferenzen)
            WriteLineFmt(row + QStringLiteral("<rgref key=\"%s\">%s</rgref>"),
                         {XMLEscape(reference->Key), XMLEscape(reference->Value)});
        WriteLine(QString(inner + QStringLiteral("</rgrefl>")));
    }
    // A zahlungsweg with kind 0 is not written.
    if (zahlungsweg.kind != 0) WriteLine(zahlungsweg.XMLLine(inner));
}

void TERechnungsjournalItem::readDbData(const TXMLAttributes& a) {
    // An attribute missing from dbdata leaves its field unchanged.
    auto text = [&](const char* name, QString& field) {
        if (int i = a.IndexOf(name); i >= 0) field = a.Value(i);
    };
    auto date = [&](const char* name, TDateTime& field) {
        if (int i = a.IndexOf(name); i >= 0) field = XmlTextToFloat(a.Value(i));
    };
    auto amount = [&](const char* name, Currency& field) {
        if (int i = a.IndexOf(name); i >= 0) field = XmlTextToCurrency(a.Value(i));
    };
    text("rnr", rnr);
    text("waehrk", waehrk);
    text("angelegtvon", angelegtvon);
    text("geaendertvon", geaendertvon);
    text("rgstatus", rgstatus);
    date("rdatum", rdatum);
    date("vdatum", vdatum);
    date("rfaellig", rfaellig);
    date("rerfasst", rerfasst);
    date("angelegt", angelegt);
    date("geaendert", geaendert);
    amount("rgnetto", rgnetto);
    amount("rgbrutto", rgbrutto);
    amount("rgoffen", rgoffen);
    if (int i = a.IndexOf("terminref"); i >= 0) terminref = XmlTextToInt(a.Value(i), -1);
}

void TERechnungsjournalItem::StartElement(const QString& name, const TXMLAttributes& a) {
    // textTarget_ is reset at every start, so text of an element not handled below is not appended
    // to the previous field.
    CurrentElement = name;
    textTarget_ = nullptr;
    auto value = [&](const char* attributeName) { return a.Value(a.IndexOf(attributeName)); };
    if (name == QLatin1String("dbdata")) {
        readDbData(a);
    } else if (name == QLatin1String("roundcurr")) {
        roundcurr = XmlTextToBool(value("val"));
    } else if (name == QLatin1String("fibu")) {
        gkonto = value("gkonto");
        konto = value("konto");
    } else if (name == QLatin1String("fibuexp")) {
        fibuexp = XmlTextToBool(value("exp"));
        fibuexpdate = XmlTextToFloat(value("date"));
        fibuexpby = value("by");
    } else if (name == QLatin1String("lieferer")) {
        lieferer.Key = value("key");
        lieferer.Value = value("val");
    } else if (name == QLatin1String("mwstbetrag")) {
        // Each mwstbetrag and zbuchung element appends one entry; nothing clears the lists here.
        mwstbetraege.Add(TMwStBetrag::FromAttributes(a));
    } else if (name == QLatin1String("zbuchung")) {
        zahlungen.Add(TZahlungsBuchung::FromAttributes(a));
    } else if (name == QLatin1String("rgref")) {
        // The key comes from the attribute; Value becomes the text target, so the element's text
        // fills it.
        currentReference_ = &rgreferenzen.Add(std::make_unique<TDoubleString>());
        currentReference_->Key = value("key");
        textTarget_ = &currentReference_->Value;
    } else if (name == QLatin1String("kz")) {
        // kz text goes to a buffer because it may arrive in several Characters calls; the buffer
        // is rewound and emptied at each kz start.
        ValueBuffer.Seek(0, TSeekOrigin::soBeginning);
        ValueBuffer.SetSize(0);
    } else if (name == QLatin1String("pt")) {
        // Add returns the new term, so its attributes are read into it in place.
        zahlungsbedingungen.Add(std::make_unique<TPaymentTerm>()).ReadAttributes(a);
    } else if (name == QLatin1String("pw")) {
        zahlungsweg.ReadAttributes(a);
    } else if (name == QLatin1String("at")) {
        textTarget_ = &at;
    } else if (name == QLatin1String("kostenart")) {
        textTarget_ = &kostenart;
    } else if (name == QLatin1String("belegart")) {
        textTarget_ = &belegart;
    } else if (name == QLatin1String("fremdbelegnr")) {
        textTarget_ = &fremdbelegnr;
    } else if (name == QLatin1String("info")) {
        textTarget_ = &info;
    }
}

void TERechnungsjournalItem::Characters(QStringView text) {
    // An element with a text target receives its text directly, kz text goes to ValueBuffer, and
    // any other text is dropped.
    if (textTarget_)
        textTarget_->append(text);
    else if (CurrentElement == QLatin1String("kz"))
        ValueBuffer.WriteWideString(text);
}

void TERechnungsjournalItem::EndElement(const QString& name) {
    // Clearing both at every end keeps whitespace between elements out of the last field and out
    // of the buffer.
    CurrentElement.clear();
    textTarget_ = nullptr;
    // TextLines splits the buffered text back into the kz lines.
    if (name == QLatin1String("kz")) kz = TextLines(ValueBuffer.DataString());
    if (name == QLatin1String("rgref")) currentReference_ = nullptr;
}

}  // namespace kwm
