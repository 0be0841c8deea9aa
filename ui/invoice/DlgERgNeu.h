#pragma once

#include <QDialog>
#include <functional>

#include "journal/NumberRange.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kwm {

// Answers whether the journal already holds an invoice with this number.
using TNumberExists = std::function<bool(const QString& number)>;

// The new-invoice dialog: proposes the next number of a number range, or takes
// a number typed by hand, and refuses numbers the journal already holds.
class TDlgERgNeu : public QDialog {
    Q_OBJECT
public:
    // `journalDir` is the tenant's journal folder; the ranges are those of its
    // range file, or the standard range when there is none.
    TDlgERgNeu(const QString& journalDir, TNumberExists numberExists, QWidget* parent = nullptr);

    // The accepted number, trimmed and upper-cased.
    QString Number() const { return number_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void rangeSelected(int index);
    void manualChosen();
    void rangeChosen();
    void okClicked();
    // Advances the selected range until its next value is free (at most 100
    // times) and proposes that value; shows why when there is none.
    void proposeFreeNumber();
    // Advances the selected range past the number just taken and saves the ranges.
    void consumeRangeNumber();
    TNummernkreis* selectedRange();

    QString rangeFile_;
    TNumberExists numberExists_;
    TNummernkreisObjectList ranges_;
    QString number_;

    QLabel* lbNK_ = nullptr;
    QComboBox* cbNK_ = nullptr;
    QLineEdit* edID_ = nullptr;
    QPushButton* btNK_ = nullptr;
    QPushButton* btMan_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* btCancel_ = nullptr;
};

// Shows the dialog modally; true and the number when it ends with OK.
bool ShowNewInvoiceNumberDialog(const QString& journalDir, const TNumberExists& numberExists,
                                QString& number, QWidget* parent = nullptr);

}  // namespace kwm
