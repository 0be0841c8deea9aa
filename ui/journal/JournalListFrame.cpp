/*
 * Keeps a paged grid of the journal and the journal cursor in step both ways: choosing a row moves
 * the cursor, and a cursor move selects its row in the grid, with movingFromGrid_ and
 * showingCursorRow_ stopping the echo. Each move also restarts a delay of 100 ms ticks. When it
 * runs out, the load callback gets the current number, or the list goes back to an invoice the
 * before-change callback refused to leave. Every change of the row set runs through changeRows,
 * which disables the journal's controls, applies the change, reloads the model and shows the
 * cursor row once the controls return.
 */
#include "ui/journal/JournalListFrame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>

#include "core/DatabaseCursor.h"
#include "core/Formats.h"
#include "core/IniFile.h"
#include "core/Translate.h"
#include "journal/JournalStore.h"
#include "ui/common/BookReport.h"
#include "ui/common/InvoiceWaitCursor.h"
#include "ui/journal/JournalListModel.h"

namespace kwm {

namespace {

// The delay ends on the tick that brings the count to kSettleMs, so three ticks of 100 ms without
// a new move.
constexpr int kTickMs = 100;
constexpr int kSettleMs = 300;
constexpr int kGoToMaxLength = 20;
// Least widths in model column order; a column whose bold title needs more gets wider in
// buildControls.
constexpr int kDefaultWidths[JournalListModel::ColumnCount] = {130, 115, 80, 80, 170, 80, 120, 120};

// Turns every letter into a capital as it is typed.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // Upper-cases the whole text on every edit and accepts any input, so goTo always receives
        // capitals.
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

// open_ is read only here, so a journal opened later is not taken up by this frame.
TERechnungsjournalFrame1::TERechnungsjournalFrame1(QWidget* parent, JournalStore& journal)
    : QWidget(parent), journal_(journal), open_(journal.IsOpen()) {
    setObjectName(QStringLiteral("ERechnungsjournalFrame1"));
    // The model is made first because buildControls hands it to the grid and sizes the columns
    // from its titles.
    model_ = new JournalListModel(journal_, this);
    buildControls();

    delayTimer_.setInterval(kTickMs);
    connect(&delayTimer_, &QTimer::timeout, this, &TERechnungsjournalFrame1::onDelayTick);
    // While the journal's controls are disabled the grid does not repaint, so a row change under
    // changeRows is painted once.
    connect(&journal_, &JournalStore::controlsDisabled, this,
            [this] { grid_->setUpdatesEnabled(false); });
    connect(&journal_, &JournalStore::controlsEnabled, this, [this] {
        grid_->setUpdatesEnabled(true);
        // A cursor move during the disabled span left its row to be shown now.
        if (showPending_) showCursorRow();
    });
    connect(&journal_, &JournalStore::refreshed, this, &TERechnungsjournalFrame1::scheduleReload);
    connect(model_, &PagedTableModel::rowsShifted, this, &TERechnungsjournalFrame1::keepShownRows);
    AttachNotifications();
    showCursorRow();
}

TERechnungsjournalFrame1::~TERechnungsjournalFrame1() {
    DetachNotifications();
    delayTimer_.stop();
    // The grid lets go of the model before it is deleted, so the grid holds no pointer to a
    // destroyed model while the frame's children are torn down.
    grid_->setModel(nullptr);
    delete model_;
}

bool TERechnungsjournalFrame1::guarded(const std::function<void()>& step) {
    // Only store errors are caught; any other exception goes on to the caller.
    try {
        step();
        return true;
    } catch (const EJournalStoreError& error) {
        ReportStoreError(error);
        return false;
    }
}

void TERechnungsjournalFrame1::buildControls() {
    grid_ = new QTableView;
    grid_->setObjectName(QStringLiteral("Journalliste"));
    // The row height is set before the rows arrive: set later, it would pass
    // over every row of a long list once more.
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows of font height plus 6 px, e.g. 22 px rows for a 16 px font; keepShownRows uses
    // the same height as its scroll step.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->setAlternatingRowColors(true);
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics titleMetrics(bold);
    for (int column = 0; column < JournalListModel::ColumnCount; ++column) {
        const QString title = model_->headerData(column, Qt::Horizontal).toString();
        // E.g. a bold title 110 px wide gives 138 px, more than the default 130; a 90 px title
        // keeps 130.
        grid_->setColumnWidth(
            column, std::max(kDefaultWidths[column], titleMetrics.horizontalAdvance(title) + 28));
    }
    connect(header, &QHeaderView::sectionClicked, this, &TERechnungsjournalFrame1::sortByColumn);
    // The grid makes its selection model in setModel, so this connect must come after it.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TERechnungsjournalFrame1::onCurrentRowChanged);
    showSortIndicator();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(grid_, 1);
    layout->addWidget(buildBottomBar());
}

QWidget* TERechnungsjournalFrame1::buildBottomBar() {
    auto* bar = new QWidget;
    supplierDocNo_ = new QCheckBox(Tr("Fremdbel-Nr."));
    supplierDocNo_->setObjectName(QStringLiteral("FremdbelNr"));
    // Checked: "Gehe zu" looks for a supplier document number; unchecked, goTo uses GoToNearest.
    supplierDocNo_->setChecked(true);
    goToEdit_ = new QLineEdit;
    goToEdit_->setObjectName(QStringLiteral("GeheZu"));
    goToEdit_->setMaxLength(kGoToMaxLength);
    goToEdit_->setValidator(new CapitalsValidator(goToEdit_));
    searchEdit_ = new QLineEdit;
    searchEdit_->setObjectName(QStringLiteral("Suchtext"));
    startSearch_ = new QPushButton(Tr("Suche starten"));
    startSearch_->setObjectName(QStringLiteral("SucheStarten"));
    endSearch_ = new QPushButton(Tr("Suche beenden"));
    endSearch_->setObjectName(QStringLiteral("SucheBeenden"));
    // Enabled only while a search is active.
    endSearch_->setEnabled(false);

    // Each change of the text jumps at once, one journal lookup per keystroke.
    connect(goToEdit_, &QLineEdit::textChanged, this, &TERechnungsjournalFrame1::goTo);
    searchEdit_->installEventFilter(this);
    grid_->installEventFilter(this);
    connect(startSearch_, &QPushButton::clicked, this, &TERechnungsjournalFrame1::startSearch);
    connect(endSearch_, &QPushButton::clicked, this, &TERechnungsjournalFrame1::endSearch);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(Tr("Gehe zu")));
    layout->addWidget(supplierDocNo_);
    layout->addWidget(goToEdit_, 1);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(Tr("Suchtext")));
    layout->addWidget(searchEdit_, 2);
    layout->addWidget(startSearch_);
    layout->addWidget(endSearch_);
    return bar;
}

