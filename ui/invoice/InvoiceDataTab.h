#pragma once

#include <QComboBox>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kwm {

class AmountEdit;
class DateEdit;
class PaymentTermList;
class TERechnungsJConfig;

// A drop-down list that is filled by its owner each time it drops down.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void setBeforePopup(std::function<void()> fill) { beforePopup_ = std::move(fill); }
    void showPopup() override;

private:
    std::function<void()> beforePopup_;
};

// The controls of the tab "Rechnungsdaten": the invoice's supplier, numbers,
// dates, choice fields, payment way and terms, amounts and VAT rows, and the
// grey line of who created and changed it. The editor fills and watches them.
class TInvoiceDataTab : public QWidget {
    Q_OBJECT
public:
    explicit TInvoiceDataTab(QWidget* parent = nullptr);

    // Each list gets an empty first entry and then the configured entries.
    void FillChoices(const TERechnungsJConfig& config);

    QLineEdit* supplier = nullptr;
    QLabel* supplierText = nullptr;
    QPushButton* selectSupplier = nullptr;
    QLineEdit* documentNo = nullptr;
    DateEdit* invoiceDate = nullptr;
    DateEdit* valueDate = nullptr;
    DateEdit* dueDate = nullptr;
    QComboBox* docType = nullptr;
    QComboBox* costType = nullptr;
    QComboBox* counterAccount = nullptr;
    QComboBox* description = nullptr;
    QToolButton* editPresets = nullptr;
    DropDownList* paymentWay = nullptr;
    QPlainTextEdit* paymentMemo = nullptr;
    QComboBox* state = nullptr;
    PaymentTermList* terms = nullptr;
    AmountEdit* gross = nullptr;
    QListWidget* vatRows = nullptr;
    QLineEdit* net = nullptr;
    QLabel* statusLine = nullptr;
    // "Dokument zu dieser Rechnung oeffnen." (tag 100) or "... hinzufuegen." (tag 101)
    QLabel* documentLink = nullptr;
    QToolButton* deleteDocument = nullptr;

private:
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
};

}  // namespace kwm
