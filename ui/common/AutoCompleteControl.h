#pragma once

#include <QObject>

#include "core/DoubleString.h"

class QLineEdit;
class QListView;

namespace kwm {

class AutoCompleteModel;

// A type-ahead list for a number edit. It knows (number, display text) pairs;
// any key other than Enter and F3 opens a list below the edit with the entries
// matching the text (see AutoCompleteModel); Up and Down move in it and put the
// chosen number into the edit. When the edit loses the focus, the selected
// entry's number is taken, or else a text that is no known number is removed;
// the list closes. Enter while the list shows a single entry takes it. Only the user's typing and
// choosing change the text, never the owner's setText.
class TAutoCompleteControl : public QObject {
    Q_OBJECT
public:
    explicit TAutoCompleteControl(QLineEdit* edit);

    void setEntries(const TDoubleStringListObjectList& entries);
    void addEntry(const QString& number, const QString& displayText);
    bool containsNumber(const QString& number) const;
    QListView* popup() const { return popup_; }

signals:
    // A text that is no known number was removed on leaving the edit.
    void unknownTextRemoved(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool editKeyPressed(int key);
    void showPopup();
    void hidePopup();
    void moveSelection(int step);
    void choose(int row);
    void takeSelectionOrRemoveUnknown();

    QLineEdit* edit_;
    AutoCompleteModel* model_;
    QListView* popup_;
};

}  // namespace kwm
