/*
 * Computes due dates and discounted amounts for payment-term steps and keeps the steps of one
 * invoice ordered by discount. DueDate picks the calculation by kind: half-month terms go to
 * halfMonths, while day counts either skip non-working days through countWorkingDays or add plain
 * calendar days. Each result adds a day offset to the base date, which keeps its time of day.
 * SelectForDate compares the steps' due dates to find the discount that still applies on a payment
 * day. The list is written as XML through each step's WriteXML.
 */
#include "journal/PaymentTerm.h"

#include "core/Translate.h"
#include "core/XmlCoreObject.h"
#include "core/XmlNumbers.h"
#include "journal/CurrencyRounding.h"

namespace kwm {

namespace {

// 5 counts Monday to Friday. Any other value counts Monday to Saturday, since only 5 and 6 reach
// this function.
bool counts(const QDate& day, std::int32_t daysPerWeek) {
    const int weekday = day.dayOfWeek();  // 1 = Monday ... 7 = Sunday
    return daysPerWeek == 5 ? weekday <= 5 : weekday <= 6;
}

// Steps day by day from the base date, counting only the days of a 5- or 6-day
// week. Whole weeks are skipped at once: every 7 days hold exactly daysPerWeek
// counted days, so the walk stays short for any count.
TDateTime countWorkingDays(TDateTime baseDate, std::int32_t days, std::int32_t daysPerWeek) {
    QDate day = DateFromDayNumber(baseDate);
    if (!day.isValid()) return baseDate;
    // Using days - 1 leaves at least one day for the loop, so the result lands on a counted day.
    // With 5 days from a Saturday in a 5-day week, weeks is 0 and the walk ends on Friday, not on
    // the next Saturday. With 12 days in a 5-day week, weeks is 2, the jump is 14 days, and 2
    // counted days follow.
    const std::int32_t weeks = (days - 1) / daysPerWeek;
    day = day.addDays(qint64(weeks) * 7);
    for (std::int32_t left = days - weeks * daysPerWeek; left > 0 && day.isValid();) {
        day = day.addDays(1);
        if (counts(day, daysPerWeek)) --left;
    }
    // If the walk left the valid date range, the base date is returned unchanged.
    if (!day.isValid()) return baseDate;
    // Adding the day difference to baseDate, instead of converting the QDate back, keeps the time
    // of day.
    return baseDate + static_cast<double>(DateFromDayNumber(baseDate).daysTo(day));
}

QDate monthEnd(const QDate& day) { return QDate(day.year(), day.month(), day.daysInMonth()); }

// Next middle or end of month, then whole months (a month end stays a month
// end), then a remaining half month.
TDateTime halfMonths(TDateTime baseDate, std::int32_t count) {
    const QDate base = DateFromDayNumber(baseDate);
    if (!base.isValid()) return baseDate;
    // A base day of 15 or earlier goes to the 15th of its month; a later day goes to the month
    // end.
    QDate due = base.day() <= 15 ? QDate(base.year(), base.month(), 15) : monthEnd(base);
    const std::int32_t months = count / 2;
    if (months > 0) {
        const QDate moved = due.addMonths(months);
        // addMonths clamps to the shorter month, so 31 January plus one month gives the end of
        // February. Any day after the 15th is then pushed to the month end, so 30 April plus one
        // month gives 31 May, not 30 May.
        if (moved.isValid()) due = moved.day() > 15 ? monthEnd(moved) : moved;
    }
    // A month end plus 15 days lands on the 15th of the next month. Example: base day 10 with
    // count 3 goes to the 15th, then one month on to the 15th, then to that month's end. A count
    // of 0 or a negative count only gives the next middle or end.
    if (count % 2 == 1) due = due.day() == 15 ? monthEnd(due) : due.addDays(15);
    return baseDate + static_cast<double>(base.daysTo(due));
}

}  // namespace

void TPaymentTerm::Clear() {
    kind = ptDays;
    percent = 0;
    days = 0;
    daysPerWeek = 7;
}

TDateTime TPaymentTerm::DueDate(TDateTime baseDate) const {
    if (kind == ptHalfMonths) return halfMonths(baseDate, days);
    // Day terms of 0 or less are due on the base date. Half-month terms have already returned and
    // skip this check.
    if (days <= 0) return baseDate;
    // Any other daysPerWeek value, including the default 7, counts calendar days.
    if (daysPerWeek == 5 || daysPerWeek == 6) return countWorkingDays(baseDate, days, daysPerWeek);
    return baseDate + days;
}

Currency TPaymentTerm::PayableAmount(bool roundcurr, Currency amount) const {
    const Currency payable = ApplyDiscount(percent, amount, false);
    return roundcurr ? RoundToFiveCents(payable) : payable;
}

TPaymentTerm::Evaluation TPaymentTerm::Evaluate(TDateTime baseDate, Currency amount,
                                                bool roundcurr) const {
    return {DueDate(baseDate), PayableAmount(roundcurr, amount)};
}

QString TPaymentTerm::Description() const {
    const QString discount =
        percent == 0 ? Tr("netto") : FloatToText(percent) + QStringLiteral(" % ") + Tr("Skonto");
    if (kind == ptHalfMonths)
        return FormatText(Tr("Bis Monatsmitte/-ende plus %s Monate %s."),
                          {FloatToText(days * 0.5), discount});
    return FormatText(Tr("Bis %d Tage %s."), {QString::number(days), discount});
}

QString TPaymentTerm::DueText(const QString& currency, bool roundcurr, TDateTime baseDate,
                              Currency amount) const {
    const Evaluation result = Evaluate(baseDate, amount, roundcurr);
    return FormatText(Tr("Bis zum %s sind %n %s faellig."),
                      {FormatDate(result.dueDate), FormatAmount(result.payable), currency});
}

QString TPaymentTerm::WriteXML(const QString& indent) const {
    // The two extra spaces indent each step inside the <ptl> element that ToXML writes.
    return FormatText(
        indent + QStringLiteral("  <pt type=\"%d\" perc=\"%s\" days=\"%d\" dpw=\"%d\"/>"),
        {QString::number(kind), FloatToText(percent), QString::number(days),
         QString::number(daysPerWeek)});
}

void TPaymentTerm::ReadAttributes(const TXMLAttributes& attributes) {
    if (int i = attributes.IndexOf("type"); i >= 0)
        kind = static_cast<std::uint8_t>(XmlTextToInt(attributes.Value(i)));
    if (int i = attributes.IndexOf("perc"); i >= 0) percent = XmlTextToFloat(attributes.Value(i));
    if (int i = attributes.IndexOf("days"); i >= 0) days = XmlTextToInt(attributes.Value(i));
    if (int i = attributes.IndexOf("dpw"); i >= 0) daysPerWeek = XmlTextToInt(attributes.Value(i));
}

void TPaymentTermObjectList::CopyTo(TPaymentTermObjectList& other) const {
    for (const auto& step : *this) other.Add(step->Clone());
}

TPaymentTermObjectList TPaymentTermObjectList::Clone() const {
    TPaymentTermObjectList copy;
    CopyTo(copy);
    return copy;
}

int TPaymentTermObjectList::AddSorted(std::unique_ptr<TPaymentTerm> step) {
    // The step's address identifies it after sorting, which can move it; searching by value would
    // be ambiguous when percents are equal.
    const TPaymentTerm* added = &Add(std::move(step));
    Sort();
    for (int i = 0; i < Count(); ++i)
        if (&(*this)[i] == added) return i;
    return -1;
}

void TPaymentTermObjectList::Sort() {
    SortBy([](const TPaymentTerm& a, const TPaymentTerm& b) { return a.percent < b.percent; });
}

int TPaymentTermObjectList::IndexOfPercent(double percent) const {
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].percent == percent) return i;
    return -1;
}

