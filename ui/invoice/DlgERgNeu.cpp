/*
 * Lets the user pick the number of a new incoming invoice, either from a number range or typed by
 * hand. The constructor loads the ranges from the journal folder's range file into ranges_ and
 * fills the combo with one entry per range. In range mode rangeSelected shows the chosen range's
 * NextValue in the read-only field. okClicked normalises the number, then refuses bad characters
 * and numbers that numberExists_ reports as taken. In range mode it also advances and saves the
 * range before accepting. ShowNewInvoiceNumberDialog runs the dialog and hands back Number().
 */
#include "ui/invoice/DlgERgNeu.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "journal/NumberRangeFile.h"

namespace kwm {

namespace {

// Bounds the search in proposeFreeNumber; the error text there spells out 100, so the two must
// change together.
constexpr int kMaxTries = 100;
// Joins the lines of every message and also splits the RangeTexts output in the constructor.
const QString kLineEnd = QStringLiteral("\r\n");

// The advice after a failed search for a free number, each line ending in CR LF.
QString noFreeNumberAdvice() {
    return Tr("Es kann keine neue freie Nummer ermittelt werden.") + kLineEnd +
           Tr("Aendern Sie den Nummernkreis in der Systemverwaltung!") + kLineEnd;
}

void showError(const QString& text) { MessageDlg(text, TMsgDlgType::mtError, Buttons({mbOK})); }

// The object name lets the control be found by name.
QPushButton* addButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

TDlgERgNeu::TDlgERgNeu(const QString& journalDir, TNumberExists numberExists, QWidget* parent)
    : QDialog(parent),
      rangeFile_(RangeFileName(journalDir)),
      numberExists_(std::move(numberExists)) {
    setWindowTitle(QStringLiteral("[Dlg - RechnungNr] - ") + Tr("Neue Eingangsrechnung"));
    buildControls();
    // Runs after buildControls because the combo it feeds must already exist.
    LoadRanges(ranges_, rangeFile_, QStringLiteral("100000"));
    // RangeTexts ends each range with CR LF, so "A\r\nB\r\n" splits into "A", "B" and "". Dropping
    // the last piece keeps combo row i equal to ranges_.Ranges[i], which selectedRange relies on.
    QStringList texts = RangeTexts(ranges_).split(kLineEnd);
    texts.removeLast();  // after the last line end
    cbNK_->addItems(texts);
    // With no ranges the index stays -1, so rangeSelected below leaves the field empty.
    cbNK_->setCurrentIndex(ranges_.Ranges.empty() ? -1 : 0);
    // Called by hand because setCurrentIndex does not emit activated.
    rangeSelected(cbNK_->currentIndex());
}

void TDlgERgNeu::buildControls() {
    lbNK_ = new QLabel(Tr("Nummernkreis"), this);
    cbNK_ = new QComboBox(this);
    cbNK_->setObjectName(QStringLiteral("cbNK"));
    lbNK_->setBuddy(cbNK_);
    auto* lbID = new QLabel(Tr("Neue Rechnungs-Nr."), this);
    edID_ = new QLineEdit(this);
    edID_->setObjectName(QStringLiteral("edID"));
    edID_->setReadOnly(true);
    // Lets eventFilter catch Return in the number field.
    edID_->installEventFilter(this);
    lbID->setBuddy(edID_);
    btNK_ = addButton(QStringLiteral("btNK"), Tr("Rechnungs-Nr. nach Nummernkreis"), this);
    btMan_ = addButton(QStringLiteral("btMan"), Tr("Manuelle Rechnungs-Nr."), this);
    // A QButtonGroup is exclusive by default, so checking one mode button unchecks the other.
    auto* choice = new QButtonGroup(this);
    for (QPushButton* button : {btNK_, btMan_}) {
        button->setCheckable(true);
        // Return must press only btOK_, the single default button.
        button->setAutoDefault(false);
        choice->addButton(button);
    }
    btNK_->setChecked(true);
    btOK_ = addButton(QStringLiteral("btOK"), Tr("OK"), this);
    btOK_->setDefault(true);
    btCancel_ = addButton(QStringLiteral("btCancel"), Tr("Abbrechen"), this);
    btCancel_->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(btNK_, 0, 0);
    grid->addWidget(btMan_, 0, 1);
    grid->addWidget(lbNK_, 1, 0);
    grid->addWidget(cbNK_, 1, 1);
    grid->addWidget(lbID, 2, 0);
    grid->addWidget(edID_, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK_);
    buttons->addWidget(btCancel_);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(cbNK_, &QComboBox::activated, this, &TDlgERgNeu::rangeSelected);
    connect(btMan_, &QPushButton::clicked, this, &TDlgERgNeu::manualChosen);
    connect(btNK_, &QPushButton::clicked, this, &TDlgERgNeu::rangeChosen);
    connect(btOK_, &QPushButton::clicked, this, &TDlgERgNeu::okClicked);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns a pointer into ranges_.Ranges. Index -1, as in manual mode or with no ranges, gives
// nullptr.
TNummernkreis* TDlgERgNeu::selectedRange() {
    const int index = cbNK_->currentIndex();
    return index >= 0 && index < static_cast<int>(ranges_.Ranges.size()) ? &ranges_.Ranges[index]
                                                                         : nullptr;
}

void TDlgERgNeu::rangeSelected(int) {
    // In manual mode the typed text must not be overwritten.
    if (!btNK_->isChecked()) return;
    const TNummernkreis* range = selectedRange();
    edID_->setText(range ? range->NextValue : QString());
    btOK_->setFocus();
}

void TDlgERgNeu::manualChosen() {
    lbNK_->setEnabled(false);
    cbNK_->setEnabled(false);
    // Index -1 makes selectedRange return nullptr, so proposeFreeNumber and consumeRangeNumber do
    // nothing in manual mode.
    cbNK_->setCurrentIndex(-1);
    edID_->clear();
    edID_->setReadOnly(false);
    edID_->setFocus();
}

void TDlgERgNeu::rangeChosen() {
    lbNK_->setEnabled(true);
    cbNK_->setEnabled(true);
    // Goes back to the first range, not to the one chosen before manual mode.
    cbNK_->setCurrentIndex(ranges_.Ranges.empty() ? -1 : 0);
    edID_->setReadOnly(true);
    rangeSelected(cbNK_->currentIndex());
    btOK_->setFocus();
}

bool TDlgERgNeu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edID_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is swallowed so it cannot press OK at once; focus moves to OK, and a second
        // Return confirms.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btOK_->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDlgERgNeu::okClicked() {
    // " ab-12 " becomes "AB-12" and is written back so the user sees what is checked. Empty input
    // leaves the dialog open without a message.
    const QString number = edID_->text().trimmed().toUpper();
    edID_->setText(number);
    if (number.isEmpty()) return;
    if (HasInvalidFileNameChars(number)) {
        showError(Tr("Unerlaubte Zeichen in der Rechnungs-Nr."));
        edID_->setFocus();
        return;
    }
    if (numberExists_(number)) {
        showError(Tr("Eine Rechnung mit dieser Nummer existiert bereits."));
        // Only range mode offers a search. Either way the dialog stays open so OK can be pressed
        // again.
        if (btNK_->isChecked() &&
            MessageDlg(Tr("Soll versucht werden eine neue freie Rechnungs-Nr. zu finden?"),
                       TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})) == mrYes)
            proposeFreeNumber();
        return;
    }
    // Errors inside consumeRangeNumber are only shown; accept follows regardless.
    if (btNK_->isChecked()) consumeRangeNumber();
    number_ = number;
    accept();
}

