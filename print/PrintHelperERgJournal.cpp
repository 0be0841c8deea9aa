/*
 * Maps numeric print-variable ids to the values of one incoming invoice from the journal. GetValue
 * tries the invoice's own fields, then its VAT rows, then its references and last its payment
 * bookings; each step returns false only for ids outside its range. List variables read the row at
 * the 1-based request.row, and a row outside the list sets psNoValue. Amounts go out as numbers
 * with psNumber, multi-line texts with psListText. Booking ids encode a booking part and a form in
 * their digits.
 */
#include "print/PrintHelperERgJournal.h"

#include <QStringList>

#include "core/Formats.h"
#include "core/Translate.h"
#include "journal/InvoiceItem.h"
#include "journal/PaymentWay.h"

namespace kwm {

namespace {

// Amounts are handed over as double, and psNumber marks the value as numeric.
void number(TPrintRequest& request, Currency amount) {
    request.value.SetNumber(amount.toDouble());
    request.status = psNumber;
}

// Rows are 1-based; a row of 0 or beyond count sets psNoValue and returns true, meaning the id was
// recognised but the row has no value.
bool rowOutside(TPrintRequest& request, int count) {
    if (request.row >= 1 && request.row <= count) return false;
    request.status = psNoValue;
    return true;
}

// The text variables that read one field of the invoice.
bool fieldText(int id, const TERechnungsjournalItem& r, QString& text) {
    // Each date has two ids: 1001 to 1004 give the full FormatDate and 1030 to 1033 give
    // ShortYearDate of the same date, id + 29. So 1002 and 1031 both read vdatum. The payment-way
    // fields 1100 to 1106 and the supplier 1300 and 1301 are single values here, not lists.
    switch (id) {
        case 1000:
            text = r.rnr;
            return true;
        case 1001:
            text = FormatDate(r.rdatum);
            return true;
        case 1030:
            text = ShortYearDate(r.rdatum);
            return true;
        case 1002:
            text = FormatDate(r.vdatum);
            return true;
        case 1031:
            text = ShortYearDate(r.vdatum);
            return true;
        case 1003:
            text = FormatDate(r.rfaellig);
            return true;
        case 1032:
            text = ShortYearDate(r.rfaellig);
            return true;
        case 1004:
            text = FormatDate(r.rerfasst);
            return true;
        case 1033:
            text = ShortYearDate(r.rerfasst);
            return true;
        case 1005:
            text = r.belegart;
            return true;
        case 1006:
            text = r.fremdbelegnr;
            return true;
        case 1007:
            text = r.kostenart;
            return true;
        case 1008:
            text = r.at;
            return true;
        case 1009:
            text = FormatDateTime(r.angelegt);
            return true;
        case 1010:
            text = FormatDateTime(r.geaendert);
            return true;
        case 1011:
            text = r.angelegtvon;
            return true;
        case 1012:
            text = r.geaendertvon;
            return true;
        case 1013:
            text = r.rgstatus;
            return true;
        case 1017:
            text = r.waehrk;
            return true;
        case 1020:
            text = FormatDateTime(r.fibuexpdate);
            return true;
        case 1021:
            text = r.fibuexpby;
            return true;
        case 1024:
            text = r.gkonto;
            return true;
        case 1025:
            text = r.konto;
            return true;
        case 1029:
            text = r.info;
            return true;
        case 1100:
            text = TPaymentWayTypeHelper::KindName(r.zahlungsweg.kind, Tr("Unbekannt"));
            return true;
        case 1101:
            text = r.zahlungsweg.comment;
            return true;
        case 1102:
            text = r.zahlungsweg.institute;
            return true;
        case 1103:
            text = r.zahlungsweg.bankCode;
            return true;
        case 1104:
            text = r.zahlungsweg.account;
            return true;
        case 1105:
            text = r.zahlungsweg.iban;
            return true;
        case 1106:
            text = r.zahlungsweg.bic;
            return true;
        case 1300:
            text = r.lieferer.Key;
            return true;
        case 1301:
            text = r.lieferer.Value;
            return true;
        default:
            return false;
    }
}

bool invoiceField(TPrintRequest& request, const TERechnungsjournalItem& r) {
    QString text;
    if (fieldText(request.id, r, text)) {
        request.value.SetText(text);
        return true;
    }
    // Ids that are not text are answered here as numbers, integer, boolean or list text; anything
    // else is left to the list helpers.
    switch (request.id) {
        case 1014:
            number(request, r.rgnetto);
            return true;
        case 1015:
            number(request, r.rgbrutto);
            return true;
        case 1016:
            number(request, r.rgoffen);
            return true;
        case 1034:
            // Like 1016, but a zero open amount gives no value instead of 0, so a fully paid
            // invoice prints nothing.
            if (r.rgoffen.isZero())
                request.status = psNoValue;
            else
                number(request, r.rgoffen);
            return true;
        case 1018:
            request.value.SetInteger(r.terminref);
            return true;
        case 1019:
            request.value.SetBoolean(r.fibuexp);
            return true;
        case 1022:
            // 1022 and 1023 hold the same kz list, one per print line or comma-separated; both are
            // marked psListText.
            request.value.SetText(JoinPrintLines(r.kz));
            request.status = psListText;
            return true;
        case 1023:
            request.value.SetText(r.kz.join(QLatin1Char(',')));
            request.status = psListText;
            return true;
        default:
            return false;
    }
}

bool vatRow(TPrintRequest& request, const TERechnungsjournalItem& r) {
    if (request.id < 1200 || request.id > 1202) return false;
    if (rowOutside(request, r.mwstbetraege.Count())) return true;
    const TMwStBetrag& vat = r.mwstbetraege[request.row - 1];
    // 1201 gives the rate as text; 1200 and 1202 give zuverst and betrag as numbers.
    if (request.id == 1201)
        request.value.SetText(FloatToText(vat.satz));
    else
        number(request, request.id == 1200 ? vat.zuverst : vat.betrag);
    return true;
}

bool reference(TPrintRequest& request, const TERechnungsjournalItem& r) {
    if (request.id != 1600 && request.id != 1601) return false;
    if (rowOutside(request, r.rgreferenzen.Count())) return true;
    const TDoubleString& ref = r.rgreferenzen[request.row - 1];
    // 1600 gives the reference's Key and 1601 its Value.
    request.value.SetText(request.id == 1600 ? ref.Key : ref.Value);
    return true;
}

// One line per VAT row of a booking part, in the form of the part's k.
QString vatLines(int k, const TMwStBetragsObjectList& rows) {
    // Form 2 gives one empty line per row: 3 rows give two line breaks, which is three empty
    // lines. The caller rejects empty lists, so Count() - 1 is never negative.
    if (k == 2) return QStringLiteral("\r\n").repeated(rows.Count() - 1);
    QStringList lines;
    for (const auto& row : rows) {
        const QString rate = FloatToText(row->satz);
        // Form 1 puts zuverst, betrag and the rate on one line; form 3 gives zuverst alone and
        // form 4 the rate alone. Form 5 and any other value fall to the default and give betrag.
        switch (k) {
            case 1:
                lines << FormatText(QStringLiteral("%n + %n (%s%%)"),
                                    {FormatAmount(row->zuverst), FormatAmount(row->betrag), rate});
                break;
            case 3:
                lines << FormatAmount(row->zuverst);
                break;
            case 4:
                lines << FormatText(QStringLiteral("%s %%"), {rate});
                break;
            default:
                lines << FormatAmount(row->betrag);
                break;
        }
    }
    return JoinPrintLines(lines);
}

// part picks one of four parallel slots: 0 fvbetrag, 1 skonto, 2 gewaehr, 3 sonst. k 0 gives the
// amount itself and k 1 to 5 give its VAT rows in the form vatLines uses; a part without VAT rows
// gives no value.
void bookingPart(TPrintRequest& request, const TZahlungsBuchung& booking, int part, int k) {
    const Currency amounts[] = {booking.fvbetrag, booking.skonto, booking.gewaehr, booking.sonst};
    const TMwStBetragsObjectList* rows[] = {&booking.fvbetragMwSt, &booking.skontoMwSt,
                                            &booking.gewaehrMwSt, &booking.sonstMwSt};
    if (k == 0) {
        number(request, amounts[part]);
        return;
    }
    if (rows[part]->IsEmpty()) {
        request.status = psNoValue;
        return;
    }
    request.value.SetText(vatLines(k, *rows[part]));
    request.status = psListText;
}

// Three characters at fixed places, a blank where the amount is zero. A booking with only skonto
// set gives "C" followed by two blanks.
QString bookingMarker(const TZahlungsBuchung& booking) {
    QString marker;
    marker += booking.skonto.isZero() ? QLatin1Char(' ') : QLatin1Char('C');
    marker += booking.gewaehr.isZero() ? QLatin1Char(' ') : QLatin1Char('G');
    marker += booking.sonst.isZero() ? QLatin1Char(' ') : QLatin1Char('O');
    return marker;
}

}  // namespace

bool TPrintHelperERgJournal::GetBookingValue(TPrintRequest& request,
                                             const TZahlungsBuchungObjectList& bookings) {
    const int id = request.id;
    if (id < 1400 || id > 1445) return false;
    // The tens digit is the part and the units digit is the form: 1423 gives part 2 (gewaehr) and
    // k 3.
    const int part = (id - 1400) / 10;
    const int k = (id - 1400) % 10;
    // Units 6 to 9 of parts 0 to 3 are not variables. Part 4 only reaches 1440 to 1445 because ids
    // stop at 1445.
    if (part < 4 && k > 5) return false;
    // The row is checked only after the id is known, so an unknown id keeps its status and returns
    // false.
    if (rowOutside(request, bookings.Count())) return true;
    const TZahlungsBuchung& b = bookings[request.row - 1];
    if (part < 4) {
        bookingPart(request, b, part, k);
        return true;
    }
    switch (id) {
        case 1440:
            request.value.SetText(FormatDate(b.buchdatum));
            return true;
        case 1443:
            request.value.SetText(ShortYearDate(b.buchdatum));
            return true;
        case 1441:
            request.value.SetText(FormatDate(b.bvdatum));
            return true;
        case 1444:
            request.value.SetText(ShortYearDate(b.bvdatum));
            return true;
        case 1442:
            request.value.SetText(b.user);
            return true;
        case 1445:
            request.value.SetText(bookingMarker(b));
            return true;
        default:
            return false;
    }
}

bool TPrintHelperERgJournal::GetValue(TPrintRequest& request,
                                      const TERechnungsjournalItem& invoice) {
    // Bookings come last and read the invoice's own zahlungen list at the same request.row.
    return invoiceField(request, invoice) || vatRow(request, invoice) ||
           reference(request, invoice) || GetBookingValue(request, invoice.zahlungen);
}

}  // namespace kwm
