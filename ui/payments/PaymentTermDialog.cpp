/*
 * Edits one payment term in place. The constructor builds the header, the kind group and the term
 * group, loads the term's values and keeps ok_ for Enter navigation. Toggling the kind relabels
 * the number row and shows the week row only for day terms. accept writes all four fields back
 * into the caller's term; cancel leaves it as it was.
 */
#include "ui/payments/PaymentTermDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Translate.h"
#include "journal/PaymentTerm.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/DialogButtons.h"

namespace kwm {

namespace {
// Named spin box with the given range, right aligned for numbers.
QSpinBox* numberBox(int minimum, int maximum, const char* name) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}
}  // namespace

TKWM00207Form5::TKWM00207Form5(TPaymentTerm& term, QWidget* parent) : QDialog(parent), term_(term) {
    setObjectName(QStringLiteral("KWM00207Form5"));
    setWindowTitle(QStringLiteral("[0207 - 05] - ") + Tr("Zahlungsbedingung bearbeiten"));
    auto* body = new QVBoxLayout;
    body->addWidget(buildKindGroup());
    body->addWidget(buildTermGroup());
    QDialogButtonBox* buttons = AddOkCancelButtons(this);
    // The OK button is found by its accept role so the event filter can move focus to it.
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            ok_ = static_cast<QPushButton*>(button);
    body->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    // No outer margins, so the white header spans the full width; the body keeps its default
    // margins inside its own widget.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildHeader());
    auto* bodyMargins = new QWidget;
    bodyMargins->setLayout(body);
    layout->addWidget(bodyMargins);

    (term.kind == TPaymentTerm::ptDays ? days_ : halfMonths_)->setChecked(true);
    number_->setValue(term.days);
    percent_->setNumber(term.percent);
    // any count other than 5 or 6 means every day, which the dialog shows as 7
    const bool weekdaysOnly = term.daysPerWeek == 5 || term.daysPerWeek == 6;
    daysPerWeek_->setValue(weekdaysOnly ? term.daysPerWeek : 7);
    // Run once by hand so the labels fit the loaded kind before any toggle.
    showKind();
    // The two radio buttons share a group box and exclude each other, so days_ toggles on either
    // change and one connection covers both.
    connect(days_, &QRadioButton::toggled, this, &TKWM00207Form5::showKind);
    number_->installEventFilter(this);
    percent_->installEventFilter(this);
    number_->setFocus();
}

// The controls report their last change while they are destroyed; the dialog is no longer there to
// hear it.
TKWM00207Form5::~TKWM00207Form5() {
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

bool TKWM00207Form5::Execute(TPaymentTerm& term, QWidget* parent) {
    TKWM00207Form5 dialog(term, parent);
    // The term changes only through accept, so a cancelled dialog leaves it untouched.
    return dialog.exec() == QDialog::Accepted;
}

QWidget* TKWM00207Form5::buildHeader() {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("Kopf"));
    // Background filling is needed for the white palette to paint behind the header.
    header->setAutoFillBackground(true);
    QPalette white = header->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(white);
    auto* title = new QLabel(Tr("Zahlungsbedingung bearbeiten"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* layout = new QVBoxLayout(header);
    layout->addWidget(title);
    layout->addWidget(new QLabel(Tr("Es werden zwei Typen von Zahlungsbedingungen unterstuetzt.")));
    layout->addWidget(new QLabel(Tr("Waehlen Sie den gewuenschten Typ aus!")));
    return header;
}

QWidget* TKWM00207Form5::buildKindGroup() {
    auto* group = new QGroupBox(Tr("Zahlungsbedingungstyp"));
    days_ = new QRadioButton(Tr("Bis x Tage"));
    days_->setObjectName(QStringLiteral("BisXTage"));
    halfMonths_ = new QRadioButton(Tr("Bis Monatsmitte/-ende plus x halbe Monate"));
    halfMonths_->setObjectName(QStringLiteral("HalbeMonate"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(days_);
    layout->addWidget(halfMonths_);
    return group;
}

QWidget* TKWM00207Form5::buildTermGroup() {
    auto* group = new QGroupBox(Tr("Zahlungsbedingung"));
    numberLead_ = new QLabel;
    // 0 to 999, counted in days or half months depending on the kind.
    number_ = numberBox(0, 999, "Tage");
    numberTrail_ = new QLabel;
    percent_ = new AmountEdit;
    percent_->setObjectName(QStringLiteral("Prozent"));
    // No negative percent and at most six characters.
    percent_->setNegativeAllowed(false);
    percent_->setMaxLength(6);
    // Limited to 5, 6 or 7 days per week.
    daysPerWeek_ = numberBox(5, 7, "TageProWoche");

    auto* grid = new QGridLayout(group);
    grid->addWidget(numberLead_, 0, 0);
    grid->addWidget(number_, 0, 1);
    grid->addWidget(numberTrail_, 0, 2);
    grid->addWidget(new QLabel(Tr("Prozent")), 1, 0);
    grid->addWidget(percent_, 1, 1);
    grid->addWidget(new QLabel(Tr("(0 Prozent = Netto)")), 1, 2);
    weekRow_ = new QWidget;
    weekRow_->setObjectName(QStringLiteral("WocheZeile"));
    auto* week = new QHBoxLayout(weekRow_);
    week->setContentsMargins(0, 0, 0, 0);
    week->addWidget(new QLabel(Tr("Eine Woche zaehlt")));
    week->addWidget(daysPerWeek_);
    week->addWidget(new QLabel(Tr("Tage")));
    week->addStretch(1);
    grid->addWidget(weekRow_, 2, 0, 1, 3);
    // The empty fourth column takes the spare width, so the first three stay compact.
    grid->setColumnStretch(3, 1);
    return group;
}

void TKWM00207Form5::showKind() {
    const bool byDays = days_->isChecked();
    numberLead_->setText(byDays ? Tr("Bis") : Tr("Plus"));
    numberTrail_->setText(byDays ? Tr("Tage") : Tr("halbe Monate"));
    // Hidden for half months; its value is still written on accept.
    weekRow_->setVisible(byDays);
}

bool TKWM00207Form5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            (watched == number_ ? static_cast<QWidget*>(percent_) : ok_)->setFocus();
            // Consuming the key keeps the dialog's default button from accepting on Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TKWM00207Form5::accept() {
    term_.kind = days_->isChecked() ? TPaymentTerm::ptDays : TPaymentTerm::ptHalfMonths;
    term_.days = number_->value();
    term_.percent = percent_->number();
    // Always 5 to 7 from the spin box: a stored 4 shows as 7 and is written back as 7 on OK.
    term_.daysPerWeek = daysPerWeek_->value();
    QDialog::accept();
}

}  // namespace kwm