// Enter in the search text starts the search and goes no further (in a dialog
// it would also press the dialog's default button). Ctrl+End in a list of
// found rows that is still growing goes to the last found row, not to the
// last row read so far.
bool TERechnungsjournalFrame1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    if (watched == searchEdit_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        startSearch();
        return true;
    }
    // Only while the model still has rows to fetch; with all rows read the grid handles Ctrl+End
    // itself.
    if (watched == grid_ && key == Qt::Key_End &&
        keyEvent->modifiers().testFlag(Qt::ControlModifier) && model_->canFetchMore({})) {
        moveToLastRow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TERechnungsjournalFrame1::moveToLastRow() {
    const InvoiceWaitCursor busy;
    // The cursor goes to the journal's last row and the model is reloaded around it.
    changeRows([this] { journal_.Cursor().Last(); });
}

void TERechnungsjournalFrame1::ReadSettings(const IniFile& ini) {
    for (int column = 0; column < JournalListModel::ColumnCount; ++column) {
        // Keys are the grid's name plus the column number, e.g. "Journalliste3" in section
        // "ERechnungsjournalFrame1"; the current width is the default, and a stored width of 0 or
        // less is ignored.
        const int width =
            ini.readInteger(objectName(), grid_->objectName() + QString::number(column),
                            grid_->columnWidth(column));
        if (width > 0) grid_->setColumnWidth(column, width);
    }
    supplierDocNo_->setChecked(ini.readBool(objectName(), supplierDocNo_->objectName(), true));
}

void TERechnungsjournalFrame1::WriteSettings(IniFile& ini) const {
    for (int column = 0; column < JournalListModel::ColumnCount; ++column)
        ini.writeInteger(objectName(), grid_->objectName() + QString::number(column),
                         grid_->columnWidth(column));
    ini.writeBool(objectName(), supplierDocNo_->objectName(), supplierDocNo_->isChecked());
}

void TERechnungsjournalFrame1::TriggerSelection() {
    elapsedMs_ = 0;
    // A call within the delay restarts the count, so only the last of several quick moves leads to
    // a load.
    delayTimer_.start();
}

void TERechnungsjournalFrame1::onDelayTick() {
    // A stray tick after the delay has run out does nothing.
    if (elapsedMs_ >= kSettleMs) return;
    elapsedMs_ += kTickMs;
    // The count goes 100, 200, 300, and only the third tick goes on.
    if (elapsedMs_ < kSettleMs) return;
    delayTimer_.stop();
    // A pending unsaved invoice comes first, and the list returns to it. Otherwise returned_,
    // cleared here, marks the cycle started by that return, which loads nothing.
    if (!unsaved_.isEmpty())
        returnToUnsaved();
    else if (std::exchange(returned_, false))
        return;
    else if (load_)
        load_(CurrentNumber());
}

void TERechnungsjournalFrame1::returnToUnsaved() {
    const QString number = std::exchange(unsaved_, {});
    // Locating the number moves the cursor, and its afterMove restarts the delay; the next settled
    // tick then finds returned_.
    returning_ = true;
    // the invoice may have left the list (a search): the editor keeps showing it
    returned_ = SelectNumber(number);
    returning_ = false;
}

void TERechnungsjournalFrame1::DetachNotifications() {
    disconnect(beforeMoveConnection_);
    disconnect(afterMoveConnection_);
    // Empty handles let AttachNotifications connect again; it returns early while the before-move
    // handle is set, so attaching twice connects once.
    beforeMoveConnection_ = {};
    afterMoveConnection_ = {};
}

void TERechnungsjournalFrame1::AttachNotifications() {
    if (beforeMoveConnection_) return;
    TDatabaseCursor& cursor = journal_.Cursor();
    beforeMoveConnection_ = connect(&cursor, &TDatabaseCursor::beforeMove, this,
                                    &TERechnungsjournalFrame1::onBeforeMove);
    afterMoveConnection_ =
        connect(&cursor, &TDatabaseCursor::afterMove, this, &TERechnungsjournalFrame1::onAfterMove);
    const QModelIndex current = grid_->currentIndex();
    // The cursor may have moved while the frame was detached, so the grid is brought to the
    // cursor's row when its current row shows another record.
    if (open_ && (!current.isValid() || model_->RowIdAt(current.row()) != cursor.RowId()))
        showCursorRow();
}

void TERechnungsjournalFrame1::onBeforeMove() {
    // Only the first unsaved invoice is kept; while it is pending, or while moving back to it, the
    // callback is not asked.
    if (returning_ || !beforeChange_ || !unsaved_.isEmpty()) return;
    const QString number = CurrentNumber();
    // A false answer marks this invoice to be returned to when the delay runs out.
    if (!beforeChange_(number)) unsaved_ = number;
}

void TERechnungsjournalFrame1::onAfterMove() {
    // A move started by the grid already has its row selected there.
    if (!movingFromGrid_) {
        // With controls disabled the grid does not paint, so the row is shown when they are
        // enabled.
        if (journal_.ControlsDisabled())
            showPending_ = true;
        else
            showCursorRow();
    }
    TriggerSelection();
}

void TERechnungsjournalFrame1::onCurrentRowChanged(const QModelIndex& current) {
    // Selection made by showCursorRow is not sent back to the cursor.
    if (showingCursorRow_ || !current.isValid() || !open_) return;
    const std::int64_t rowId = model_->RowIdAt(current.row());
    bool moved = false;
    movingFromGrid_ = true;
    // A row id of 0 counts as no record; a store error also leaves moved false.
    guarded([&] { moved = rowId != 0 && journal_.Cursor().MoveToRowId(rowId); });
    movingFromGrid_ = false;
    if (!moved) scheduleReload();  // the row is gone: show the journal as it is now
}

void TERechnungsjournalFrame1::showCursorRow() {
    showPending_ = false;
    const int row = model_->RowOfCurrent();
    showingCursorRow_ = true;
    // RowOfCurrent below 0 means the cursor's record is not among the model's rows, so nothing is
    // selected.
    if (row < 0) {
        grid_->selectionModel()->clear();
    } else {
        // Keeps the grid's current column, or column 0 when there is none.
        const QModelIndex index = model_->index(row, std::max(grid_->currentIndex().column(), 0));
        grid_->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid_->scrollTo(index);
    }
    showingCursorRow_ = false;
}

// The rows shown around a jump got their counted positions: the grid keeps
// showing them where they were, only its scroll bar moves.
void TERechnungsjournalFrame1::keepShownRows(int shift) {
    QScrollBar* bar = grid_->verticalScrollBar();
    const int top = bar->value();
    // Lays the rows out first so the scroll bar has the new row count before its value is set.
    grid_->doItemsLayout();
    const bool perItem = grid_->verticalScrollMode() == QAbstractItemView::ScrollPerItem;
    // E.g. shift 40 from top 100 gives 140 when scrolling per item, or 100 + 40 × 22 = 980 with 22
    // px rows when scrolling per pixel.
    bar->setValue(top + shift * (perItem ? 1 : grid_->verticalHeader()->defaultSectionSize()));
}

void TERechnungsjournalFrame1::scheduleReload() {
    // Several requests before the event loop runs give one reload; changeRows clears the flag, so
    // a reload done in the meantime makes the queued one do nothing.
    if (reloadScheduled_) return;
    reloadScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        if (reloadScheduled_) changeRows({});
    });
}

