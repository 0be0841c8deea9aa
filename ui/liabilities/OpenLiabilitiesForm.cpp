// The open-liabilities window: its controls, totals and column widths.
#include "ui/liabilities/OpenLiabilitiesForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "address/AddressPool.h"
#include "address/DBAdress.h"
#include "book/InvoiceBook.h"
#include "core/IniFile.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/JournalConfig.h"
#include "ui/common/DateEdit.h"
#include "ui/common/PrepareForm.h"
#include "ui/liabilities/DueWeekChart.h"
#include "ui/liabilities/LiabilityListModels.h"

namespace kwm {

namespace {

// The program ini section that holds both tables' column widths.
const QString kSection = QStringLiteral("KWM00607Form2");
// One designed width per column: nine for the open list and eight for the payment list, matching
// each model's ColumnCount.
constexpr int kOpenWidths[] = {88, 88, 124, 124, 93, 93, 69, 251, 251};
constexpr int kPaymentWidths[] = {88, 88, 124, 86, 58, 94, 58, 87};

QString homeCurrency() {
    const TSystemEinstellungen* system = SystemSettings();
    // When there are no system settings, EUR is used.
    return system ? system->HomeCurrencyShort : QStringLiteral("EUR");
}

// The designed default widths were measured in a font of about five pixels a
// character; they grow with the font, and never hide a column's title.
int defaultWidth(const QTableView& table, int designed, int column) {
    // For example, a designed width of 88 with an average character width of 7 gives 88 * 7 / 5 =
    // 123. A title 60 pixels wide needs 88, so the result is 123.
    const QFontMetrics metrics(table.horizontalHeader()->font());
    const QString title = table.model()->headerData(column, Qt::Horizontal).toString();
    return std::max(designed * metrics.averageCharWidth() / 5,
                    metrics.horizontalAdvance(title) + 28);
}

}  // namespace

// The order matters. Both tables and their models must exist before readColumnWidths reads header
// titles. The labels and chart must exist before showTotals. enableSearchFields sets the initial
// enabled states from the default radio choice.
TKWM00607Form2::TKWM00607Form2(InvoiceBook& book, QWidget* parent) : QDialog(parent), book_(book) {
    setObjectName(QStringLiteral("KWM00607Form2"));
    setWindowTitle(QStringLiteral("[0607 - 02] - ") + Tr("Offene Verbindlichkeiten"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSearchPanel());
    auto* lists = new QSplitter(Qt::Vertical, this);
    lists->addWidget(buildOpenPanel());
    lists->addWidget(buildPaymentPanel());
    layout->addWidget(lists, 1);
    readColumnWidths();
    fillSuppliers();
    enableSearchFields();
    showTotals();
    resize(1100, 760);
    PrepareForm(this, false);
}

TKWM00607Form2::~TKWM00607Form2() = default;

bool TKWM00607Form2::Execute(InvoiceBook& book, QWidget* parent) {
    TKWM00607Form2 form(book, parent);
    // True when the dialog was accepted, which happens once every payment is booked. It is also
    // true when some payments were booked before the window was closed.
    return form.exec() == QDialog::Accepted || form.Booked();
}

// Column widths are saved on every close, whether it is an accept or a reject.
void TKWM00607Form2::done(int result) {
    writeColumnWidths();
    QDialog::done(result);
}

QWidget* TKWM00607Form2::buildSearchPanel() {
    auto* box = new QGroupBox(Tr("Such-Assistent"), this);
    auto* grid = new QGridLayout(box);
    const auto dateEdit = [box](const char* name) {
        auto* edit = new DateEdit(box);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    fromCheck_ = new QCheckBox(Tr("Ab folgendem Rechnungsdatum suchen"), box);
    fromDate_ = dateEdit("FromInvoiceDate");
    allRadio_ = new QRadioButton(Tr("Alle offenen Rechnungen"), box);
    toInvoiceRadio_ = new QRadioButton(Tr("Offene Rechnungen bis zum Rechnungsdatum"), box);
    toInvoiceDate_ = dateEdit("ToInvoiceDate");
    toDueRadio_ = new QRadioButton(Tr("Offene Rechnungen bis zum Faelligkeitsdatum"), box);
    dueDate_ = dateEdit("DueDate");
    discountCheck_ = new QCheckBox(box);
    discountCheck_->setObjectName(QStringLiteral("KeepDiscountDueLater"));
    auto* discountText = new QLabel(
        Tr("Auch offene Rechnungen beachten, deren  Faelligkeitsdatum nach dem Suchdatum liegt, "
           "aber vor dem Suchdatum ueber einen Skontotermin verfuegen?"),
        box);
    discountText->setWordWrap(true);
    checkDate_ = dateEdit("DiscountCheckDate");
    supplierCheck_ = new QCheckBox(Tr("Nur einen Lieferanten beachten"), box);
    supplierBox_ = new QComboBox(box);
    supplierBox_->setObjectName(QStringLiteral("Supplier"));
    allRadio_->setObjectName(QStringLiteral("AllInvoices"));
    toInvoiceRadio_->setObjectName(QStringLiteral("UpToInvoiceDate"));
    toDueRadio_->setObjectName(QStringLiteral("UpToDueDate"));
    // The defaults are: all open invoices, and the due and discount-check dates set to today.
    allRadio_->setChecked(true);
    dueDate_->setDate(Today());
    checkDate_->setDate(Today());

    grid->addWidget(fromCheck_, 0, 0);
    grid->addWidget(fromDate_, 0, 1);
    grid->addWidget(allRadio_, 1, 0);
    grid->addWidget(toInvoiceRadio_, 2, 0);
    grid->addWidget(toInvoiceDate_, 2, 1);
    grid->addWidget(toDueRadio_, 3, 0);
    grid->addWidget(dueDate_, 3, 1);
    grid->addWidget(discountCheck_, 0, 2, Qt::AlignTop);
    grid->addWidget(discountText, 0, 3, 2, 1);
    grid->addWidget(new QLabel(Tr("Bis zu welchem Datum soll auf Skonto geprueft werden?"), box), 2,
                    3);
    grid->addWidget(checkDate_, 2, 4);
    grid->addWidget(supplierCheck_, 3, 3);
    grid->addWidget(supplierBox_, 3, 4);
    auto* search = new QPushButton(Tr("Suchen"), box);
    search->setObjectName(QStringLiteral("SearchButton"));
    // The search button is the default button, so Enter runs the search. Buttons made by addButton
    // turn auto-default off so they do not take Enter.
    search->setDefault(true);
    grid->addWidget(search, 3, 5);
    grid->setColumnStretch(3, 1);
    connect(search, &QPushButton::clicked, this, &TKWM00607Form2::Search);
    // Each toggle recomputes which date fields and the supplier box are enabled.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             fromCheck_, allRadio_, toInvoiceRadio_, toDueRadio_, supplierCheck_})
        connect(button, &QAbstractButton::toggled, this, &TKWM00607Form2::enableSearchFields);
    return box;
}

QPushButton* TKWM00607Form2::addButton(QLayout* row, const char* name, const QString& caption,
                                       const std::function<void()>& action) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    row->addWidget(button);
    // An empty action connects nothing; the export button opens its menu instead.
    if (action) connect(button, &QPushButton::clicked, this, action);
    return button;
}

QTableView* TKWM00607Form2::buildTable(QAbstractItemModel* model, const char* name) {
    auto* table = new QTableView(this);
    table->setObjectName(QLatin1String(name));
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // Rows are set to the font height plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    return table;
}

QWidget* TKWM00607Form2::buildOpenPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    auto* totals = new QHBoxLayout;
    sumOpen_ = new QLabel(panel);
    sumDiscount_ = new QLabel(panel);
    sumOpen_->setObjectName(QStringLiteral("SumOpen"));
    sumDiscount_->setObjectName(QStringLiteral("SumWithDiscount"));
    totals->addWidget(new QLabel(Tr("Offene Verbindlichkeiten"), panel));
    totals->addWidget(sumOpen_);
    totals->addSpacing(24);
    totals->addWidget(new QLabel(Tr("Offene Verbindlichkeiten mit Skonto"), panel));
    totals->addWidget(sumDiscount_);
    totals->addStretch(1);
    layout->addLayout(totals);
    chart_ = new DueWeekChart(panel);
    layout->addWidget(chart_);
    openModel_ = new OpenLiabilitiesModel(open_, this);
    openTable_ = buildTable(openModel_, "vstOffen");
    openTable_->horizontalHeader()->setSectionsClickable(true);
    // When the list cannot be sorted by the clicked column, a message is shown. The list is
    // redrawn either way.
    connect(openTable_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (!open_.SortBy(column))
            MessageDlg(Tr("Nach dieser Spalte kann nicht sortiert werden."),
                       TMsgDlgType::mtInformation, Buttons({mbOK}));
        showOpenList();
    });
    connect(openTable_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { addRow(index.row(), true, false); });
    layout->addWidget(openTable_, 1);
    auto* buttons = new QHBoxLayout;
    addButton(buttons, "AddButton", Tr("Zahlung hinzufuegen"), [this] { AddPayment(false); });
    addButton(buttons, "AddDiscountButton", Tr("Zahlung mit Skonto hinzufuegen"),
              [this] { AddPayment(true); });
    addButton(buttons, "AddAllButton", Tr("Alle hinzufuegen"), [this] { AddAll(); });
    addButton(buttons, "RemoveOpenButton", Tr("Entfernen"), [this] { RemoveOpen(); });
    buttons->addStretch(1);
    addButton(buttons, "PrintOpenButton", Tr("Drucken"), [this] { printList(true); });
    layout->addLayout(buttons);
    return panel;
}

