#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace kwm {

// Lets the user choose one entry of a list: the first entry starts selected;
// "OK", Enter or a double-click chooses, "Abbrechen" or Escape cancels.
class SelectionBox : public QDialog {
    Q_OBJECT
public:
    SelectionBox(const QString& caption, const QStringList& entries, QWidget* parent = nullptr);
    // The index of the chosen entry once accepted, else -1.
    int chosenIndex() const;

private:
    QListWidget* list_;
};

// Shows the box modally; the chosen index, -1 when cancelled or the list is empty.
int ExecSelectionBox(const QString& caption, const QStringList& entries);

}  // namespace kwm