// The change runs with the journal's controls disabled; the rows are read
// again and the current row is shown once when they are enabled.
void TERechnungsjournalFrame1::changeRows(const std::function<void()>& change) {
    reloadScheduled_ = false;
    journal_.DisableControls();
    if (change) guarded(change);
    // The model is reloaded even when the change failed, so the grid shows the journal as it is.
    model_->Reload();
    // Set before enabling, so the controlsEnabled handler shows the cursor row once.
    showPending_ = true;
    journal_.EnableControls();
}

void TERechnungsjournalFrame1::sortByColumn(int column) {
    const QString index = JournalListModel::IndexOfColumn(column);
    // Columns without an index, and a click on the active index, change nothing.
    if (open_ && !index.isEmpty() && index != journal_.ActiveIndex()) {
        changeRows([this, &index] { journal_.SetActiveIndex(index); });
    }
    // Drawn again after every click, so the indicator stays on the active index's column,
    // ascending.
    showSortIndicator();
}

void TERechnungsjournalFrame1::showSortIndicator() {
    // An active index that matches no column leaves the indicator as it was.
    for (int column = 0; column < JournalListModel::ColumnCount; ++column)
        if (JournalListModel::IndexOfColumn(column) == journal_.ActiveIndex())
            grid_->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
}

void TERechnungsjournalFrame1::goTo(const QString& text) {
    if (!open_) return;
    const InvoiceWaitCursor busy;
    // The cursor move reselects the grid row and restarts the load delay through onAfterMove.
    guarded([&] {
        if (supplierDocNo_->isChecked())
            journal_.GoToSupplierDocNo(text);
        else
            journal_.GoToNearest(text);
    });
}