QWidget* TKWM00607Form2::buildPaymentPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    auto* total = new QHBoxLayout;
    sumPayments_ = new QLabel(panel);
    sumPayments_->setObjectName(QStringLiteral("SumPayments"));
    total->addWidget(new QLabel(Tr("Vorgesehener Zahlungsumfang"), panel));
    total->addWidget(sumPayments_);
    total->addStretch(1);
    layout->addLayout(total);
    paymentModel_ = new PaymentListModel(payments_, this);
    paymentTable_ = buildTable(paymentModel_, "vstSelected");
    // A double click opens the same payment editor as the Edit button.
    connect(paymentTable_, &QTableView::doubleClicked, this, [this] { EditPayment(); });
    layout->addWidget(paymentTable_, 1);
    auto* buttons = new QHBoxLayout;
    addButton(buttons, "EditButton", Tr("Bearbeiten"), [this] { EditPayment(); });
    addButton(buttons, "RemovePaymentButton", Tr("Entfernen"), [this] { RemovePayment(); });
    addButton(buttons, "RemoveAllButton", Tr("Alle entfernen"), [this] { RemoveAllPayments(); });
    buttons->addStretch(1);
    addButton(buttons, "PrintPaymentsButton", Tr("Drucken"), [this] { printList(false); });
    QPushButton* exportButton = addButton(buttons, "ExportButton", Tr("Export"), {});
    auto* exportMenu = new QMenu(exportButton);
    // The menu is owned by the export button, and picking its only entry starts the SEPA export.
    QAction* sepa = exportMenu->addAction(Tr("SEPA-Format"), this, [this] { ExportSepa(); });
    sepa->setObjectName(QStringLiteral("SepaFormatAction"));
    exportButton->setMenu(exportMenu);
    addButton(buttons, "BookButton", Tr("Verbuchen"), [this] { BookPayments(); });
    addButton(buttons, "CloseButton", Tr("Schliessen"), [this] { reject(); });
    layout->addLayout(buttons);
    return panel;
}

