#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "core/Currency.h"
#include "core/Formats.h"
#include "core/ObjectList.h"

namespace kwm {

class TXMLAttributes;

// One payment-term step: a cash discount (or net when 0 %) granted when paying
// by the step's due date, counted from the invoice's value date.
class TPaymentTerm {
public:
    // 0: a number of days; 1: next middle or end of month plus half months.
    enum Kind : std::uint8_t { ptDays = 0, ptHalfMonths = 1 };

    std::uint8_t kind = ptDays;
    double percent = 0;
    std::int32_t days = 0;         // kind 0: days; kind 1: half months
    std::int32_t daysPerWeek = 7;  // kind 0: 5 = Mon-Fri, 6 = Mon-Sat, else every day

    TPaymentTerm() { Clear(); }
    void Clear();
    void Assign(const TPaymentTerm& other) { *this = other; }
    std::unique_ptr<TPaymentTerm> Clone() const { return std::make_unique<TPaymentTerm>(*this); }

    // The due date for `baseDate`; the time of day of the base date stays.
    TDateTime DueDate(TDateTime baseDate) const;
    // The amount after this step's discount, in cents (5-cent steps with roundcurr).
    Currency PayableAmount(bool roundcurr, Currency amount) const;
    struct Evaluation {
        TDateTime dueDate;
        Currency payable;
    };
    Evaluation Evaluate(TDateTime baseDate, Currency amount, bool roundcurr) const;
    // "Bis 10 Tage 2 % Skonto." and the like.
    QString Description() const;
    // "Bis zum dd.MM.yyyy sind 1.234,56 EUR faellig."
    QString DueText(const QString& currency, bool roundcurr, TDateTime baseDate,
                    Currency amount) const;

    // indent + "  <pt type=.. perc=.. days=.. dpw=../>"
    QString WriteXML(const QString& indent) const;
    // Attributes present are read; absent ones keep their current values.
    void ReadAttributes(const TXMLAttributes& attributes);
};

// The payment-term steps of one invoice or address.
class TPaymentTermObjectList : public TObjectList<TPaymentTerm> {
public:
    void CopyTo(TPaymentTermObjectList& other) const;
    TPaymentTermObjectList Clone() const;
    // Appends, sorts and returns the step's new index.
    int AddSorted(std::unique_ptr<TPaymentTerm> step);
    // By percent ascending.
    void Sort();
    int IndexOfPercent(double percent) const;
    int IndexOfDays(std::int32_t days) const;
    int CountDays(std::int32_t days) const;
    int CountPercent(double percent) const;
    // Due date of the first net step; the base date when there is none.
    TDateTime NetDueDate(TDateTime baseDate) const;
    // The discount step that applies when paying on `date`: among the steps due
    // on or after that day the earliest (the first on equal days), unless it is
    // a net step. Nullptr when no discount applies.
    const TPaymentTerm* SelectForDate(TDateTime date, TDateTime baseDate) const;
    // indent + "<ptl>", one line per step, indent + "</ptl>", each with CR LF.
    QString ToXML(const QString& indent) const;
};

}  // namespace kwm
