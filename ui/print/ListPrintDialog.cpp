/*
 * Implements the base dialog for list printing together with RunListPrint. The constructor builds
 * the shared rows, and restoreSettings fills them from the program INI section, with restoreExtra
 * as the hook for subclass fields. done validates on accept and then stores the settings before
 * closing. Settings and Place collect the chosen values and the user's and tenant's folders, which
 * callers pass to RunListPrint to run a print function under a progress window. Subclasses add
 * rows through Fields() and override the three extra virtuals.
 */
#include "ui/print/ListPrintDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeySequence>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "address/AddressPool.h"
#include "book/InvoiceBook.h"
#include "core/CommaText.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "print/PrintFormFiles.h"
#include "ui/common/DateEdit.h"
#include "ui/common/InvoiceWaitCursor.h"
#include "ui/common/LogMsgListForm.h"
#include "ui/common/PrepareForm.h"

namespace kwm {

namespace {

// Upper bound of the first-page-number spin box; its lower bound is 1.
constexpr int kMaxPageNumber = 99999;
// At most 20 titles are kept in the stored history, and the current title counts as one of them.
constexpr int kMaxTitles = 20;

QComboBox* choice(const char* name, const QStringList& entries, bool editable) {
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->setEditable(editable);
    box->addItems(entries);
    box->setMinimumWidth(280);
    return box;
}

// Returns an empty path when no system settings are loaded.
QString formsDir() {
    const TSystemEinstellungen* system = SystemSettings();
    return system ? FindPrintFormsDir(system->TenantEtcDir, system->EtcDir) : QString();
}

// A found text is selected. In a non-editable box, a missing text gives index -1, which clears the
// selection, so a stored form that no longer exists leaves the field empty and validate then
// refuses to print. An editable box keeps the unknown text as typed text.
void select(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    if (index >= 0 || !box->isEditable())
        box->setCurrentIndex(index);
    else
        box->setEditText(text);
}

}  // namespace

TListPrintDialog::TListPrintDialog(InvoiceBook& book, const QString& iniSection, QWidget* parent)
    : QDialog(parent), book_(book), iniSection_(iniSection), formsDir_(formsDir()) {
    const QStringList forms = PrintFormNames(formsDir_);
    fields_ = new QFormLayout;
    // The title box starts without entries; restoreSettings fills it with the stored history.
    title_ = choice("Belegbezeichnung", {}, true);
    form1_ = choice("ErsteSeite", forms, false);
    form2_ = choice("Folgeseiten", forms, false);
    firstPage_ = new QSpinBox;
    firstPage_->setObjectName(QStringLiteral("ErsteSeitennummer"));
    firstPage_->setRange(1, kMaxPageNumber);
    // The first entry is empty, so no address extension is the default.
    extension_ =
        choice("Anschrifterweiterung",
               {QString(), Tr("Persoenlich"), Tr("Vertraulich"), Tr("z. Hd. Buchhaltung")}, true);
    date_ = new DateEdit;
    date_->setObjectName(QStringLiteral("Datum"));
    layout_ = choice("Drucklayout", PrintLayoutNames(formsDir_), false);
    fields_->addRow(Tr("Belegbezeichnung"), title_);
    fields_->addRow(Tr("Erste Seite"), form1_);
    fields_->addRow(Tr("Folgeseiten"), form2_);
    fields_->addRow(Tr("1. Seitennummer"), firstPage_);
    fields_->addRow(Tr("Anschrifterweiterung"), extension_);
    fields_->addRow(Tr("Datum"), date_);
    fields_->addRow(Tr("Drucklayout"), layout_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* print = buttons->addButton(Tr("Drucken"), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("PrintButton"));
    print->setShortcut(QKeySequence(Qt::Key_F3));
    print->setDefault(true);
    QPushButton* cancel = buttons->addButton(Tr("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_);
    layout->addWidget(buttons);
    // The date is preset to today, and restoreSettings reads no date, so each opening starts with
    // today unless a caller sets a different date afterwards.
    date_->setDate(Today());
    // Within the base constructor, the virtual restoreExtra call resolves to the base no-op,
    // because the derived part is not yet constructed; subclasses must call their own version in
    // their constructors.
    restoreSettings();
    PrepareForm(this, false);
}

// An accept that fails validation returns without closing and without storing anything; every
// other close, including "Abbrechen", writes the settings.
void TListPrintDialog::done(int result) {
    if (result == Accepted && !validate()) return;
    storeSettings();
    QDialog::done(result);
}

bool TListPrintDialog::validate() {
    // Checks the first form and then the second, stopping at the first empty one and giving it the
    // focus.
    for (QComboBox* form : {form1_, form2_}) {
        if (!form->currentText().isEmpty()) continue;
        MessageDlg(Tr("Sie muessen ein Formular auswaehlen!"), TMsgDlgType::mtError,
                   Buttons({mbOK}));
        form->setFocus();
        return false;
    }
    if (layout_->currentText().isEmpty()) {
        MessageDlg(Tr("Sie muessen ein Drucklayout auswaehlen!"), TMsgDlgType::mtError,
                   Buttons({mbOK}));
        layout_->setFocus();
        return false;
    }
    return true;
}

void TListPrintDialog::restoreSettings() {
    const IniFile& ini = book_.ProgramIni();
    // The title history is read as comma text into the editable box before the last used title is
    // selected.
    title_->addItems(FromCommaText(ini.readString(iniSection_, QStringLiteral("Titel"))));
    select(title_, ini.readString(iniSection_, QStringLiteral("Belegbezeichnung")));
    select(form1_, ini.readString(iniSection_, QStringLiteral("formular1"), form1_->currentText()));
    // With nothing stored, the second form defaults to the second entry when at least two exist,
    // otherwise to the first; for example, forms {A, B, C} give A for the first form and B for the
    // second.
    select(form2_, ini.readString(iniSection_, QStringLiteral("formular2"),
                                  form2_->itemText(form2_->count() > 1 ? 1 : 0)));
    firstPage_->setValue(ini.readInteger(iniSection_, QStringLiteral("ErsteSeitennummer"), 1));
    select(layout_,
           ini.readString(iniSection_, QStringLiteral("Drucklayout"), layout_->currentText()));
    restoreExtra();
}

void TListPrintDialog::storeSettings() {
    IniFile& ini = book_.ProgramIni();
    const QString title = title_->currentText().trimmed();
    // The stored history puts the trimmed current title first and then the existing entries in
    // order, skipping duplicates, until 20 are collected. Empty strings are removed afterwards, so
    // an empty title can leave 19. For example, the title "Liste" with entries {"Liste",
    // "Mahnung"} stores "Liste,Mahnung".
    QStringList titles = {title};
    for (int i = 0; i < title_->count() && titles.size() < kMaxTitles; ++i)
        if (!titles.contains(title_->itemText(i))) titles << title_->itemText(i);
    titles.removeAll(QString());
    ini.writeString(iniSection_, QStringLiteral("Titel"), CommaText(titles));
    ini.writeString(iniSection_, QStringLiteral("Belegbezeichnung"), title);
    ini.writeString(iniSection_, QStringLiteral("formular1"), form1_->currentText());
    ini.writeString(iniSection_, QStringLiteral("formular2"), form2_->currentText());
    ini.writeInteger(iniSection_, QStringLiteral("ErsteSeitennummer"), firstPage_->value());
    ini.writeString(iniSection_, QStringLiteral("Drucklayout"), layout_->currentText());
    storeExtra();
}

TListPrintSettings TListPrintDialog::Settings() const {
    TListPrintSettings settings;
    settings.title = title_->currentText();
    settings.form1 = form1_->currentText();
    settings.form2 = form2_->currentText();
    settings.firstPageNumber = firstPage_->value();
    // Of the text fields, only the address extension is trimmed here.
    settings.addressExtension = extension_->currentText().trimmed();
    settings.date = date_->date();
    settings.layoutName = layout_->currentText();
    fillExtra(settings);
    return settings;
}

TListPrintPlace TListPrintDialog::Place() const {
    TListPrintPlace place;
    const TSystemEinstellungen* system = SystemSettings();
    const TBenutzerEinstellungen* user = UserSettings();
    place.formsDir = formsDir_;
    if (system) {
        place.usedFormFile = UsedFormFile(formsDir_, system->TenantEtcDir);
        place.binDir = system->BinDir;
        place.tenant = system->TenantName;
    }
    if (user) place.pdfFolder = user->UserDocDir;
    // addresses points into book_, so the place must not be used after the book is gone.
    place.addresses = &book_.Addresses();
    const QString temp = PrivateTempDir();
    // When the temp folder is not private, tempDir stays empty, and RunListPrint then returns
    // without printing.
    if (IsPrivateFolder(temp))
        place.tempDir = temp;
    else
        Protocol(plError, FormatText(Tr("Der Ordner \"%s\" ist nicht privat."), {temp}));
    return place;
}

void RunListPrint(QWidget* parent, int records,
                  const std::function<TListPrintResult(const TListPrintPlace&)>& run,
                  TListPrintPlace place) {
    // With an empty tempDir nothing is printed, and no message is shown beyond the protocol entry
    // that Place wrote.
    if (place.tempDir.isEmpty()) return;
    // The empty cancel text means QProgressDialog shows no cancel button; the bar runs from 0 to
    // the record count.
    QProgressDialog progress(Tr("Druckauftrag wird erstellt..."), QString(), 0, records, parent);
    progress.setObjectName(QStringLiteral("PrintProgress"));
    progress.setWindowTitle(Tr("Drucken"));
    progress.setWindowModality(Qt::WindowModal);
    // The print function reports progress through place.progress; the callback captures the local
    // dialog by reference, so it is valid only during this call.
    place.progress = [&progress](int done, int) { progress.setValue(done); };
    TListPrintResult result;
    {
        // The wait cursor's scope ends before any messages are shown, so the error box and the
        // list appear with the normal cursor.
        InvoiceWaitCursor hourglass;
        result = run(place);
    }
    progress.close();
    // An error box and the message list can both appear, with the error box first.
    if (!result.error.isEmpty()) MessageDlg(result.error, TMsgDlgType::mtError, Buttons({mbOK}));
    if (result.messages.count() == 0) return;
    TLogMsgListForm* list = CreateLogList(Tr("Fehler"));
    for (int i = 0; i < result.messages.count(); ++i)
        AddEntry(list, result.messages.at(i).Text, result.messages.at(i).Level);
    ShowAndFree(list);
}

}  // namespace kwm
