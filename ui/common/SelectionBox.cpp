/*
 * A modal list dialog that returns the index of the chosen entry. The constructor fills and
 * preselects the list, exec runs it, and chosenIndex reads the current row only if the dialog was
 * accepted.
 */
#include "ui/common/SelectionBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/common/DialogButtons.h"

namespace kwm {

SelectionBox::SelectionBox(const QString& caption, const QStringList& entries, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(caption);
    list_->addItems(entries);
    // Row -1 leaves an empty list with no current row, so accepting it still yields -1.
    list_->setCurrentRow(entries.isEmpty() ? -1 : 0);
    list_->setMinimumWidth(qMax(260, list_->sizeHintForColumn(0) + 40));
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(AddOkCancelButtons(this));
    list_->setFocus();
}

int SelectionBox::chosenIndex() const {
    return result() == QDialog::Accepted ? list_->currentRow() : -1;
}

int ExecSelectionBox(const QString& caption, const QStringList& entries) {
    SelectionBox box(caption, entries, QApplication::activeWindow());
    box.exec();
    return box.chosenIndex();
}

}  // namespace kwm
