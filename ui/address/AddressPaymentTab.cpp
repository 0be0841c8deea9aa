/*
 * Edits an address's payment ways in an AddressGrid and its payment terms in a list, working on
 * copies until Take writes them back. Whenever the ways change or another row becomes current, the
 * current row is turned into a TPaymentWay and checked by the address book. The result is shown in
 * red below the grid and returned by Problem. The term list mirrors terms_ by position, so its row
 * numbers index terms_ directly.
 */
#include "ui/address/AddressPaymentTab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "address/AddressBook.h"
#include "core/Translate.h"
#include "ui/address/AddressGrid.h"
#include "ui/address/AddressRows.h"
#include "ui/payments/PaymentTermDialog.h"

namespace kwm {

AddressPaymentTab::AddressPaymentTab(const AddressBook& book, QWidget* parent)
    : QWidget(parent), book_(book) {
    ways_ = new AddressGrid(addressrows::PaymentTitles(), {});
    ways_->setObjectName(QStringLiteral("Zahlungswege"));
    // The kind column is a drop-down whose stored text is the kind's index.
    ways_->SetChoices(addressrows::pwKind, addressrows::PaymentKinds());
    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("Pruefung"));
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    connect(ways_, &AddressGrid::rowsChanged, this, &AddressPaymentTab::checkCurrentWay);
    connect(ways_->Table(), &QTableWidget::currentCellChanged, this,
            &AddressPaymentTab::checkCurrentWay);
    auto* wayBox = new QGroupBox(Tr("Zahlungswege"));
    auto* wayLayout = new QVBoxLayout(wayBox);
    wayLayout->addWidget(ways_);
    wayLayout->addWidget(problem_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wayBox, 2);
    layout->addWidget(buildTerms(), 1);
}

QWidget* AddressPaymentTab::buildTerms() {
    auto* box = new QGroupBox(Tr("Zahlungsbedingungen"));
    termList_ = new QListWidget;
    termList_->setObjectName(QStringLiteral("Zahlungsbedingungen"));
    auto* add = new QPushButton(Tr("Neu"));
    auto* edit = new QPushButton(Tr("Bearbeiten"));
    auto* remove = new QPushButton(Tr("Loeschen"));
    connect(add, &QPushButton::clicked, this, &AddressPaymentTab::AddTerm);
    connect(edit, &QPushButton::clicked, this, &AddressPaymentTab::EditTerm);
    connect(termList_, &QListWidget::itemDoubleClicked, this, &AddressPaymentTab::EditTerm);
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = termList_->currentRow();
        if (row < 0) return;
        // Removes by list row, which equals the term's position because showTerms rebuilds the
        // list in the order of terms_.
        terms_.Delete(row);
        showTerms();
    });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add, edit, remove}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(termList_);
    layout->addLayout(buttons);
    return box;
}

void AddressPaymentTab::Show(const TCustomerAddress& address) {
    ways_->SetRows(addressrows::PaymentRows(address));
    // Works on a clone, so edits in the dialog do not touch the address until Take.
    terms_ = address.zahlungsbedingungen.Clone();
    showTerms();
    // SetRows blocks the grid's signals, so the check is run here for the new rows.
    checkCurrentWay();
}

void AddressPaymentTab::Take(TCustomerAddress& address) const {
    addressrows::TakePaymentRows(ways_->Rows(), address);
    address.zahlungsbedingungen = terms_.Clone();
}

QString AddressPaymentTab::Problem() const { return problem_->text(); }

void AddressPaymentTab::checkCurrentWay() {
    const int row = ways_->Table()->currentRow();
    const QList<QStringList> rows = ways_->Rows();
    // With no current row, or one beyond the rows, the message is cleared.
    const QString problem =
        row >= 0 && row < rows.size()
            ? book_.PaymentWayProblem(addressrows::PaymentWayOfRow(rows.at(row)))
            : QString();
    problem_->setText(problem);
}

void AddressPaymentTab::showTerms() {
    termList_->clear();
    for (const auto& term : terms_) termList_->addItem(term->Description());
}

bool AddressPaymentTab::AddTerm() {
    TPaymentTerm term;
    // A cancelled dialog adds nothing; on OK a copy of the term is appended and selected.
    if (!TKWM00207Form5::Execute(term, window())) return false;
    terms_.Add(std::make_unique<TPaymentTerm>(term));
    showTerms();
    termList_->setCurrentRow(terms_.Count() - 1);
    return true;
}

bool AddressPaymentTab::EditTerm() {
    const int row = termList_->currentRow();
    if (row < 0 || row >= terms_.Count()) return false;
    // The dialog edits the stored term in place, and the row is reselected after the list is
    // rebuilt.
    if (!TKWM00207Form5::Execute(terms_[row], window())) return false;
    showTerms();
    termList_->setCurrentRow(row);
    return true;
}

}  // namespace kwm
