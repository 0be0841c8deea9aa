/*
 * Runs a modal dialog that gathers pages, either from the asynchronous ScanJob or from image
 * files, into a ScanPages list, shows them as thumbnails beside a large preview and writes them as
 * one PDF to the document file given at construction. FindScanners has to fill the scanner list
 * before Scan can start anything, because Scan returns while that list is empty. Each scan ends in
 * pageScanned or scanFailed, which re-enable the scan button and emit scanEnded. Save and a chosen
 * PDF file both pass through writeDocument, which checks the target before writing it atomically,
 * and only a successful write accepts the dialog.
 */
#include "ui/scanner/ScannerForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/AtomicFile.h"
#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "core/UserInterface.h"
#include "scanner/ScanJob.h"
#include "scanner/ScanTarget.h"

namespace kwm {

namespace {

// Every failure the user must see goes through this error box with a single OK button.
void tell(const QString& text) { MessageDlg(text, TMsgDlgType::mtError, Buttons({mbOK})); }

// Every refusal not listed, like any other value, yields an empty string, and writeDocument reads
// an empty string as no objection to writing.
QString refusalText(ScanTargetRefusal refusal, const QString& file) {
    switch (refusal) {
        case ScanTargetRefusal::NoPdfName:
            return FormatText(Tr("Das Dokument \"%s\" ist keine PDF-Datei."), {file});
        case ScanTargetRefusal::NoFolder:
            return FormatText(Tr("Verzeichnis \"%s\" nicht gefunden."), {file});
        case ScanTargetRefusal::NotAFile:
            return FormatText(Tr("\"%s\" ist keine Datei."), {file});
        default:
            return {};
    }
}

}  // namespace

// The job is parented to the dialog and dies with it; the three widgets get their parent once the
// layout below takes them, and the scan row widgets stay null until buildScanRow runs.
TKWM00110Form1::TKWM00110Form1(const QString& documentFile, QWidget* parent)
    : QDialog(parent),
      documentFile_(documentFile),
      job_(new ScanJob(this)),
      status_(new QLabel),
      pageList_(new QListWidget),
      preview_(new QLabel) {
    setObjectName(QStringLiteral("KWM00110Form1"));
    setWindowTitle(QStringLiteral("[0110 - 01] - ") + Tr("Dokument scannen"));
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    pageList_->setObjectName(QStringLiteral("Seiten"));
    pageList_->setViewMode(QListView::IconMode);
    pageList_->setIconSize(QSize(96, 128));
    pageList_->setMaximumWidth(140);
    pageList_->setMovement(QListView::Static);
    preview_->setObjectName(QStringLiteral("Vorschau"));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setMinimumSize(420, 480);
    preview_->setStyleSheet(QStringLiteral("background: #808080"));
    // The preview follows the selected row; showPages blocks this signal and calls showCurrent
    // itself.
    connect(pageList_, &QListWidget::currentRowChanged, this, &TKWM00110Form1::showCurrent);
    connect(job_, &ScanJob::scanned, this, &TKWM00110Form1::pageScanned);
    connect(job_, &ScanJob::failed, this, &TKWM00110Form1::scanFailed);
    auto* pagesRow = new QHBoxLayout;
    pagesRow->addWidget(pageList_);
    pagesRow->addWidget(preview_, 1);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(Tr("Speichern"), QDialogButtonBox::AcceptRole);
    buttons->addButton(Tr("Abbrechen"), QDialogButtonBox::RejectRole);
    // Accepting runs Save rather than accept, so a failed save leaves the dialog open with its
    // pages.
    connect(buttons, &QDialogButtonBox::accepted, this, &TKWM00110Form1::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildScanRow());
    layout->addWidget(status_);
    layout->addLayout(pagesRow, 1);
    layout->addWidget(buildPageButtons());
    layout->addWidget(buttons);
}

// Blocks every child, the ScanJob included, so that nothing emitted while the children are torn
// down reaches the slots of this dialog during its destruction.
TKWM00110Form1::~TKWM00110Form1() {
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

QWidget* TKWM00110Form1::buildScanRow() {
    auto* row = new QWidget;
    device_ = new QComboBox;
    device_->setObjectName(QStringLiteral("Scanner"));
    device_->setMinimumWidth(240);
    resolution_ = new QSpinBox;
    // 50 to 600 in steps of 50, starting at 150, the same default as ScanPages::Page.
    resolution_->setRange(50, 600);
    resolution_->setSingleStep(50);
    resolution_->setValue(150);
    resolution_->setSuffix(QStringLiteral(" dpi"));
    mode_ = new QComboBox;
    // The item data, not the translated text, is what Scan hands to the job as the mode.
    mode_->addItem(Tr("Graustufen"), QStringLiteral("Gray"));
    mode_->addItem(Tr("Farbe"), QStringLiteral("Color"));
    scan_ = new QPushButton(Tr("Scannen"));
    scan_->setObjectName(QStringLiteral("Scannen"));
    connect(scan_, &QPushButton::clicked, this, &TKWM00110Form1::Scan);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(Tr("Scanner")));
    layout->addWidget(device_, 1);
    layout->addWidget(resolution_);
    layout->addWidget(mode_);
    layout->addWidget(scan_);
    return row;
}

QWidget* TKWM00110Form1::buildPageButtons() {
    auto* row = new QWidget;
    auto* rotate = new QPushButton(Tr("Seite drehen"));
    auto* remove = new QPushButton(Tr("Seite entfernen"));
    auto* file = new QPushButton(Tr("Datei hinzufuegen..."));
    connect(rotate, &QPushButton::clicked, this, &TKWM00110Form1::RotateCurrent);
    connect(remove, &QPushButton::clicked, this, &TKWM00110Form1::RemoveCurrent);
    connect(file, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(
            this, Tr("Waehlen Sie eine Datei aus!"), {},
            Tr("PDF- und Bilddateien") + QStringLiteral(" (*.pdf *.PDF *.png *.jpg *.jpeg *.tif)"));
        // The file dialog returns an empty string when cancelled, and nothing is added then.
        if (!chosen.isEmpty()) AddFile(chosen);
    });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {rotate, remove, file}) layout->addWidget(button);
    layout->addStretch();
    return row;
}

