#pragma once

#include <QWidget>
#include <vector>

#include "core/Currency.h"
#include "core/Formats.h"

namespace kwm {

// A small bar chart of open amounts by due week: overdue, this week and the
// next six weeks, each bar labelled with its week and amount.
class DueWeekChart : public QWidget {
    Q_OBJECT
public:
    explicit DueWeekChart(QWidget* parent = nullptr);

    // The amounts of OpenLiabilities::OpenByDueWeek for `today`, in `currency`.
    void SetWeeks(const std::vector<Currency>& weeks, TDateTime today, const QString& currency);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label(int bar) const;

    std::vector<Currency> weeks_;
    TDateTime today_ = 0;
    QString currency_;
};

}  // namespace kwm
