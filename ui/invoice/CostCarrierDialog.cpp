/*
 * A modal editor for one TSplitbuchung cost-carrier booking. The constructor builds the form,
 * copies the booking into it and places the dialog at the position saved in programIni_, or
 * centred on the primary screen. done writes the position back whenever the dialog finishes.
 * Quantity and price are evaluated as formulas through FocusWatcher callbacks. accept validates
 * job, quantity and price before writing the fields back, so a cancelled dialog leaves the booking
 * untouched. Article-group presets live in the templates file and can be edited in place.
 */
#include "ui/invoice/CostCarrierDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/CommaText.h"
#include "core/Formats.h"
#include "core/Formula.h"
#include "core/IniFile.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "journal/CostCarrierUnits.h"
#include "journal/Splitbuchung.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/EditStringList.h"
#include "ui/common/EnterFocusNavigation.h"
#include "ui/common/FocusWatcher.h"

namespace kwm {

namespace {

const QString kTemplates = QStringLiteral("templates");
const QString kArticleGroups = QStringLiteral("artgrp");

// A maxLength of 0 or less leaves Qt's default limit, as for quantity and price.
QLineEdit* lineEdit(const char* name, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QComboBox* comboBox(const char* name, const QStringList& items) {
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->addItems(items);
    // Every item is visible in the drop-down without scrolling; std::max keeps the limit at 1 for
    // an empty list.
    box->setMaxVisibleItems(std::max(1, static_cast<int>(items.size())));
    return box;
}

// A field with a small button beside it.
QWidget* withButton(QWidget* field, QPushButton* button) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return row;
}

QPushButton* smallButton(const char* name, const QString& hint) {
    auto* button = new QPushButton(QStringLiteral("…"));
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    // These buttons are not auto-default, so Enter in the form does not click them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TKWM00607Form6::TKWM00607Form6(TSplitbuchung& booking, IniFile& programIni,
                               const QString& templatesFile, const QString& etcDir, QWidget* parent)
    : QDialog(parent), booking_(booking), programIni_(programIni), templatesFile_(templatesFile) {
    setObjectName(QStringLiteral("KWM00607Form6"));
    setWindowTitle(QStringLiteral("[0607 - 06] - ") + Tr("Kostentraeger"));
    buildControls(etcDir);
    showBooking();
    new EnterFocusNavigation(this, true);
    // The centring default uses sizeHint before the dialog is shown. For example, a screen from x
    // 0 to 1919 with a 400-pixel-wide hint gives left 959 - 200 = 759.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(programIni_.readInteger(objectName(), QStringLiteral("left"),
                                 screen.center().x() - sizeHint().width() / 2),
         programIni_.readInteger(objectName(), QStringLiteral("top"),
                                 screen.center().y() - sizeHint().height() / 2));
    job_->setFocus();
}

TKWM00607Form6::~TKWM00607Form6() = default;

