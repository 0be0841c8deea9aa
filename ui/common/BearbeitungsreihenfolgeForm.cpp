/*
 * Lists the container's field captions in order as check boxes preset from isVisited. On OK, each
 * box is written back through setVisited under the same index, so a list row and a container field
 * index must stay aligned. Cancel writes nothing.
 */
#include "ui/common/BearbeitungsreihenfolgeForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/Translate.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/EditLineContainer.h"

namespace kwm {

TBearbeitungsreihenfolgeForm::TBearbeitungsreihenfolgeForm(TEditLineContainer& container,
                                                           QWidget* parent)
    : QDialog(parent), container_(container), list_(new QListWidget(this)) {
    setWindowTitle(Tr("Bearbeitungsreihenfolge festlegen"));
    const QStringList captions = container.captions();
    for (int index = 0; index < captions.size(); ++index) {
        auto* item = new QListWidgetItem(captions[index], list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(container.isVisited(index) ? Qt::Checked : Qt::Unchecked);
    }
    list_->setCurrentRow(0);
    // At least 260 pixels wide and tall enough for up to 16 rows: with 18-pixel rows, 10 captions
    // give 188 pixels, while 40 captions are capped at 16 × 18 + 8 = 296 and scroll.
    list_->setMinimumSize(qMax(260, list_->sizeHintForColumn(0) + 40),
                          list_->sizeHintForRow(0) * qMin(int(captions.size()), 16) + 8);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(Tr("Felder, die mit der Eingabetaste angesprungen werden:"), this));
    layout->addWidget(list_, 1);
    layout->addWidget(AddOkCancelButtons(this));
    list_->setFocus();
}

void TBearbeitungsreihenfolgeForm::accept() {
    // The items carry no drag flag and cannot be reordered, so row i is still the container's
    // field i here.
    for (int index = 0; index < list_->count(); ++index)
        container_.setVisited(index, list_->item(index)->checkState() == Qt::Checked);
    QDialog::accept();
}

}  // namespace kwm