int TPaymentTermObjectList::IndexOfDays(std::int32_t days) const {
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].days == days) return i;
    return -1;
}

int TPaymentTermObjectList::CountDays(std::int32_t days) const {
    int count = 0;
    for (const auto& step : *this) count += step->days == days;
    return count;
}

int TPaymentTermObjectList::CountPercent(double percent) const {
    int count = 0;
    for (const auto& step : *this) count += step->percent == percent;
    return count;
}

TDateTime TPaymentTermObjectList::NetDueDate(TDateTime baseDate) const {
    // Takes the first step in the current list order.
    for (const auto& step : *this)
        if (step->percent == 0) return step->DueDate(baseDate);
    return baseDate;
}

const TPaymentTerm* TPaymentTermObjectList::SelectForDate(TDateTime date,
                                                          TDateTime baseDate) const {
    const TPaymentTerm* chosen = nullptr;
    TDateTime chosenDay = 0;
    for (const auto& step : *this) {
        // Only dates are compared, so a payment at any time on the due day still counts for that
        // step.
        const TDateTime due = DateOnly(step->DueDate(baseDate));
        if (due < DateOnly(date)) continue;
        // The strict < keeps the first of several steps due on the same day.
        if (!chosen || due < chosenDay) {
            chosen = step.get();
            chosenDay = due;
        }
    }
    // Example: a 2 % step within 10 days and a net step within 30 days, paid on day 12. The 2 %
    // step is past, so the net step is earliest, and the result is nullptr.
    return chosen && chosen->percent != 0 ? chosen : nullptr;
}

QString TPaymentTermObjectList::ToXML(const QString& indent) const {
    const QString crlf = QStringLiteral("\r\n");
    QString xml = indent + QStringLiteral("<ptl>") + crlf;
    for (const auto& step : *this) xml += step->WriteXML(indent) + crlf;
    return xml + indent + QStringLiteral("</ptl>") + crlf;
}

}  // namespace kwm