void TERechnungsjournalFrame1::startSearch() {
    if (!open_) return;
    const InvoiceWaitCursor busy;
    // The found rows are shown from the first: counting the rows up to an
    // invoice deep in a large journal would keep the user waiting.
    changeRows([this] {
        journal_.SetSearchText(searchEdit_->text().trimmed());
        journal_.MoveToPosition(0);
    });
    endSearch_->setEnabled(true);
    QTimer::singleShot(0, this, &TERechnungsjournalFrame1::numberFoundRows);
}

// Many found rows are shown before the journal numbers them; it numbers them
// once the list is painted, so that a jump among them finds its row at once.
void TERechnungsjournalFrame1::numberFoundRows() {
    // Called only for its side effect: asking for the position makes the journal number the found
    // rows, and the position is dropped.
    if (open_ && journal_.Cursor().Filtered() && !journal_.FoundRowsNumbered())
        guarded([this] { journal_.PositionOfCurrent(); });
}

void TERechnungsjournalFrame1::endSearch() {
    if (!open_) return;
    const QString number = CurrentNumber();
    // Its answer does not stop the search from ending.
    if (beforeChange_) beforeChange_(number);
    changeRows([this, &number] {
        journal_.SetSearchText({});
        // The invoice current among the found rows stays current in the whole list.
        journal_.Locate(number);
    });
    endSearch_->setEnabled(false);
    searchEdit_->clear();
}

bool TERechnungsjournalFrame1::SelectNumber(const QString& number) {
    bool found = false;
    // Gives false when the frame is closed, when the lookup throws a store error or when it finds
    // nothing.
    if (!open_ || !guarded([&] { found = journal_.Locate(number); }) || !found) return false;
    if (reloadScheduled_)  // e.g. the invoice was just inserted
        changeRows({});
    else
        showCursorRow();
    // The load callback follows after the delay even when the cursor already was on this invoice.
    TriggerSelection();
    return true;
}

void TERechnungsjournalFrame1::MoveNext() {
    const int row = grid_->currentIndex().row() + 1;
    // At the end of the read rows, more are fetched first so the next row can be reached; with no
    // current row, -1 + 1 starts at the first. Setting the index moves the cursor through
    // onCurrentRowChanged.
    if (row >= model_->rowCount() && model_->canFetchMore({})) model_->fetchMore({});
    if (row < model_->rowCount()) grid_->setCurrentIndex(model_->index(row, 0));
}

void TERechnungsjournalFrame1::MovePrior() {
    const int row = grid_->currentIndex().row() - 1;
    // At the first row, or with no current row, nothing moves.
    if (row >= 0) grid_->setCurrentIndex(model_->index(row, 0));
}

QString TERechnungsjournalFrame1::CurrentNumber() const {
    // Empty while the journal is closed.
    return open_ ? journal_.CurrentNumber() : QString();
}

void TERechnungsjournalFrame1::Reload() {
    if (!open_) return;
    const QString number = CurrentNumber();
    changeRows([this, &number] {
        journal_.Cursor().Refresh();
        // Refresh may leave the cursor on another record, so the invoice that was current is
        // located again.
        if (!number.isEmpty() && CurrentNumber() != number) journal_.Locate(number);
    });
}

}  // namespace kwm
