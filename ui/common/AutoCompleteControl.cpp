/*
 * Drives the type-ahead list of a line edit through one event filter installed on both the edit
 * and the popup list. Keys typed while the list is shown are routed back to the edit, and each
 * user edit narrows the model through textEdited. Up and Down move the list's current row and
 * write that row's number into the edit at once. Enter, Tab and the loss of focus take the current
 * row, or else drop a text that is no known number. The popup's current index is the state these
 * paths share; it is cleared whenever the list hides, so a closed list holds no selection.
 */
#include "ui/common/AutoCompleteControl.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include "ui/common/AutoCompleteModel.h"

namespace kwm {

namespace {

// At most this many rows set the list's height; longer match lists scroll.
constexpr int visibleRows = 12;
constexpr int minimumPopupWidth = 520;  // room for a name, street and town

// Shift, Ctrl, Alt and similar keys alone type nothing, so they must not open the list.
bool isModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

}  // namespace

// The control is a child of the edit and is deleted with it. The popup is a child of the edit too,
// but the Qt::Popup flag makes it a top-level window that can be placed below the edit.
TAutoCompleteControl::TAutoCompleteControl(QLineEdit* edit)
    : QObject(edit), edit_(edit), model_(new AutoCompleteModel(this)), popup_(new QListView(edit)) {
    popup_->setWindowFlags(Qt::Popup);
    popup_->setModel(model_);
    popup_->setFocusPolicy(Qt::NoFocus);
    // NoFocus with the edit as focus proxy keeps the keyboard in the edit while the list is open,
    // which the key forwarding in eventFilter relies on.
    popup_->setFocusProxy(edit_);
    popup_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    popup_->setSelectionMode(QAbstractItemView::SingleSelection);
    popup_->setUniformItemSizes(true);
    popup_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    popup_->installEventFilter(this);
    edit_->installEventFilter(this);
    // A click takes the row and closes the list in one step, while Up and Down only move in it.
    connect(popup_, &QListView::clicked, this, [this](const QModelIndex& index) {
        choose(index.row());
        hidePopup();
    });
    // textEdited fires only for the user's typing and not for setText, so neither choose() nor the
    // owner's setText refilters the list.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_->setFilterText(text);
        if (edit_->hasFocus()) showPopup();
    });
}

void TAutoCompleteControl::setEntries(const TDoubleStringListObjectList& entries) {
    model_->setEntries(entries);
}

void TAutoCompleteControl::addEntry(const QString& number, const QString& displayText) {
    model_->addEntry(number, displayText);
}

bool TAutoCompleteControl::containsNumber(const QString& number) const {
    return model_->containsNumber(number);
}

bool TAutoCompleteControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == popup_) {
        // The list never has the keyboard focus: what the user types goes on to the edit.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            QCoreApplication::sendEvent(edit_, event);
            return true;
        }
        // Clearing the row on hiding means takeSelectionOrRemoveUnknown sees no selection after
        // Escape or a click elsewhere closed the list.
        if (event->type() == QEvent::Hide) popup_->setCurrentIndex({});
        return false;
    }
    // A true result swallows the key, so the edit never sees Up and Down, or Escape while the list
    // is open.
    if (event->type() == QEvent::KeyPress)
        return editKeyPressed(static_cast<QKeyEvent*>(event)->key());
    // While the edit is being destroyed it is no longer a line edit; the focus
    // leaving it then is no choice of the user.
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched)) {
        // Opening the list or switching to another program does not leave the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            takeSelectionOrRemoveUnknown();
    }
    return false;
}

// True when the key is used up here.
bool TAutoCompleteControl::editKeyPressed(int key) {
    switch (key) {
        case Qt::Key_Up:
            moveSelection(-1);
            return true;
        case Qt::Key_Down:
            moveSelection(1);
            return true;
        case Qt::Key_Escape:
            if (!popup_->isVisible()) return false;
            hidePopup();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter with exactly one match and no chosen row selects that row so the fall-through
            // below takes it; with two or more matches and none chosen, nothing is taken.
            if (popup_->isVisible() && !popup_->currentIndex().isValid() && model_->rowCount() == 1)
                popup_->setCurrentIndex(model_->index(0));
            [[fallthrough]];
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (popup_->currentIndex().isValid()) choose(popup_->currentIndex().row());
            hidePopup();
            // Enter and Tab return false so the edit and the dialog still act on them. When Tab
            // then moves the focus, the focus-out finds the list closed and the number just
            // written known, so it is kept.
            return false;
        case Qt::Key_F3:
            hidePopup();
            return false;
        default:
            // Every other key reopens the list with the filter as it stands, even one that does
            // not change the text.
            if (!isModifierOnly(key)) showPopup();
            return false;
    }
}

// The height fits the shown rows exactly: with 30 matches and 20-pixel rows the list is 12 × 20 =
// 240 pixels plus twice the frame width. The width is the edit's, but at least 520 pixels.
void TAutoCompleteControl::showPopup() {
    if (model_->rowCount() == 0) {
        hidePopup();
        return;
    }
    const int rows = qMin(model_->rowCount(), visibleRows);
    const int rowHeight = popup_->sizeHintForRow(0);
    const int frame = 2 * popup_->frameWidth();
    popup_->resize(qMax(edit_->width(), minimumPopupWidth), rows * rowHeight + frame);
    popup_->move(edit_->mapToGlobal(QPoint(0, edit_->height())));
    if (!popup_->isVisible()) popup_->show();
}

void TAutoCompleteControl::hidePopup() {
    if (popup_->isVisible()) popup_->hide();
}

void TAutoCompleteControl::moveSelection(int step) {
    // Showing first lets Up or Down open a closed list; when nothing matches it stays hidden and
    // nothing moves.
    showPopup();
    const int count = model_->rowCount();
    if (!popup_->isVisible() || count == 0) return;
    const int current = popup_->currentIndex().row();
    // With no current row, Down starts at the first row and Up at the last; otherwise the step is
    // clamped, so Down on the last of 5 rows stays at row 4.
    const int row = current < 0 ? (step > 0 ? 0 : count - 1) : qBound(0, current + step, count - 1);
    popup_->setCurrentIndex(model_->index(row));
    choose(row);
}

void TAutoCompleteControl::choose(int row) {
    const QString number = model_->numberAt(row);
    // An out-of-range row yields an empty number, which leaves the text untouched.
    if (!number.isEmpty()) edit_->setText(number);
}

void TAutoCompleteControl::takeSelectionOrRemoveUnknown() {
    const QModelIndex selected = popup_->currentIndex();  // none once the list is closed
    if (selected.isValid())
        choose(selected.row());
    else if (const QString text = edit_->text(); !text.isEmpty() && !model_->containsNumber(text)) {
        edit_->clear();
        emit unknownTextRemoved(text);
    }
    hidePopup();
}

}  // namespace kwm
