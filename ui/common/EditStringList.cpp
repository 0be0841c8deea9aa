/*
 * Runs a modal list editor whose rows are editable list-widget items, with a column of command
 * buttons beside the list and OK/Cancel below. Editing ends through the delegate's closeEditor
 * signal, which sweeps out every blank row, and items() also skips blank rows, so the result holds
 * no whitespace-only entries. ExecEditStringList compares the result with the list given at
 * construction and writes back only an accepted, changed list.
 */
#include "ui/common/EditStringList.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Translate.h"
#include "ui/common/DialogButtons.h"

namespace kwm {

TEditStringList::TEditStringList(const QString& caption, const QStringList& items, QWidget* parent)
    : QDialog(parent), original_(items), list_(new QListWidget(this)) {
    setWindowTitle(caption);
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, list_);
        // Each given row is made editable here; rows from addEntry get the same flag.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list_->setMinimumWidth(280);
    connect(list_, &QListWidget::currentRowChanged, this, &TEditStringList::updateButtons);
    connect(list_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &TEditStringList::dropBlankEntries);

    auto* commands = new QVBoxLayout;
    addButton("Hinzufuegen", &TEditStringList::addEntry);
    editButton_ = addButton("Bearbeiten", &TEditStringList::editEntry);
    deleteButton_ = addButton("Loeschen", &TEditStringList::deleteEntry);
    upButton_ = addButton("Nach oben", &TEditStringList::moveUp);
    downButton_ = addButton("Nach unten", &TEditStringList::moveDown);
    // Runs before AddOkCancelButtons, so only the five command buttons exist yet and they are
    // stacked in creation order.
    for (QPushButton* button : findChildren<QPushButton*>()) commands->addWidget(button);
    commands->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(AddOkCancelButtons(this));
    list_->setCurrentRow(items.isEmpty() ? -1 : 0);
    list_->setFocus();
    updateButtons();
}

QPushButton* TEditStringList::addButton(const char* caption, void (TEditStringList::*command)()) {
    auto* button = new QPushButton(Tr(caption), this);
    // Not auto-default, so Enter does not press a command button just because it has the focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

QStringList TEditStringList::items() const {
    QStringList texts;
    for (int row = 0; row < list_->count(); ++row)
        if (!list_->item(row)->text().trimmed().isEmpty()) texts << list_->item(row)->text();
    return texts;
}

void TEditStringList::addEntry() {
    // The new row starts empty; left empty, it is removed by dropBlankEntries when editing ends.
    auto* item = new QListWidgetItem(list_);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    list_->setCurrentItem(item);
    list_->setFocus();
    list_->editItem(item);
}

void TEditStringList::editEntry() {
    if (QListWidgetItem* item = list_->currentItem()) {
        list_->setFocus();
        list_->editItem(item);
    }
}

void TEditStringList::deleteEntry() {
    delete list_->takeItem(list_->currentRow());
    updateButtons();
}

void TEditStringList::moveCurrentBy(int step) {
    const int row = list_->currentRow();
    const int target = row + step;
    // Moves stay inside the list: row 0 cannot go up, and of three rows row 2 cannot go down.
    if (row < 0 || target < 0 || target >= list_->count()) return;
    // Taking and reinserting the item keeps its text and flags.
    list_->insertItem(target, list_->takeItem(row));
    list_->setCurrentRow(target);
}

void TEditStringList::dropBlankEntries() {
    // Walks backwards so removing a row does not shift rows still to be checked.
    for (int row = list_->count() - 1; row >= 0; --row)
        if (list_->item(row)->text().trimmed().isEmpty()) delete list_->takeItem(row);
    updateButtons();
}

void TEditStringList::updateButtons() {
    const int row = list_->currentRow();
    editButton_->setEnabled(row >= 0);
    deleteButton_->setEnabled(row >= 0);
    upButton_->setEnabled(row > 0);
    // With three rows: row 0 enables down but not up, row 2 up but not down, and no current row
    // disables all four.
    downButton_->setEnabled(row >= 0 && row < list_->count() - 1);
}

bool ExecEditStringList(const QString& caption, QStringList& items) {
    TEditStringList editor(caption, items, QApplication::activeWindow());
    // Cancel and OK without changes both return false and leave `items` as it was.
    if (editor.exec() != QDialog::Accepted || !editor.isChanged()) return false;
    items = editor.items();
    return true;
}

}  // namespace kwm