bool TKWM00607Form6::Execute(TSplitbuchung& booking, IniFile& programIni,
                             const QString& templatesFile, const QString& etcDir, QWidget* parent) {
    TKWM00607Form6 dialog(booking, programIni, templatesFile, etcDir, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TKWM00607Form6::buildControls(const QString& etcDir) {
    // Job, catalog and article take at most 20 characters and description 255; quantity and price
    // are unlimited since they take formulas.
    job_ = lineEdit("Job", 20);
    quantity_ = lineEdit("Quantity", 0);
    unit_ = comboBox("Unit", CostCarrierUnits(etcDir));
    price_ = lineEdit("UnitPrice", 0);
    catalog_ = lineEdit("Catalog", 20);
    article_ = lineEdit("Article", 20);
    description_ = lineEdit("Description", 255);
    // The templates file is read here once for the article groups; editPresets reloads it.
    IniFile templates(templatesFile_);
    templates.load();
    group_ =
        comboBox("ArticleGroup", FromCommaText(templates.readString(kTemplates, kArticleGroups)));
    auto* jobSearch = smallButton("JobSearch", QStringLiteral("F3"));
    auto* articleSearch = smallButton("ArticleSearch", QStringLiteral("F4"));
    auto* presets = smallButton("EditPresets", Tr("Vorgaben bearbeiten"));
    connect(jobSearch, &QPushButton::clicked, this, [this] { notYetThere(nullptr); });
    connect(articleSearch, &QPushButton::clicked, this, [this] { notYetThere(group_); });
    connect(presets, &QPushButton::clicked, this, &TKWM00607Form6::editPresets);
    // Price is formatted as a currency amount after evaluation, quantity through FormatNumber.
    new FocusWatcher(quantity_, {}, [this] { evaluate(quantity_, false); });
    new FocusWatcher(price_, {}, [this] { evaluate(price_, true); });

    auto* form = new QFormLayout;
    form->addRow(Tr("Auftrags-Nr."), withButton(job_, jobSearch));
    form->addRow(Tr("Menge"), quantity_);
    form->addRow(Tr("ME"), unit_);
    form->addRow(Tr("Einzelpreis"), price_);
    form->addRow(Tr("Katalog"), catalog_);
    form->addRow(Tr("Artikel-Nr."), withButton(article_, articleSearch));
    form->addRow(Tr("Beschreibung"), description_);
    form->addRow(Tr("Artikelgruppe"), withButton(group_, presets));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(AddOkCancelButtons(this));
}

void TKWM00607Form6::showBooking() {
    job_->setText(booking_.projektref);
    quantity_->setText(FloatToText(booking_.menge));
    unit_->setCurrentText(booking_.me);
    price_->setText(CurrencyToText(booking_.ep));
    catalog_->setText(booking_.katalog);
    article_->setText(booking_.katalogartikelnr);
    description_->setText(booking_.beschreibung);
    group_->setCurrentText(booking_.artikelgruppe);
}

// The text without blanks is evaluated; its value replaces it, or the field
// is emptied with a message when it is no formula.
void TKWM00607Form6::evaluate(QLineEdit* edit, bool price) {
    const QString text = edit->text().remove(QLatin1Char(' '));
    // An empty or all-blank field is left as it is and raises no message; otherwise "2 * 3" is
    // first written back as "2*3".
    if (text.isEmpty()) return;
    edit->setText(text);
    const std::optional<double> value = EvaluateFormula(text);
    if (!value) {
        edit->clear();
        MessageDlg(Tr("Fehler beim Auswerten der Formel."), TMsgDlgType::mtError, Buttons({mbOK}));
        return;
    }
    edit->setText(price ? FormatAmount(Currency::fromDouble(*value)) : FormatNumber(*value, 3));
}

// The presets are edited as a list and saved at once.
void TKWM00607Form6::editPresets() {
    IniFile templates(templatesFile_);
    templates.load();
    TEditStringList editor(Tr("Artikelgruppe"),
                           FromCommaText(templates.readString(kTemplates, kArticleGroups)), this);
    // The result of exec is not checked; only isChanged decides whether anything is saved.
    editor.exec();
    if (!editor.isChanged()) return;
    templates.writeString(kTemplates, kArticleGroups, CommaText(editor.items()));
    QString failure;
    // A failed save is reported, but the combo box still takes the edited list, so the dialog may
    // show presets the file does not hold.
    if (!templates.save(&failure)) MessageDlg(failure, TMsgDlgType::mtError, Buttons({mbOK}));
    // The typed group text is kept across the refill even if it is no longer in the list.
    const QString current = group_->currentText();
    group_->clear();
    group_->addItems(editor.items());
    group_->setCurrentText(current);
}

void TKWM00607Form6::notYetThere(QWidget* focusAfter) {
    MessageDlg(QStringLiteral("Fehlt noch"), TMsgDlgType::mtInformation, Buttons({mbOK}));
    if (focusAfter) focusAfter->setFocus();
}

bool TKWM00607Form6::refuse(const char* text, QWidget* field) {
    MessageDlg(Tr(text), TMsgDlgType::mtError, Buttons({mbOK}));
    field->setFocus();
    return false;
}

void TKWM00607Form6::accept() {
    // Both values are parsed before validation; a text that parses to 0 is refused as missing.
    const double quantity = TextToFloat(quantity_->text());
    const Currency price = TextToCurrency(price_->text());
    // Checks run in field order and stop at the first failure, which keeps the dialog open with
    // the focus on that field.
    if (job_->text().trimmed().isEmpty())
        return void(refuse("Sie muessen eine Auftragsnummer angeben!", job_));
    if (quantity == 0) return void(refuse("Sie muessen eine Menge angeben.", quantity_));
    if (price.isZero()) return void(refuse("Sie muessen einen Einzelpreis angeben.", price_));
    // Text fields are trimmed before storing, matching the job check above, which also ignores
    // surrounding blanks.
    booking_.projektref = job_->text().trimmed();
    booking_.katalog = catalog_->text().trimmed();
    booking_.katalogartikelnr = article_->text().trimmed();
    booking_.beschreibung = description_->text().trimmed();
    booking_.artikelgruppe = group_->currentText().trimmed();
    booking_.menge = quantity;
    // The unit is stored through StoredUnit, not as typed.
    booking_.me = StoredUnit(unit_->currentText());
    booking_.ep = price;
    QDialog::accept();
}

void TKWM00607Form6::done(int result) {
    // The position is saved whether the dialog is accepted or cancelled.
    programIni_.writeInteger(objectName(), QStringLiteral("left"), x());
    programIni_.writeInteger(objectName(), QStringLiteral("top"), y());
    QDialog::done(result);
}

void TKWM00607Form6::keyPressEvent(QKeyEvent* event) {
    // F3 and F4 act like the two search buttons and are not passed on to QDialog.
    if (event->key() == Qt::Key_F3) return notYetThere(nullptr);
    if (event->key() == Qt::Key_F4) return notYetThere(group_);
    QDialog::keyPressEvent(event);
}

}  // namespace kwm
