/*
 * Fills one heap-allocated invoice record with values in every field and list and returns it; the
 * caller owns it. A local helper builds each payment-term step from four numbers. The payments and
 * references are built separately and handed to their lists as unique pointers. The text values
 * mix ampersands, angle brackets, both kinds of quote and CR LF, so any writer has to escape them.
 */
#include "InvoiceTestData.h"

namespace kwm::test {

namespace {

// Returns one payment-term step with kind, percent, days and daysPerWeek taken from the parameters
// in that order; ownership passes to the list it is added to.
std::unique_ptr<TPaymentTerm> term(std::uint8_t kind, double percent, int days, int dpw) {
    auto step = std::make_unique<TPaymentTerm>();
    step->kind = kind;
    step->percent = percent;
    step->days = days;
    step->daysPerWeek = dpw;
    return step;
}

}  // namespace

std::unique_ptr<TERechnungsjournalItem> FilledInvoice() {
    auto item = std::make_unique<TERechnungsjournalItem>();
    TERechnungsjournalItem& i = *item;
    // The number itself carries markup characters, so it has to be escaped wherever it is written.
    i.rnr = QStringLiteral("ER-2024/0815 <A&B>");
    i.rdatum = 45352;
    i.vdatum = 45353.5;
    i.rfaellig = 45383;
    i.rerfasst = 45354;
    i.rgnetto = Currency::fromCents(20000);
    i.rgbrutto = Currency::fromCents(22600);
    i.rgoffen = Currency::fromCents(11550);
    i.waehrk = QStringLiteral("EUR");
    i.terminref = 0;
    i.angelegt = 45352.75;
    i.angelegtvon = QStringLiteral("Jürgen \"JB\" Bäcker");
    i.geaendert = 45353.125;
    i.geaendertvon = QStringLiteral("Zoë O'Neill");
    i.rgstatus = QStringLiteral("offen");
    i.at = QStringLiteral("Büromaterial & Toner\r\nzweite Zeile");
    i.kostenart = QStringLiteral("Büro");
    i.belegart = QStringLiteral("Rechnung");
    i.fremdbelegnr = QStringLiteral("R-4711/'23'");
    i.lieferer = {QStringLiteral("70001"), QStringLiteral("Müller & Söhne <GmbH>")};
    i.gkonto = QStringLiteral("3400");
    i.konto = QStringLiteral("70001");
    i.fibuexp = true;
    i.fibuexpdate = 45360;
    i.fibuexpby = QStringLiteral("Buchhaltung");
    i.kz = QStringList{QStringLiteral("Dringend"), QStringLiteral("Geprüft > OK")};
    i.roundcurr = true;
    // The steps keep the order of Add: two with a percentage, then one with none.
    i.zahlungsbedingungen.Add(term(0, 3, 8, 5));
    i.zahlungsbedingungen.Add(term(1, 2, 3, 7));
    i.zahlungsbedingungen.Add(term(0, 0, 30, 7));
    i.info = QStringLiteral("Bitte Skonto nutzen!\r\nTel. <0815>");
    // Two rates with the same taxable amount of 10000 cents and taxes of 1900 and 700 cents.
    i.mwstbetraege.AddAmount(19, Currency::fromCents(10000), Currency::fromCents(1900));
    i.mwstbetraege.AddAmount(7, Currency::fromCents(10000), Currency::fromCents(700));

    // Each payment is built on its own and moved into the list, which then owns it.
    auto first = std::make_unique<TZahlungsBuchung>();
    first->fvbetrag = Currency::fromCents(10000);
    first->skonto = Currency::fromCents(238);
    first->buchdatum = 45360;
    first->bvdatum = 45359;
    first->user = QStringLiteral("Jürgen");
    first->descr = QStringLiteral("Teil & Rest\r\n\"1\"");
    i.zahlungen.Add(std::move(first));
    auto second = std::make_unique<TZahlungsBuchung>();
    // This amount is set through fromRaw, unlike the fromCents values used elsewhere.
    second->fvbetrag = Currency::fromRaw(51234);
    second->gewaehr = Currency::fromCents(100);
    second->sonst = Currency::fromCents(50);
    second->buchdatum = 45361.5;
    second->bvdatum = 45361;
    second->user = QStringLiteral("Anna");
    second->fibuexp = true;
    second->fibudate = 45362;
    second->fibuby = QStringLiteral("FiBu");
    i.zahlungen.Add(std::move(second));

    i.rgreferenzen.Add(std::make_unique<TDoubleString>(
        TDoubleString{QStringLiteral("ER-2024/0001"), QStringLiteral("RG <1> & 'a'")}));
    // The second reference has an empty text, so an empty value is part of the data too.
    i.rgreferenzen.Add(
        std::make_unique<TDoubleString>(TDoubleString{QStringLiteral("ER-2024/0002"), QString()}));

    i.zahlungsweg.kind = 3;
    i.zahlungsweg.comment = QStringLiteral("Müller & Söhne");
    i.zahlungsweg.institute = QStringLiteral("Sparkasse");
    i.zahlungsweg.bankCode = QStringLiteral("12030000");
    i.zahlungsweg.account = QStringLiteral("202051");
    i.zahlungsweg.iban = QStringLiteral("DE02120300000000202051");
    i.zahlungsweg.bic = QStringLiteral("BYLADEM1001");
    return item;
}

}  // namespace kwm::test
