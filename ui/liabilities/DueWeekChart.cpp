/*
 * Draws the open amounts handed to SetWeeks as one bar per entry, each scaled against the largest
 * amount, with a week label on one text line and the amount on another. SetWeeks stores the
 * amounts, the reference day and the currency, sets the tooltip and schedules a repaint;
 * paintEvent then draws from that stored state only. Bar 0 is drawn in the overdue colour and bar
 * 1 is labelled as this week. Every later bar is labelled with the calendar week of today plus
 * seven days for each step past bar 1.
 */
#include "ui/liabilities/DueWeekChart.h"

#include <QDate>
#include <QPainter>
#include <algorithm>

#include "core/Translate.h"

namespace kwm {

namespace {

constexpr int kTextRows = 2;  // week above, amount below each bar
const QColor kOverdue(0xC0, 0x39, 0x2B);
const QColor kDue(0x2E, 0x6D, 0xA4);

}  // namespace

DueWeekChart::DueWeekChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DueWeekChart"));
    setMinimumHeight(90);
}

void DueWeekChart::SetWeeks(const std::vector<Currency>& weeks, TDateTime today,
                            const QString& currency) {
    weeks_ = weeks;
    today_ = today;
    currency_ = currency;
    setToolTip(Tr("Offene Betraege nach Faelligkeitswoche") + QStringLiteral(" (") + currency +
               QLatin1Char(')'));
    update();
}

QSize DueWeekChart::sizeHint() const { return {640, 110}; }

QString DueWeekChart::label(int bar) const {
    if (bar == 0) return Tr("Ueberfaellig");
    if (bar == 1) return Tr("Diese Woche");
    // The day is shifted by whole weeks and labelled with QDate's ISO week number. For example,
    // bar 3 takes the week of today plus 14 days.
    const QDate week = DateFromDayNumber(today_).addDays(7 * (bar - 1));
    return FormatText(Tr("KW %d"), {QString::number(week.weekNumber())});
}

void DueWeekChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Returning here also keeps max_element from being dereferenced on an empty range.
    if (weeks_.empty()) return;
    const Currency highest = *std::max_element(weeks_.begin(), weeks_.end());
    const int lineHeight = fontMetrics().height();
    // Leaves room for two text lines and a 4-pixel margin. For example, a height of 110 with a
    // line height of 16 gives 110 - 32 - 4 = 74.
    const int chartHeight = height() - kTextRows * lineHeight - 4;
    // Integer division: 640 pixels over 8 bars gives 80 each, and any remainder stays empty at the
    // right edge.
    const int barWidth = width() / static_cast<int>(weeks_.size());
    for (int bar = 0; bar < static_cast<int>(weeks_.size()); ++bar) {
        const Currency amount = weeks_[bar];
        const int left = bar * barWidth;
        // The share is zero when no amount is positive or this amount is not positive, so such
        // bars get no height and the division is never by zero.
        const double share = highest > Currency() && amount > Currency()
                                 ? amount.toDouble() / highest.toDouble()
                                 : 0;
        // One line of the chart height stays free above the tallest bar for its amount. For
        // example, (74 - 16) * 0.5 gives 29 pixels.
        const int barHeight = static_cast<int>(share * (chartHeight - lineHeight));
        // Every bar grows upward from the common base line at lineHeight + chartHeight and is
        // inset 6 pixels on each side.
        painter.fillRect(left + 6, lineHeight + chartHeight - barHeight, barWidth - 12, barHeight,
                         bar == 0 ? kOverdue : kDue);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(left, lineHeight + chartHeight + 2, barWidth, lineHeight),
                         Qt::AlignCenter, label(bar));
        // The amount is drawn in the line directly above the top of its bar.
        painter.drawText(
            QRect(left, lineHeight + chartHeight - barHeight - lineHeight, barWidth, lineHeight),
            Qt::AlignCenter, FormatAmount(amount));
    }
}

}  // namespace kwm
