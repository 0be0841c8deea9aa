#pragma once

#include <QDialog>

#include "core/Currency.h"
#include "journal/MwStBetrag.h"

class QListWidget;

namespace kwm {

class AmountEdit;

// One VAT row as the VAT dialog shows and returns it.
struct VatRowValues {
    double rate = 0;  // percent
    Currency vat;
    Currency net;
};

// The VAT dialog: a rate (from the presets of the system settings or typed),
// the VAT amount and the taxable net amount of one VAT row. In "new" mode it
// splits the part of the gross amount that no row covers yet by the chosen
// rate; in "edit" mode the rate is fixed and only the amounts can be changed.
class TMwStSatzEditForm1 : public QDialog {
    Q_OBJECT
public:
    TMwStSatzEditForm1(bool roundcurr, const VatRowValues& values, Currency remaining,
                       bool editMode, QWidget* parent = nullptr);
    ~TMwStSatzEditForm1() override;

    // Shows the dialog modally; on OK `values` takes the result and true is returned.
    static bool Execute(bool roundcurr, VatRowValues& values, Currency remaining, bool editMode,
                        QWidget* parent = nullptr);

    // The row as confirmed; the given values until the dialog is accepted.
    const VatRowValues& Result() const { return result_; }

public slots:
    // Refuses a negative rate; takes the values on OK.
    void accept() override;

private:
    void buildControls();
    void selectGivenRate();
    void takePreset();
    void split();

    const bool roundcurr_;
    const Currency remaining_;
    const bool editMode_;
    VatRowValues result_;
    TMwStMerkerObjObjectList presets_;
    QListWidget* presetList_ = nullptr;
    AmountEdit* rate_ = nullptr;
    AmountEdit* vat_ = nullptr;
    AmountEdit* net_ = nullptr;
};

}  // namespace kwm
