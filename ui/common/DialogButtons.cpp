/*
 * Creates an OK and Cancel button box for a dialog, with captions from MessageDialog, and wires
 * accepted and rejected to the dialog's accept and reject. Adding the box to a layout is left to
 * the caller.
 */
#include "ui/common/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "ui/common/MessageDialog.h"

namespace kwm {

QDialogButtonBox* AddOkCancelButtons(QDialog* dialog) {
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* ok =
        box->addButton(MessageDialog::ButtonCaption(mbOK), QDialogButtonBox::AcceptRole);
    box->addButton(MessageDialog::ButtonCaption(mbCancel), QDialogButtonBox::RejectRole);
    // OK as the default button makes Enter accept the dialog.
    ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

}  // namespace kwm