QString TKWM00110Form1::Status() const { return status_->text(); }

bool TKWM00110Form1::FindScanners() {
    QString error;
    // The wait indicator lives only inside this lambda, so it disappears before the list is filled
    // or a message is shown.
    const QList<scanimage::Device> devices = [&] {
        const auto wait = ActiveUserInterface().showWait(Tr("Scanner werden gesucht..."), false);
        return ListScanDevices(error);
    }();
    device_->clear();
    // The text shows "label (name)", while the item data keeps the bare device name that Scan
    // passes to the job.
    for (const scanimage::Device& device : devices)
        device_->addItem(device.label + QStringLiteral(" (") + device.name + QLatin1Char(')'),
                         device.name);
    scan_->setEnabled(!devices.isEmpty());
    if (devices.isEmpty())
        status_->setText(
            Tr("Es wurde kein Scanner gefunden. Sie koennen stattdessen eine "
               "vorhandene PDF- oder Bilddatei hinzufuegen."));
    else
        status_->setText(Tr("Legen Sie die erste Seite ein und klicken Sie auf \"Scannen\"."));
    return !devices.isEmpty();
}

void TKWM00110Form1::Scan() {
    // Ignores a second click while a scan runs and does nothing while no scanner is listed.
    if (job_->Running() || device_->currentIndex() < 0) return;
    // Stays disabled until pageScanned or scanFailed turns it back on.
    scan_->setEnabled(false);
    status_->setText(
        FormatText(Tr("Seite %d wird gescannt..."), {QString::number(pages_.Count() + 1)}));
    job_->Start(device_->currentData().toString(), resolution_->value(),
                mode_->currentData().toString());
}

void TKWM00110Form1::pageScanned(const QByteArray& png) {
    scan_->setEnabled(true);
    // Bytes that do not decode as an image take the failure path, so the user gets a message and
    // scanEnded still fires only once.
    if (!pages_.Add(png, resolution_->value())) {
        scanFailed(Tr("Der Scanner hat kein Bild geliefert."));
        return;
    }
    // Rebuilds the list and selects the new page, which is always the last.
    showPages(pages_.Count() - 1);
    status_->setText(FormatText(Tr("%d Seite(n) gescannt. Legen Sie die naechste Seite ein "
                                   "oder speichern Sie das Dokument."),
                                {QString::number(pages_.Count())}));
    emit scanEnded();
}

