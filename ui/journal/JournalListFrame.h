#pragma once

#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace kwm {

class IniFile;
class JournalListModel;
class JournalStore;

// The list of all invoices of the journal: a read-only grid sorted by one of the
// five journal indexes, "Gehe zu" to jump to a number and "Suchtext" to narrow
// the list, over the journal of the invoice book. Before the
// journal leaves a row the before-change callback gets that row's number; once
// the selection has rested for 300 ms the load callback gets the new number.
class TERechnungsjournalFrame1 : public QWidget {
    Q_OBJECT
public:
    // A journal that is not open leaves an empty, usable frame.
    TERechnungsjournalFrame1(QWidget* parent, JournalStore& journal);
    ~TERechnungsjournalFrame1() override;

    JournalStore& Journal() { return journal_; }
    bool IsOpen() const { return open_; }

    // Asked before the list leaves an invoice; false when its changes could
    // not be saved: the list then returns to it instead of loading the next.
    void SetBeforeChangeCallback(std::function<bool(const QString&)> callback) {
        beforeChange_ = std::move(callback);
    }
    void SetLoadCallback(std::function<void(const QString&)> callback) {
        load_ = std::move(callback);
    }

    // Column widths and "Fremdbel-Nr." in the section named after the frame.
    void ReadSettings(const IniFile& ini);
    void WriteSettings(IniFile& ini) const;

    // Restarts the delay: the load callback follows 300 ms later.
    void TriggerSelection();
    // Stops (and resumes) following the journal's moves, e.g. while the owner
    // looks something up in the journal.
    void DetachNotifications();
    void AttachNotifications();

    // Positions on the invoice and shows it; false when there is none.
    bool SelectNumber(const QString& number);
    // The next and the previous row of the grid (Page Down and Page Up of the owner).
    void MoveNext();
    void MovePrior();
    QString CurrentNumber() const;
    // Shows the journal as stored now (after other parts saved, inserted or
    // deleted invoices); the current invoice stays selected while it exists.
    void Reload();

    QTableView* Grid() const { return grid_; }
    JournalListModel* Model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a step on the journal; a store failure is reported and gives false.
    bool guarded(const std::function<void()>& step);
    void buildControls();
    QWidget* buildBottomBar();
    void sortByColumn(int column);
    void showSortIndicator();
    void goTo(const QString& text);
    void startSearch();
    void endSearch();
    void numberFoundRows();
    void moveToLastRow();
    void onCurrentRowChanged(const QModelIndex& current);
    void onBeforeMove();
    void onAfterMove();
    void onDelayTick();
    void showCursorRow();
    void changeRows(const std::function<void()>& change);
    void scheduleReload();
    void keepShownRows(int shift);

    JournalStore& journal_;
    bool open_ = false;
    JournalListModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QCheckBox* supplierDocNo_ = nullptr;
    QLineEdit* goToEdit_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QPushButton* startSearch_ = nullptr;
    QPushButton* endSearch_ = nullptr;
    void returnToUnsaved();

    std::function<bool(const QString&)> beforeChange_;
    std::function<void(const QString&)> load_;
    QTimer delayTimer_;
    int elapsedMs_ = 0;
    QMetaObject::Connection beforeMoveConnection_;
    QMetaObject::Connection afterMoveConnection_;
    bool movingFromGrid_ = false;
    bool showingCursorRow_ = false;
    bool showPending_ = false;
    bool reloadScheduled_ = false;
    QString unsaved_;         // the invoice left with unsaved changes
    bool returning_ = false;  // moving back to it: no second save attempt
    bool returned_ = false;   // back on it: it is still shown, no loading
};

}  // namespace kwm
