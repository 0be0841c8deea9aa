/*
 * Runs a three-page export wizard held in a stacked widget: settings on index 0, review of the
 * lines on 1, summary on 2. Settings come from SEPA.INI and fill the first page; NextFromSettings
 * checks them, keeps them in settings_ and fills the table; NextFromReview writes the file with
 * those kept settings and shows its name. The lines are the caller's own list, edited and deleted
 * in place, so these changes remain even when the dialog is cancelled. Whichever way the dialog
 * closes, done writes the settings page back to the ini file.
 */
#include "ui/sepa/SepaForm.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/IniFile.h"
#include "core/Launch.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "payments/SepaExportLines.h"
#include "ui/common/DateEdit.h"
#include "ui/common/PrepareForm.h"

namespace kwm {

namespace {

// The order matches both the header labels and the texts built in showLines; cCount is the column
// count, 6.
enum Column { cNumber, cHolder, cAmount, cPurpose, cIban, cBic, cCount };

// Without system settings the bare name is used, resolved against the working directory.
QString sepaIniFile() {
    const TSystemEinstellungen* system = SystemSettings();
    return system ? ResolveCaseInsensitive(system->TenantEtcDir, QStringLiteral("SEPA.INI"))
                  : QStringLiteral("SEPA.INI");
}

// Empty when no user settings exist; handed to the settings reader alongside the ini file.
QString documentsDir() {
    const TBenutzerEinstellungen* user = UserSettings();
    return user ? user->UserDocDir : QString();
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QLatin1String(name));
    // Without auto-default, Enter triggers only the button explicitly made default, "Weiter" on
    // the settings page, not whichever button has focus.
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

TSEPAForm::TSEPAForm(TSEPAExportItemObjectList& lines, bool creditTransfer, QWidget* parent)
    : QDialog(parent),
      lines_(lines),
      creditTransfer_(creditTransfer),
      ini_(std::make_unique<IniFile>(sepaIniFile())) {
    setObjectName(QStringLiteral("SEPAForm"));
    setWindowTitle(QStringLiteral("[SEPA - 01] - ") + Tr("Export in das SEPA-Format"));
    // The ini file is loaded and read before the pages are built, because the settings page fills
    // its fields from settings_.
    ini_->load();
    settings_.Read(*ini_, documentsDir());
    // The order of addWidget fixes the indices 0, 1 and 2 that Page and setCurrentIndex use.
    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildSettingsPage());
    pages_->addWidget(buildReviewPage());
    pages_->addWidget(buildSummaryPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    resize(820, 520);
    PrepareForm(this, false);
}

TSEPAForm::~TSEPAForm() = default;

bool TSEPAForm::Execute(TSEPAExportItemObjectList& lines, bool creditTransfer, QWidget* parent) {
    TSEPAForm form(lines, creditTransfer, parent);
    return form.exec() == QDialog::Accepted;
}

int TSEPAForm::Page() const { return pages_->currentIndex(); }

void TSEPAForm::done(int result) {
    // Closing, cancelling and Escape all end here, so what stands on the settings page is kept
    // even after "Abbrechen"; a failed save is only logged and the dialog still closes.
    settingsFromPage().Write(*ini_);
    QString failure;
    if (!ini_->save(&failure)) Protocol(plError, failure);
    QDialog::done(result);
}

QLineEdit* TSEPAForm::addField(QFormLayout* form, const char* name, const QString& caption) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    form->addRow(caption, edit);
    return edit;
}

QWidget* TSEPAForm::buildSettingsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("<b>") + Tr("Einstellungen") + QStringLiteral("</b>")));
    auto* form = new QFormLayout;
    outputDir_ = new QLineEdit(settings_.outputDir);
    outputDir_->setObjectName(QStringLiteral("OutputDir"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(outputDir_, 1);
    auto* choose = new QToolButton;
    choose->setText(QStringLiteral("…"));
    connect(choose, &QToolButton::clicked, this, &TSEPAForm::chooseFolder);
    folderRow->addWidget(choose);
    auto* open = button(page, "OpenFolderButton", Tr("Verzeichnis oeffnen"));
    connect(open, &QPushButton::clicked, this, &TSEPAForm::openFolder);
    folderRow->addWidget(open);
    form->addRow(Tr("Zielverzeichnis fuer Ausgabedateien"), folderRow);
    executionDate_ = new DateEdit;
    executionDate_->setObjectName(QStringLiteral("ExecutionDate"));
    // Tomorrow by default.
    executionDate_->setDate(Today() + 1);
    form->addRow(Tr("Ausfuehrungsdatum"), executionDate_);
    name_ = addField(form, "Name", Tr("Auftraggeber"));
    // The ordering party's name is capped at 27 characters.
    name_->setMaxLength(27);
    name_->setText(settings_.name);
    iban_ = addField(form, "Iban", Tr("IBAN"));
    iban_->setText(settings_.iban);
    bic_ = addField(form, "Bic", Tr("BIC"));
    bic_->setText(settings_.bic);
    creditorId_ = addField(form, "CreditorId", Tr("Glaeubiger-ID"));
    // The creditor ID is asked only for direct debits; hiding the field alone would leave its
    // label showing, so both are hidden.
    creditorId_->setVisible(!creditTransfer_);
    form->labelForField(creditorId_)->setVisible(!creditTransfer_);
    format_ = new QComboBox;
    format_->setObjectName(QStringLiteral("Format"));
    for (const SepaTransferFormat& format : SepaTransferFormats()) format_->addItem(format.name);
    // A stored format that is not in the list leaves the first format selected.
    format_->setCurrentText(settings_.format);
    form->addRow(Tr("Format der Bankdatei"), format_);
    layout->addLayout(form);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* next = button(page, "NextButton", Tr("Weiter"));
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &TSEPAForm::NextFromSettings);
    auto* cancel = button(page, "CancelButton", Tr("Abbrechen"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    return page;
}

QWidget* TSEPAForm::buildReviewPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("<b>") + Tr("Buchungssaetze bearbeiten") +
                                 QStringLiteral("</b>")));
    table_ = new QTableWidget(0, cCount, page);
    table_->setObjectName(QStringLiteral("Lines"));
    table_->setHorizontalHeaderLabels({Tr("Nr."), Tr("Kontoinhaber"), Tr("Betrag"),
                                       Tr("Verwendungszweck"), Tr("IBAN"), Tr("BIC")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setColumnWidth(cHolder, 200);
    table_->setColumnWidth(cPurpose, 260);
    connect(table_, &QTableWidget::itemChanged, this, &TSEPAForm::lineEdited);
    layout->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    auto* remove = button(page, "DeleteButton", Tr("Loeschen"));
    connect(remove, &QPushButton::clicked, this, &TSEPAForm::DeleteLine);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto* next = button(page, "ReviewNextButton", Tr("Weiter"));
    connect(next, &QPushButton::clicked, this, &TSEPAForm::NextFromReview);
    auto* cancel = button(page, "ReviewCancelButton", Tr("Abbrechen"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    return page;
}

QWidget* TSEPAForm::buildSummaryPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("<b>") + Tr("Zusammenfassung") + QStringLiteral("</b>")));
    summary_ = new QPlainTextEdit(page);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setReadOnly(true);
    layout->addWidget(summary_, 1);
    auto* buttons = new QHBoxLayout;
    auto* open = button(page, "SummaryOpenFolderButton", Tr("Verzeichnis oeffnen"));
    connect(open, &QPushButton::clicked, this, &TSEPAForm::openFolder);
    buttons->addWidget(open);
    buttons->addStretch(1);
    auto* close = button(page, "CloseButton", Tr("Schliessen"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    return page;
}

SepaExportSettings TSEPAForm::settingsFromPage() const {
    // Starts from the stored settings so that values without a field on this page keep what was
    // read from the ini file.
    SepaExportSettings settings = settings_;
    settings.outputDir = outputDir_->text().trimmed();
    settings.executionDate = executionDate_->date();
    settings.name = name_->text().trimmed();
    // Spaces are dropped and letters upper-cased: "de12 3456" becomes "DE123456".
    settings.iban = iban_->text().remove(QLatin1Char(' ')).toUpper();
    settings.bic = bic_->text().remove(QLatin1Char(' ')).toUpper();
    settings.creditorId = creditorId_->text().trimmed();
    settings.format = format_->currentText();
    return settings;
}

void TSEPAForm::NextFromSettings() {
    const SepaExportSettings settings = settingsFromPage();
    // The check sees today's date and whether this is a credit transfer, and returns a message
    // only when it refuses.
    if (const auto refusal = ValidateSepaSettings(settings, Today(), creditTransfer_)) {
        MessageDlg(*refusal, TMsgDlgType::mtError, Buttons({mbOK}));
        return;
    }
    const QString file = SepaFileIn(settings.outputDir);
    // An existing file is overwritten only after an explicit Yes; No leaves the wizard on the
    // settings page.
    if (QFileInfo::exists(file) &&
        MessageDlg(FormatText(Tr("Die Datei \"%s\" existiert bereits."), {file}) +
                       QLatin1Char('\n') + Tr("Ueberschreiben?"),
                   TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo})) != mrYes)
        return;
    // The settings are kept only after both checks passed, so the export on the review page works
    // with values that were accepted.
    lines_.creditorId = settings.creditorId;
    settings_ = settings;
    showLines();
    pages_->setCurrentIndex(1);
}