// Increments change ranges_ in memory only. They are saved only when OK later runs
// consumeRangeNumber, and Cancel discards them.
void TDlgERgNeu::proposeFreeNumber() {
    TNummernkreis* range = selectedRange();
    if (!range) return;
    try {
        for (int tries = 0; tries < kMaxTries; ++tries) {
            range->Increment();
            // Checks the same trimmed, upper-cased form that okClicked tests.
            if (!numberExists_(range->NextValue.trimmed().toUpper())) {
                edID_->setText(range->NextValue);
                return;
            }
        }
        showError(Tr("100 Versuche durchgefuehrt.") + kLineEnd + noFreeNumberAdvice());
    } catch (const ENumberRangeError& error) {
        showError(error.message() + kLineEnd + noFreeNumberAdvice());
    }
}

// In range mode the field holds the range's NextValue, so a single Increment moves the range past
// the number being taken.
void TDlgERgNeu::consumeRangeNumber() {
    TNummernkreis* range = selectedRange();
    if (!range) return;
    // the number stays taken all the same
    try {
        range->Increment();
        SaveRanges(ranges_, rangeFile_);
    } catch (const ENumberRangeError& error) {
        showError(error.message() + kLineEnd + noFreeNumberAdvice());
    } catch (const std::exception& error) {
        showError(FormatText(Tr("Die Nummernkreise konnten nicht in \"%s\" gespeichert werden."),
                             {rangeFile_}) +
                  kLineEnd + QString::fromUtf8(error.what()));
    }
}

bool ShowNewInvoiceNumberDialog(const QString& journalDir, const TNumberExists& numberExists,
                                QString& number, QWidget* parent) {
    // The number is written to `number` only when the dialog is accepted.
    TDlgERgNeu dialog(journalDir, numberExists, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    number = dialog.Number();
    return true;
}

}  // namespace kwm
