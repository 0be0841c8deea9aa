#pragma once

class QDialog;
class QDialogButtonBox;

namespace kwm {

// The row "OK" (the default button, accepts) and "Abbrechen" (rejects) of a dialog.
QDialogButtonBox* AddOkCancelButtons(QDialog* dialog);

}  // namespace kwm