void TSEPAForm::showLines() {
    // setItem fires itemChanged, and the flag keeps lineEdited from writing the table back into
    // the lines while it is being filled.
    showingLines_ = true;
    table_->setRowCount(lines_.Count());
    for (int row = 0; row < lines_.Count(); ++row) {
        const TSEPAExportItem& line = lines_[row];
        // Rows are numbered from 1 on every rebuild, so numbers close up after a deletion.
        const QStringList texts = {QString::number(row + 1),
                                   line.accountHolder,
                                   FormatAmount(line.amount),
                                   line.purpose,
                                   line.iban,
                                   line.bic};
        for (int column = 0; column < cCount; ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            // Only account holder and purpose can be edited in the table; the other columns are
            // fixed.
            if (column != cHolder && column != cPurpose)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column == cAmount) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    showingLines_ = false;
}

void TSEPAForm::lineEdited(QTableWidgetItem* item) {
    // Ignores changes made while the table is filled and rows beyond the list.
    if (showingLines_ || item->row() >= lines_.Count()) return;
    bool cut = false;
    // The text is adjusted for the export and cut is set when it had to be shortened.
    const QString text = EditedSepaText(item->text(), cut);
    if (cut)
        MessageDlg(
            Tr("Text wird gekuerzt.") + QLatin1Char('\n') + Tr("Maximal 140 Zeichen erlaubt."),
            TMsgDlgType::mtError, Buttons({mbOK}));
    TSEPAExportItem& line = lines_[item->row()];
    (item->column() == cHolder ? line.accountHolder : line.purpose) = text;
    if (text != item->text()) {
        // Writing the adjusted text back fires itemChanged again; the flag stops that from running
        // this method a second time.
        showingLines_ = true;
        item->setText(text);
        showingLines_ = false;
    }
}

void TSEPAForm::DeleteLine() {
    const int row = table_->currentRow();
    // Does nothing when no row is selected.
    if (row < 0 || row >= lines_.Count()) return;
    // Removes the line from the caller's list at once, not only from the table.
    lines_.Delete(row);
    showLines();
}

void TSEPAForm::NextFromReview() {
    // A message comes back only when some line fails the purpose check, and the wizard then stays
    // on the review page.
    if (const auto missing = CheckPurposes(lines_)) {
        MessageDlg(*missing, TMsgDlgType::mtError, Buttons({mbOK}));
        return;
    }
    const SepaExportResult result =
        ExportSepaFile(lines_, settings_, *ini_, creditTransfer_, QDateTime::currentDateTime());
    if (!result.error.isEmpty()) {
        MessageDlg(result.error, TMsgDlgType::mtError, Buttons({mbOK}));
        return;
    }
    summary_->setPlainText(Tr("Datei: ") + result.file + QStringLiteral("\n\n"));
    pages_->setCurrentIndex(2);
}

void TSEPAForm::chooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, Tr("Zielverzeichnis"), outputDir_->text());
    if (!folder.isEmpty()) outputDir_->setText(folder);
}

void TSEPAForm::openFolder() {
    // Takes the folder from the field, not from the kept settings, so on the summary page it opens
    // whatever the field shows.
    const QString folder = outputDir_->text().trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        MessageDlg(FormatText(Tr("Verzeichnis \"%s\" nicht gefunden."), {folder}),
                   TMsgDlgType::mtError, Buttons({mbOK}));
        return;
    }
    ShellOpen(folder);
}

}  // namespace kwm
