/*
 * Splits payment terms text line by line: each line matching the discount pattern becomes a
 * days-and-percent step, and every other non-empty line goes to the remark, joined by CRLF.
 */
#include "einvoice/DiscountTerms.h"

#include <QRegularExpression>
#include <QStringList>

namespace kwm {

DiscountTerms ReadDiscountTerms(const QString& paymentTerms) {
    // The whole trimmed line must match. A BASISBETRAG part is accepted but not kept, so
    // "#SKONTO#TAGE=14#PROZENT=2.00#" gives 14 days and 2.0 percent.
    static const QRegularExpression step(QStringLiteral(
        R"(^#SKONTO#TAGE=(\d{1,3})#PROZENT=(\d{1,2}\.\d{2})#(?:BASISBETRAG=-?\d+\.\d{2}#)?$)"));
    DiscountTerms terms;
    QStringList rest;
    for (const QString& raw : paymentTerms.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const auto match = step.match(line);
        if (!match.hasMatch()) {
            if (!line.isEmpty()) rest << line;
            continue;
        }
        auto term = std::make_unique<TPaymentTerm>();
        term->kind = TPaymentTerm::ptDays;
        term->days = match.captured(1).toInt();
        term->percent = match.captured(2).toDouble();
        terms.steps.AddSorted(std::move(term));
    }
    terms.remark = rest.join(QStringLiteral("\r\n"));
    return terms;
}

}  // namespace kwm
