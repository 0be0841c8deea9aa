#pragma once

#include <QWidget>
#include <vector>

#include "core/Currency.h"
#include "journal/Splitbuchung.h"

class QLabel;
class QTableWidget;

namespace kwm {

class JournalStore;

// The tab "Kostentraegerbuchungen": the cost-carrier rows of the current invoice
// in a read-only grid, with the sum of the bookings, the invoice's net amount
// and the difference above it; its menu asks for adding, editing and deleting.
class TInvoiceCostCarrierTab : public QWidget {
    Q_OBJECT
public:
    explicit TInvoiceCostCarrierTab(QWidget* parent = nullptr);

    // Lists the rows of invoice `number` (none for an empty number) and returns
    // their sum of quantity times unit price.
    Currency ShowRows(JournalStore& journal, const QString& number);
    // The header values: the bookings' sum, the net amount and their difference.
    void ShowSums(Currency bookings, Currency net);
    // The row the grid stands on, as it was read; nullptr without one.
    const TSplitbuchung* CurrentRow() const;

    QTableWidget* grid = nullptr;
    QLabel* bookingsSum = nullptr;
    QLabel* netAmount = nullptr;
    QLabel* difference = nullptr;

signals:
    void addRequested();
    void editRequested();
    void deleteRequested();

private:
    QWidget* buildHeader();
    void buildMenu();

    std::vector<TSplitbuchung> rows_;
};

}  // namespace kwm
