/*
 * Builds a table view over a DoubleStringListModel with add, edit and remove buttons below it. Row
 * inserts, row removals and data edits in the model are relayed as changed(), while a full reset
 * from setPairs only refreshes the buttons. Adding either defers to an owner handler or appends a
 * blank pair and opens its key cell; the delegate's closeEditor signal then drops that pair if
 * both texts are still blank. Removal first asks the optional guard with the current pair.
 */
#include "ui/common/DoubleStringsEditorFrame.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Translate.h"
#include "ui/common/DoubleStringListModel.h"

namespace kwm {

namespace {
// Whitespace-only texts count as blank, so a pair of two spaces is dropped like an empty one.
bool isBlank(const TDoubleString& pair) {
    return pair.Key.trimmed().isEmpty() && pair.Value.trimmed().isEmpty();
}
}  // namespace

TDoubleStringsEditorFrame::TDoubleStringsEditorFrame(QWidget* parent)
    : QWidget(parent), model_(new DoubleStringListModel(this)), view_(new QTableView(this)) {
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    // Only F2 opens an editor, so a double-click stays free for pairActivated.
    view_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    connect(view_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit pairActivated(model_->pairs()[index.row()]); });
    connect(view_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &TDoubleStringsEditorFrame::dropBlankPair);
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TDoubleStringsEditorFrame::updateButtons);
    // Inserts and removals count as well, so appending a blank pair and dropping it again each
    // emit changed().
    connect(model_, &QAbstractItemModel::dataChanged, this, &TDoubleStringsEditorFrame::changed);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TDoubleStringsEditorFrame::changed);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &TDoubleStringsEditorFrame::changed);
    // setPairs resets the model, which reaches only updateButtons and emits no changed().
    connect(model_, &QAbstractItemModel::modelReset, this,
            &TDoubleStringsEditorFrame::updateButtons);

    auto* commands = new QHBoxLayout;
    commands->addWidget(addButton("Hinzufuegen", &TDoubleStringsEditorFrame::addEntry));
    editButton_ = addButton("Bearbeiten", &TDoubleStringsEditorFrame::editEntry);
    commands->addWidget(editButton_);
    removeButton_ = addButton("Loeschen", &TDoubleStringsEditorFrame::removeEntry);
    commands->addWidget(removeButton_);
    commands->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addLayout(commands);
    updateButtons();
}

QPushButton* TDoubleStringsEditorFrame::addButton(const char* caption,
                                                  void (TDoubleStringsEditorFrame::*command)()) {
    auto* button = new QPushButton(Tr(caption), this);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

void TDoubleStringsEditorFrame::setColumn(int column, const QString& caption, int width) {
    model_->setHeader(column, caption);
    view_->setColumnWidth(column, width);
}

void TDoubleStringsEditorFrame::setPairs(const TDoubleStringListObjectList& pairs) {
    model_->setPairs(pairs);
}

const TDoubleStringListObjectList& TDoubleStringsEditorFrame::pairs() const {
    return model_->pairs();
}

void TDoubleStringsEditorFrame::addPair(const QString& key, const QString& value) {
    model_->appendPair(key, value);
}

void TDoubleStringsEditorFrame::setEditable(bool editable) {
    // Kept here as well because addEntry and editEntry check it before opening an editor; the
    // remove button stays visible either way.
    editable_ = editable;
    model_->setEditable(editable);
    editButton_->setVisible(editable);
}

void TDoubleStringsEditorFrame::addEntry() {
    // An owner handler takes over even when in-place editing is off.
    if (addHandler_) {
        addHandler_();
        return;
    }
    if (!editable_) return;
    model_->appendPair({}, {});
    // The appended pair is the last row, and its key column is where editing starts.
    const QModelIndex key = model_->index(model_->rowCount() - 1, 0);
    view_->setCurrentIndex(key);
    view_->setFocus();
    view_->edit(key);
}

void TDoubleStringsEditorFrame::editEntry() {
    const QModelIndex current = view_->currentIndex();
    if (!editable_ || !current.isValid()) return;
    view_->setFocus();
    view_->edit(current);
}

void TDoubleStringsEditorFrame::removeEntry() {
    const int row = view_->currentIndex().row();
    if (row < 0) return;
    // A guard returning false leaves the pair in place and emits nothing.
    if (removeGuard_ && !removeGuard_(model_->pairs()[row])) return;
    model_->removePair(row);
}

// A pair left without key and value when its editing ends is not kept; moving on
// to the other column of the same pair does not end its editing.
void TDoubleStringsEditorFrame::dropBlankPair(QWidget*, QAbstractItemDelegate::EndEditHint hint) {
    // These are the hints given when Tab or Shift+Tab leave a cell for its neighbour.
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem)
        return;
    // Only the current row is checked; blank pairs in other rows stay.
    const int row = view_->currentIndex().row();
    if (row >= 0 && isBlank(model_->pairs()[row])) model_->removePair(row);
}

void TDoubleStringsEditorFrame::updateButtons() {
    // Both buttons need a current row; with no rows the view has no valid current index, so they
    // stay disabled.
    const bool selected = view_->currentIndex().isValid();
    editButton_->setEnabled(selected);
    removeButton_->setEnabled(selected);
}

}  // namespace kwm