// A scanner that went away or jammed: the pages scanned so far stay, nothing is written.
void TKWM00110Form1::scanFailed(const QString& reason) {
    // Re-enabled only while at least one scanner is listed, so without a scanner the button stays
    // off.
    scan_->setEnabled(device_->count() > 0);
    status_->setText(Tr("Der Scan ist fehlgeschlagen."));
    tell(Tr("Der Scan ist fehlgeschlagen.") + QLatin1Char(' ') + reason);
    emit scanEnded();
}

bool TKWM00110Form1::AddFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(FormatText(Tr("Datei \"%s\" nicht gefunden."), {fileName}));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A PDF is recognised by its leading "%PDF-" bytes, not by the file name, and is written as
    // the document unchanged; the pages scanned so far are left out and the dialog closes.
    if (bytes.startsWith("%PDF-")) {
        if (!writeDocument(bytes)) return false;
        QDialog::accept();
        return true;
    }
    // An image becomes a page at the resolution now set in the spin box, which decides its page
    // size in the PDF.
    if (!pages_.Add(bytes, resolution_->value())) {
        tell(
            FormatText(Tr("Die Datei \"%s\" ist weder eine PDF-Datei noch ein Bild."), {fileName}));
        return false;
    }
    showPages(pages_.Count() - 1);
    return true;
}

void TKWM00110Form1::RotateCurrent() {
    const int current = pageList_->currentRow();
    pages_.RotateRight(current);
    // The same row is selected again after the list is rebuilt.
    showPages(current);
}

void TKWM00110Form1::RemoveCurrent() {
    const int current = pageList_->currentRow();
    pages_.Remove(current);
    // Selects the page that moved into the removed row, or the new last page: with three pages,
    // removing row 2 gives min(2, 1) = 1; removing the only page gives -1, which clears the
    // selection and the preview.
    showPages(std::min(current, pages_.Count() - 1));
}

void TKWM00110Form1::showPages(int current) {
    // Without the blocker, clear and each addItem would fire currentRowChanged and redraw the
    // preview over and over.
    const QSignalBlocker quiet(pageList_);
    pageList_->clear();
    for (int i = 0; i < pages_.Count(); ++i)
        pageList_->addItem(new QListWidgetItem(
            QIcon(QPixmap::fromImage(pages_.At(i).image.scaled(
                pageList_->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))),
            FormatText(Tr("Seite %d"), {QString::number(i + 1)})));
    pageList_->setCurrentRow(current);
    showCurrent();
}

void TKWM00110Form1::showCurrent() {
    const int current = pageList_->currentRow();
    // An empty list or a cleared selection shows a blank preview.
    if (current < 0 || current >= pages_.Count()) {
        preview_->clear();
        return;
    }
    // Scaled to the label's current size, keeping the aspect ratio.
    preview_->setPixmap(QPixmap::fromImage(pages_.At(current).image.scaled(
        preview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TKWM00110Form1::writeDocument(const QByteArray& pdf) {
    // The target is checked before anything is written, and a refusal names the document file.
    if (const QString refusal = refusalText(CheckScanTarget(documentFile_), documentFile_);
        !refusal.isEmpty()) {
        tell(refusal);
        return false;
    }
    // An empty string means the file was written; any other text is the message to show.
    if (const QString failure = SaveFileAtomically(documentFile_, pdf); !failure.isEmpty()) {
        tell(failure);
        return false;
    }
    return true;
}

bool TKWM00110Form1::Save() {
    if (pages_.Count() == 0) {
        tell(Tr("Es wurde noch keine Seite gescannt."));
        return false;
    }
    // While a scan is still running, Save returns false without a message and the dialog stays
    // open.
    if (job_->Running() || !writeDocument(pages_.Pdf())) return false;
    QDialog::accept();
    return true;
}

}  // namespace kwm
