/*
 * Declares the dialog for open liabilities, bound by reference to the invoice book it was made
 * for. It holds three pieces of state: the result of the last search (open_), the payment rows
 * prepared from it (payments_), and whether payments were booked. The public actions search, move
 * open items into the payment list with or without discount, edit or remove payments, export them
 * as SEPA transfers and book them. The private builders make the search, open and payment panels.
 * The widget pointers start out null.
 */
#pragma once

#include <QDialog>
#include <functional>

#include "journal/ERgZbReferenz.h"
#include "payments/OpenLiabilities.h"

class QAbstractItemModel;
class QCheckBox;
class QLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kwm {

class DateEdit;
class DueWeekChart;
class InvoiceBook;
class OpenLiabilitiesModel;
class PaymentListModel;

// "Offene Verbindlichkeiten": finds the unpaid invoices, prepares their
// payments with or without cash discount, exports them as SEPA transfers and
// books them through the invoice book.
class TKWM00607Form2 : public QDialog {
    Q_OBJECT
public:
    // Keeps only a reference to book, so the invoice book must outlive the dialog.
    TKWM00607Form2(InvoiceBook& book, QWidget* parent = nullptr);
    ~TKWM00607Form2() override;

    // Shows the window modally; true when payments were booked.
    static bool Execute(InvoiceBook& book, QWidget* parent = nullptr);

    // Both lists are returned by reference to the dialog's own members, so they are valid only
    // while the dialog exists.
    const OpenLiabilities& OpenList() const { return open_; }
    const TERgZbReferenzObjectList& Payments() const { return payments_; }
    bool Booked() const { return booked_; }

    void Search();
    void AddPayment(bool withDiscount);
    void AddAll();
    void RemoveOpen();
    void EditPayment();
    void RemovePayment();
    void RemoveAllPayments();
    void ExportSepa();
    void BookPayments();

protected:
    // QDialog sends accept, reject and closing the window through done, so this override sees
    // every way the dialog ends.
    void done(int result) override;

private:
    QWidget* buildSearchPanel();
    QWidget* buildOpenPanel();
    QWidget* buildPaymentPanel();
    QPushButton* addButton(QLayout* row, const char* name, const QString& caption,
                           const std::function<void()>& action);
    QTableView* buildTable(QAbstractItemModel* model, const char* name);
    OpenLiabilitySearch searchInput() const;
    void focusRefused(OpenLiabilitySearch::Field field);
    void fillSuppliers();
    void enableSearchFields();
    void addRow(int row, bool best, bool withDiscount);
    bool confirmDuplicate(int row);
    void showOpenList();
    void showPayments(int selectRow);
    void showTotals();
    int selectedRow(QTableView* table) const;
    // The print dialog of the list, or a notice when it is empty.
    void printList(bool openList);
    void readColumnWidths();
    void writeColumnWidths() const;

    // Fixed at construction; every action of the dialog works on this one book.
    InvoiceBook& book_;
    OpenLiabilities open_;
    TERgZbReferenzObjectList payments_;
    // Starts false for each dialog and is what Booked() reports.
    bool booked_ = false;

    // Controls of the search panel; like every widget pointer below, null until assigned.
    QCheckBox* fromCheck_ = nullptr;
    DateEdit* fromDate_ = nullptr;
    QRadioButton* allRadio_ = nullptr;
    QRadioButton* toInvoiceRadio_ = nullptr;
    DateEdit* toInvoiceDate_ = nullptr;
    QRadioButton* toDueRadio_ = nullptr;
    DateEdit* dueDate_ = nullptr;
    QCheckBox* discountCheck_ = nullptr;
    DateEdit* checkDate_ = nullptr;
    QCheckBox* supplierCheck_ = nullptr;
    QComboBox* supplierBox_ = nullptr;
    QLabel* sumOpen_ = nullptr;
    QLabel* sumDiscount_ = nullptr;
    QLabel* sumPayments_ = nullptr;
    // Views and models of the two lists and the chart; null until assigned.
    DueWeekChart* chart_ = nullptr;
    OpenLiabilitiesModel* openModel_ = nullptr;
    PaymentListModel* paymentModel_ = nullptr;
    QTableView* openTable_ = nullptr;
    QTableView* paymentTable_ = nullptr;
};

}  // namespace kwm