void TKWM00607Form2::fillSuppliers() {
    TDBAdress* addresses = book_.Addresses().Database();
    // Without an address database the supplier box stays empty.
    if (!addresses) return;
    TDoubleStringListObjectList rows;  // (display text, number)
    const TERechnungsJConfig& config = book_.Config();
    addresses->SelectionList(config.praefix, config.addrgrp, rows);
    QStringList keys;
    // Only the second string of each pair is shown, sorted with QStringList's default
    // case-sensitive order.
    for (const auto& row : rows) keys << row->Value;
    keys.sort();
    supplierBox_->addItems(keys);
}

void TKWM00607Form2::enableSearchFields() {
    fromDate_->setEnabled(fromCheck_->isChecked());
    toInvoiceDate_->setEnabled(toInvoiceRadio_->isChecked());
    dueDate_->setEnabled(toDueRadio_->isChecked());
    // The discount question can only be changed while searching up to a due date.
    discountCheck_->setEnabled(toDueRadio_->isChecked());
    supplierBox_->setEnabled(supplierCheck_->isChecked());
}

// All three totals are shown in the home currency. The chart gets the open amounts by due week
// counted from today.
void TKWM00607Form2::showTotals() {
    const QString currency = homeCurrency();
    sumOpen_->setText(FormatAmountWithCurrency(open_.SumOpen(), currency));
    sumDiscount_->setText(FormatAmountWithCurrency(open_.SumWithDiscount(), currency));
    sumPayments_->setText(FormatAmountWithCurrency(payments_.SumPayments(), currency));
    chart_->SetWeeks(open_.OpenByDueWeek(Today()), Today(), currency);
}

// A width stored in the ini wins; otherwise the table's computed default width is used.
void TKWM00607Form2::readColumnWidths() {
    const IniFile& ini = book_.ProgramIni();
    for (int column = 0; column < OpenLiabilitiesModel::ColumnCount; ++column)
        openTable_->setColumnWidth(
            column, ini.readInteger(kSection, QStringLiteral("vstOffen%1").arg(column),
                                    defaultWidth(*openTable_, kOpenWidths[column], column)));
    for (int column = 0; column < PaymentListModel::ColumnCount; ++column)
        paymentTable_->setColumnWidth(
            column, ini.readInteger(kSection, QStringLiteral("vstSelected%1").arg(column),
                                    defaultWidth(*paymentTable_, kPaymentWidths[column], column)));
}

// Stores the current widths under the same keys that readColumnWidths reads, numbered by column
// for each table.
void TKWM00607Form2::writeColumnWidths() const {
    IniFile& ini = book_.ProgramIni();
    for (int column = 0; column < OpenLiabilitiesModel::ColumnCount; ++column)
        ini.writeInteger(kSection, QStringLiteral("vstOffen%1").arg(column),
                         openTable_->columnWidth(column));
    for (int column = 0; column < PaymentListModel::ColumnCount; ++column)
        ini.writeInteger(kSection, QStringLiteral("vstSelected%1").arg(column),
                         paymentTable_->columnWidth(column));
}

}  // namespace kwm
