#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace kwm {

// Edits a list of texts: add, edit in place, delete, move up and down.
// Entries left blank after editing are dropped.
class TEditStringList : public QDialog {
    Q_OBJECT
public:
    TEditStringList(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
    QStringList items() const;
    // True when the list now differs from the one given.
    bool isChanged() const { return items() != original_; }

private:
    QPushButton* addButton(const char* caption, void (TEditStringList::*command)());
    void addEntry();
    void editEntry();
    void deleteEntry();
    void moveUp() { moveCurrentBy(-1); }
    void moveDown() { moveCurrentBy(1); }
    void moveCurrentBy(int step);
    void dropBlankEntries();
    void updateButtons();

    const QStringList original_;
    QListWidget* list_;
    QPushButton* editButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
};

// Shows the editor modally; on OK with a changed list stores it in `items` and returns true.
bool ExecEditStringList(const QString& caption, QStringList& items);

}  // namespace kwm
