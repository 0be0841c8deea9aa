#pragma once

#include <QDialog>

#include "core/Protocol.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

namespace kwm {

// Collects protocol entries during a long run, lets the user filter them by
// severity and print them, and is shown at the end only when it holds entries.
class TLogMsgListForm : public QDialog {
    Q_OBJECT
public:
    explicit TLogMsgListForm(const QString& caption, QWidget* parent = nullptr);

    void addEntry(const QString& text, std::uint8_t level);
    const TProtocolEventItemObjectList& entries() const { return entries_; }
    // Enables "Schliessen" and shows the error label only when there are errors.
    void prepareForShow();
    bool isEntryVisible(int index) const;
    bool errorLabelShown() const;
    // Writes every entry as one line, its level's prefix before the text, at 11 point.
    void PrintList(QPrinter& printer) const;

private:
    void applyFilter();
    void print();

    TProtocolEventItemObjectList entries_;
    QListWidget* list_;
    QCheckBox* showErrors_;
    QCheckBox* showWarnings_;
    QCheckBox* showInfos_;
    QLabel* errorImage_;
    QLabel* errorLabel_;
    QPushButton* closeButton_;
};

TLogMsgListForm* CreateLogList(const QString& caption);
// Level 0 is also shown at once in the message dialog.
void AddEntry(TLogMsgListForm* window, const QString& text, std::uint8_t level);
// Shows the window modally when it has entries, then frees it and clears the pointer.
void ShowAndFree(TLogMsgListForm*& window);

}  // namespace kwm
