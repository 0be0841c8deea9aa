/*
 * Runs the VAT row dialog. The constructor fills the rate presets from the system settings, builds
 * the list and the three edits, shows the given row and splits the remaining amount. Picking a
 * preset or finishing the rate edit recomputes the split into net and VAT. accept copies the edits
 * into result_, which Execute hands back.
 */
#include "ui/payments/MwStSatzEditForm.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/CurrencyRounding.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/EnterFocusNavigation.h"

namespace kwm {

TMwStSatzEditForm1::TMwStSatzEditForm1(bool roundcurr, const VatRowValues& values,
                                       Currency remaining, bool editMode, QWidget* parent)
    : QDialog(parent),
      roundcurr_(roundcurr),
      remaining_(remaining),
      editMode_(editMode),
      result_(values) {
    setObjectName(QStringLiteral("MwStSatzEditForm1"));
    setWindowTitle(QStringLiteral("[MSED - 01] - ") + Tr("MwSt-Betrag"));
    // Without system settings all three presets are 0.
    if (const TSystemEinstellungen* settings = SystemSettings())
        presets_.FillFromSettings(settings->VatReduced, settings->VatNormal,
                                  settings->VatIncreased);
    else
        presets_.FillFromSettings(0, 0, 0);
    buildControls();

    // The given amounts show first; the split below replaces them whenever remaining is not zero.
    vat_->setAmount(values.vat);
    net_->setAmount(values.net);
    selectGivenRate();
    // In edit mode the rate cannot be chosen or typed, only the amounts changed.
    presetList_->setEnabled(!editMode_);
    rate_->setReadOnly(editMode_);
    split();
    connect(presetList_, &QListWidget::itemClicked, this, &TMwStSatzEditForm1::takePreset);
    // A click can raise both signals; takePreset gives the same result each time.
    connect(presetList_, &QListWidget::itemSelectionChanged, this, &TMwStSatzEditForm1::takePreset);
    connect(rate_, &QLineEdit::editingFinished, this, &TMwStSatzEditForm1::split);
    new EnterFocusNavigation(this, false);
    if (editMode_)
        vat_->setFocus();
    else
        presetList_->setFocus();
}

// The edits report their last change while they are destroyed; the dialog is no longer there to
// hear it.
TMwStSatzEditForm1::~TMwStSatzEditForm1() {
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

bool TMwStSatzEditForm1::Execute(bool roundcurr, VatRowValues& values, Currency remaining,
                                 bool editMode, QWidget* parent) {
    TMwStSatzEditForm1 dialog(roundcurr, values, remaining, editMode, parent);
    // On cancel values stays as it was passed.
    if (dialog.exec() != QDialog::Accepted) return false;
    values = dialog.Result();
    return true;
}

void TMwStSatzEditForm1::buildControls() {
    presetList_ = new QListWidget;
    presetList_->setObjectName(QStringLiteral("MwStSaetze"));
    for (const auto& preset : presets_)
        presetList_->addItem(FloatToText(preset->rate) + QStringLiteral(" %"));
    // Tall enough for four rows plus the frame above and below.
    presetList_->setMaximumHeight(presetList_->sizeHintForRow(0) * 4 +
                                  2 * presetList_->frameWidth());
    presetList_->setMaximumWidth(
        presetList_->fontMetrics().horizontalAdvance(QStringLiteral("00,00 %")) + 40);
    rate_ = new AmountEdit;
    rate_->setObjectName(QStringLiteral("MwStSatz"));
    vat_ = new AmountEdit;
    vat_->setObjectName(QStringLiteral("MwStBetrag"));
    net_ = new AmountEdit;
    net_->setObjectName(QStringLiteral("Netto"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Tr("MwSt-Satz")), 0, 0, Qt::AlignTop);
    grid->addWidget(presetList_, 0, 1);
    grid->addWidget(rate_, 0, 2, Qt::AlignTop);
    auto* vatLabel = new QLabel(Tr("MwSt-Betrag"));
    vatLabel->setBuddy(vat_);
    grid->addWidget(vatLabel, 1, 0);
    grid->addWidget(vat_, 1, 1, 1, 2);
    auto* netLabel = new QLabel(Tr("Netto"));
    netLabel->setBuddy(net_);
    grid->addWidget(netLabel, 2, 0);
    grid->addWidget(net_, 2, 1, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(AddOkCancelButtons(this));
}

void TMwStSatzEditForm1::selectGivenRate() {
    const int index = presets_.IndexOfRate(result_.rate);
    presetList_->setCurrentRow(index);
    rate_->setNumber(result_.rate);
}

void TMwStSatzEditForm1::takePreset() {
    // The list is disabled in edit mode too; this also ignores signals from the initial selection.
    if (editMode_) return;
    const QList<QListWidgetItem*> selected = presetList_->selectedItems();
    // With nothing selected the rate becomes 0.
    const int index = selected.isEmpty() ? -1 : presetList_->row(selected.first());
    rate_->setNumber(index >= 0 ? presets_[index].rate : 0.0);
    split();
}

void TMwStSatzEditForm1::split() {
    // With nothing left to split, the amounts shown are left as they are.
    if (remaining_.isZero()) return;
    const double rate = rate_->number();
    Currency net = remaining_;
    // A negative rate keeps the whole remaining amount as net, so the VAT is 0.
    if (rate >= 0) {
        net = NetFromGross(rate, remaining_);
        if (roundcurr_) net = RoundToFiveCents(net);
    }
    // rounded up beyond the amount split, the net part would leave a VAT of the other sign
    if (remaining_ > Currency() ? net > remaining_ : net < remaining_) net = remaining_;
    net_->setAmount(net);
    // VAT is taken as the difference, so net plus VAT always equals remaining exactly.
    vat_->setAmount(remaining_ - net);
}

void TMwStSatzEditForm1::accept() {
    // The dialog stays open and focus returns to the rate.
    if (rate_->number() < 0) {
        MessageDlg(Tr("Sie muessen eine Mehrwertsteuersatz angeben."), TMsgDlgType::mtError,
                   Buttons({mbOK}));
        rate_->setFocus();
        return;
    }
    // In edit mode the given rate is kept whatever the edit shows.
    if (!editMode_) result_.rate = rate_->number();
    result_.vat = vat_->amount();
    result_.net = net_->amount();
    QDialog::accept();
}

}  // namespace kwm
