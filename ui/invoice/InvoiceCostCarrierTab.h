#pragma once

#include <QWidget>

#include "core/Currency.h"

class QLabel;
class QTableWidget;

namespace kwm {

class JournalStore;

// The tab "Kostentraegerbuchungen": the cost-carrier rows of the current invoice
// in a read-only grid, with the sum of the bookings, the invoice's net amount
// and the difference above it. Adding, editing and deleting rows come later;
// their menu entries are present and disabled.
class TInvoiceCostCarrierTab : public QWidget {
    Q_OBJECT
public:
    explicit TInvoiceCostCarrierTab(QWidget* parent = nullptr);

    // Lists the rows of invoice `number` (none for an empty number) and returns
    // their sum of quantity times unit price.
    Currency ShowRows(JournalStore& journal, const QString& number);
    // The header values: the bookings' sum, the net amount and their difference.
    void ShowSums(Currency bookings, Currency net);

    QTableWidget* grid = nullptr;
    QLabel* bookingsSum = nullptr;
    QLabel* netAmount = nullptr;
    QLabel* difference = nullptr;

private:
    QWidget* buildHeader();
    void buildMenu();
};

}  // namespace kwm
