#pragma once

#include <QAbstractItemDelegate>
#include <QWidget>
#include <functional>

#include "core/DoubleString.h"

class QPushButton;
class QTableView;

namespace kwm {

class DoubleStringListModel;

// A two-column list of key/value pairs with "Hinzufuegen", "Bearbeiten" and
// "Loeschen". The owner sets the column captions and widths and may take over
// adding (for example by picking pairs in a dialog) and veto removals. Pairs given
// with setPairs count as unchanged; every change by the user emits changed().
class TDoubleStringsEditorFrame : public QWidget {
    Q_OBJECT
public:
    explicit TDoubleStringsEditorFrame(QWidget* parent = nullptr);

    void setColumn(int column, const QString& caption, int width);
    // Shows copies of the pairs.
    void setPairs(const TDoubleStringListObjectList& pairs);
    const TDoubleStringListObjectList& pairs() const;
    // Appends a pair as a change (emits changed()).
    void addPair(const QString& key, const QString& value);
    // With a handler, "Hinzufuegen" calls it instead of appending a blank pair to edit.
    void setAddHandler(std::function<void()> handler) { addHandler_ = std::move(handler); }
    // Asked before a pair is removed; false keeps it.
    void setRemoveGuard(std::function<bool(const TDoubleString&)> guard) {
        removeGuard_ = std::move(guard);
    }
    // Whether the texts can be edited in place (F2 or "Bearbeiten"); on by default.
    void setEditable(bool editable);

signals:
    void changed();
    // A pair was double-clicked.
    void pairActivated(const TDoubleString& pair);

private:
    QPushButton* addButton(const char* caption, void (TDoubleStringsEditorFrame::*command)());
    void addEntry();
    void editEntry();
    void removeEntry();
    void dropBlankPair(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);
    void updateButtons();

    DoubleStringListModel* model_;
    QTableView* view_;
    QPushButton* editButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    std::function<void()> addHandler_;
    std::function<bool(const TDoubleString&)> removeGuard_;
    bool editable_ = true;
};

}  // namespace kwm
