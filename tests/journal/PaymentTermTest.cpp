/*
 * Checks payment terms and their list. Kind 0 counts due dates in days over 5-, 6- or 7-day weeks,
 * and kind 1 counts them in half-month steps. Further cases cover the discounted payable amount,
 * the German description and due texts, and reading attributes. The list picks the discount step
 * that applies to a payment date, searches, counts, sorts, copies and writes its steps as an XML
 * block. Steps are built with the step helper, and dates travel as TDateTime day numbers whose
 * fraction is the time of day.
 */
#include <gtest/gtest.h>

#include "core/XmlCoreObject.h"
#include "journal/PaymentTerm.h"

using namespace kwm;

namespace {

TDateTime day(int y, int m, int d) { return DayNumberFromDate(QDate(y, m, d)); }

// daysPerWeek defaults to 7, so every day counts unless a shorter week is given.
std::unique_ptr<TPaymentTerm> step(std::uint8_t kind, double percent, int days, int dpw = 7) {
    auto term = std::make_unique<TPaymentTerm>();
    term->kind = kind;
    term->percent = percent;
    term->days = days;
    term->daysPerWeek = dpw;
    return term;
}

struct DueCase {
    const char* name;
    std::uint8_t kind;
    int days, dpw;
    QDate base, due;
};

TEST(PaymentTerm, dueDatesOfDayCountsAndHalfMonths) {
    // Kind 0: in a 5-day week Friday 1 March plus 1 skips the weekend to Monday the 4th, and a
    // 6-day week skips only Sunday. Kind 1 first moves to the 15th or the month's end, then each
    // further day count is one more half-month end. For example 10 December plus 5 runs Dec 15,
    // Dec 31, Jan 15, Jan 31, Feb 15, Feb 28. A week length of 4 counts every day, and zero or
    // negative counts keep the base date.
    const DueCase cases[] = {
        {"friday plus 1 in 5-day week", 0, 1, 5, {2024, 3, 1}, {2024, 3, 4}},
        {"friday plus 1 in 6-day week", 0, 1, 6, {2024, 3, 1}, {2024, 3, 2}},
        {"friday plus 1 in 7-day week", 0, 1, 7, {2024, 3, 1}, {2024, 3, 2}},
        {"thursday plus 3 in 5-day week", 0, 3, 5, {2024, 3, 7}, {2024, 3, 12}},
        {"saturday plus 1 in 6-day week", 0, 1, 6, {2024, 3, 2}, {2024, 3, 4}},
        {"sunday plus 5 in 5-day week", 0, 5, 5, {2024, 3, 3}, {2024, 3, 8}},
        {"friday plus 10 in 5-day week", 0, 10, 5, {2024, 3, 1}, {2024, 3, 15}},
        {"monday plus 12 in 6-day week", 0, 12, 6, {2024, 3, 4}, {2024, 3, 18}},
        {"30 days", 0, 30, 7, {2024, 1, 31}, {2024, 3, 1}},
        {"other week length counts every day", 0, 3, 4, {2024, 3, 1}, {2024, 3, 4}},
        {"zero days", 0, 0, 5, {2024, 3, 2}, {2024, 3, 2}},
        {"negative days", 0, -4, 7, {2024, 3, 2}, {2024, 3, 2}},
        {"15th plus 0", 1, 0, 7, {2024, 3, 15}, {2024, 3, 15}},
        {"16th plus 0", 1, 0, 7, {2024, 3, 16}, {2024, 3, 31}},
        {"3 March plus 0", 1, 0, 7, {2024, 3, 3}, {2024, 3, 15}},
        {"3 March plus 1", 1, 1, 7, {2024, 3, 3}, {2024, 3, 31}},
        {"3 March plus 2", 1, 2, 7, {2024, 3, 3}, {2024, 4, 15}},
        {"3 March plus 3", 1, 3, 7, {2024, 3, 3}, {2024, 4, 30}},
        {"15th plus 1", 1, 1, 7, {2024, 3, 15}, {2024, 3, 31}},
        {"16th plus 1", 1, 1, 7, {2024, 3, 16}, {2024, 4, 15}},
        {"20 January plus 1", 1, 1, 7, {2023, 1, 20}, {2023, 2, 15}},
        {"20 January plus 2", 1, 2, 7, {2023, 1, 20}, {2023, 2, 28}},
        {"31 January plus 2", 1, 2, 7, {2023, 1, 31}, {2023, 2, 28}},
        {"31 January plus 2 leap year", 1, 2, 7, {2024, 1, 31}, {2024, 2, 29}},
        {"30 April month end stays", 1, 2, 7, {2024, 4, 30}, {2024, 5, 31}},
        {"month end plus 3", 1, 3, 7, {2024, 1, 31}, {2024, 3, 15}},
        {"10 December over the year end", 1, 5, 7, {2024, 12, 10}, {2025, 2, 28}},
    };
    for (const DueCase& c : cases) {
        TPaymentTerm term;
        term.kind = c.kind;
        term.days = c.days;
        term.daysPerWeek = c.dpw;
        EXPECT_EQ(DateFromDayNumber(term.DueDate(DayNumberFromDate(c.base))), c.due) << c.name;
    }
}

TEST(PaymentTerm, dueDateKeepsTheTimeOfDayAndHugeCountsStayQuick) {
    // The base lies at 06:00 (a quarter day); the due dates must keep that fraction.
    const TDateTime base = day(2024, 3, 1) + 0.25;
    EXPECT_DOUBLE_EQ(step(0, 0, 1, 5)->DueDate(base), day(2024, 3, 4) + 0.25);
    EXPECT_DOUBLE_EQ(step(1, 0, 1)->DueDate(base), day(2024, 3, 31) + 0.25);
    const TDateTime far = step(0, 0, 2000000000, 5)->DueDate(base);
    // 400 million whole weeks of five working days, ending on a Friday again
    EXPECT_DOUBLE_EQ(far, base + 2800000000.0);
    EXPECT_EQ(step(0, 0, 3, 5)->DueDate(0), 0);  // no base date: nothing to count from
}

TEST(PaymentTerm, payableAmountDiscountsToCentsOrFiveCents) {
    struct Case {
        double percent;
        std::int64_t amount;
        bool roundcurr;
        std::int64_t payable;
    };
    // 2 % of 100.03 is 2.0006, leaving 98.0294, which gives 98.03 to the cent and 98.05 to five
    // cents. 3 % of 0.99 leaves 0.9603, which gives 0.96. Negative amounts are discounted the same
    // way.
    for (const Case c :
         {Case{2, 10000, false, 9800}, Case{3, 99, false, 96}, Case{0, 10003, true, 10005},
          Case{2, 10003, false, 9803}, Case{2, 10003, true, 9805}, Case{2, -10000, false, -9800},
          Case{0, 12345, false, 12345}}) {
        auto term = step(0, c.percent, 10);
        EXPECT_EQ(term->PayableAmount(c.roundcurr, Currency::fromCents(c.amount)),
                  Currency::fromCents(c.payable))
            << c.percent << " " << c.amount;
    }
    const auto result =
        step(0, 2, 10)->Evaluate(day(2024, 3, 1), Currency::fromCents(10000), false);
    // Evaluate combines both rules: 1 March plus 10 days in a 7-day week is 11 March, and 2 % off
    // 100.00 leaves 98.00.
    EXPECT_EQ(result.dueDate, day(2024, 3, 11));
    EXPECT_EQ(result.payable, Currency::fromCents(9800));
}

TEST(PaymentTerm, describesItself) {
    EXPECT_EQ(step(0, 2, 10)->Description(), QStringLiteral("Bis 10 Tage 2 % Skonto."));
    EXPECT_EQ(step(0, 0, 30)->Description(), QStringLiteral("Bis 30 Tage netto."));
    // For kind 1 the day count is shown halved as months (3 becomes "1,5", 2 becomes "1"), and
    // decimals use a comma.
    EXPECT_EQ(step(1, 1.5, 3)->Description(),
              QStringLiteral("Bis Monatsmitte/-ende plus 1,5 Monate 1,5 % Skonto."));
    EXPECT_EQ(step(1, 0, 2)->Description(),
              QStringLiteral("Bis Monatsmitte/-ende plus 1 Monate netto."));
    // 2 % of 1,234.56 is 24.69, leaving 1,209.87; the amount uses dot thousands separators, and
    // the date uses dd.MM.yyyy.
    EXPECT_EQ(step(0, 2, 10)->DueText(QStringLiteral("EUR"), false, day(2024, 3, 1),
                                      Currency::fromCents(123456)),
              QStringLiteral("Bis zum 11.03.2024 sind 1.209,87 EUR faellig."));
}

// Three steps in this order: 3 % within 8 days, 2 % within 14 days, and net within 30 days.
std::unique_ptr<TPaymentTermObjectList> twoDiscountsAndNet() {
    auto list = std::make_unique<TPaymentTermObjectList>();
    list->Add(step(0, 3, 8));
    list->Add(step(0, 2, 14));
    list->Add(step(0, 0, 30));
    return list;
}

TEST(PaymentTermObjectList, selectsTheStepForAPaymentDate) {
    const auto list = twoDiscountsAndNet();
    const TDateTime base = day(2024, 3, 1);
    struct Case {
        int dayOffset;
        double percent;  // -1: no discount
    };
    // Payments fall at base plus the offset plus 0.6 day. Day 8 still earns 3 % despite the
    // afternoon time, days 9 to 14 earn 2 %, and from day 15 there is no discount, because the net
    // step is never returned. A date before the base gets the first step.
    for (const Case c : {Case{0, 3}, Case{8, 3}, Case{9, 2}, Case{10, 2}, Case{14, 2}, Case{15, -1},
                         Case{20, -1}, Case{31, -1}, Case{-5, 3}}) {
        const TPaymentTerm* chosen = list->SelectForDate(base + c.dayOffset + 0.6, base);
        if (c.percent < 0)
            EXPECT_EQ(chosen, nullptr) << c.dayOffset;
        else
            EXPECT_TRUE(chosen && chosen->percent == c.percent) << c.dayOffset;
    }
    TPaymentTermObjectList netOnly;
    netOnly.Add(step(0, 0, 30));
    EXPECT_EQ(netOnly.SelectForDate(base, base), nullptr);
    TPaymentTermObjectList sameDay;
    sameDay.Add(step(0, 3, 10));
    sameDay.Add(step(0, 2, 10));
    // Of two steps with the same day count, the 3 % step added first is chosen.
    EXPECT_EQ(sameDay.SelectForDate(base, base)->percent, 3);
}

TEST(PaymentTermObjectList, findsCountsSortsAndCopies) {
    auto list = twoDiscountsAndNet();
    EXPECT_EQ(list->IndexOfPercent(2), 1);
    EXPECT_EQ(list->IndexOfPercent(5), -1);
    EXPECT_EQ(list->IndexOfDays(30), 2);
    EXPECT_EQ(list->IndexOfDays(31), -1);
    list->Add(step(0, 2, 30));
    EXPECT_EQ(list->CountDays(30), 2);
    EXPECT_EQ(list->CountPercent(2), 2);
    // Net due date is base plus 30 days, 31 March; an empty list returns the base unchanged.
    EXPECT_EQ(list->NetDueDate(day(2024, 3, 1)), day(2024, 3, 31));
    EXPECT_EQ(TPaymentTermObjectList().NetDueDate(day(2024, 3, 1)), day(2024, 3, 1));

    // AddSorted returns the new step's index, and afterwards the list starts with the 0 % step and
    // ends with the 3 % step.
    EXPECT_EQ(list->AddSorted(step(0, 1, 5)), 1);
    EXPECT_EQ((*list)[0].percent, 0);
    EXPECT_EQ((*list)[4].percent, 3);

    TPaymentTermObjectList copy = list->Clone();
    list->CopyTo(copy);
    // A clone of five steps plus CopyTo's five gives ten, so CopyTo appends rather than replaces.
    ASSERT_EQ(copy.Count(), 10);
    copy[0].days = 99;
    // Changing the copy leaves the original's first step at 30 days, so the copies hold steps of
    // their own.
    EXPECT_EQ((*list)[0].days, 30);
}

TEST(PaymentTermObjectList, writesItsXmlBlock) {
    auto list = twoDiscountsAndNet();
    (*list)[0].percent = 2.5;
    (*list)[1].kind = 1;
    (*list)[1].daysPerWeek = 5;
    // Children are indented two spaces past the given indent, percentages use a decimal comma, and
    // lines end with CR LF.
    EXPECT_EQ(list->ToXML(QStringLiteral("  ")),
              QStringLiteral("  <ptl>\r\n"
                             "    <pt type=\"0\" perc=\"2,5\" days=\"8\" dpw=\"7\"/>\r\n"
                             "    <pt type=\"1\" perc=\"2\" days=\"14\" dpw=\"5\"/>\r\n"
                             "    <pt type=\"0\" perc=\"0\" days=\"30\" dpw=\"7\"/>\r\n"
                             "  </ptl>\r\n"));
}

TEST(PaymentTerm, readsAttributesKeepingClearedValuesForMissingOnes) {
    // Attributes come as a null-terminated array of name/value pairs. The preset 12 days become 0
    // because "x" is not a number, and the absent dpw comes out as 7.
    const char* attributes[] = {"type", "1", "perc", "2,5", "days", "x", nullptr};
    TPaymentTerm term;
    term.days = 12;
    term.ReadAttributes(TXMLAttributes(attributes));
    EXPECT_EQ(term.kind, 1);
    EXPECT_EQ(term.percent, 2.5);
    EXPECT_EQ(term.days, 0);
    EXPECT_EQ(term.daysPerWeek, 7);
}

}  // namespace
