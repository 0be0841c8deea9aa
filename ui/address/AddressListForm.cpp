/*
 * Lists the address book in a dialog and drives searching, editing and choosing. The search text
 * goes into the book's table, and then the model reloads. To select an address, the dialog moves
 * the table cursor to its number and asks the model which row the cursor is on. Editing and
 * creating load a TEditedAddress, run the address editor and reselect the saved address. With an
 * exchange file the dialog also acts as a chooser, and accepting writes the current address to
 * that file.
 */
#include "ui/address/AddressListForm.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "address/AddressBook.h"
#include "address/AddressBookCall.h"
#include "address/DBAddressBook.h"
#include "core/DatabaseCursor.h"
#include "core/Protocol.h"
#include "core/Translate.h"
#include "core/UserInterface.h"
#include "ui/address/AddressEditDialog.h"
#include "ui/address/AddressListModel.h"

namespace kwm {

TKWM00207Form1::TKWM00207Form1(AddressBook& book, const QString& exchangeFile, QWidget* parent)
    : QDialog(parent),
      book_(book),
      exchangeFile_(exchangeFile),
      model_(new AddressListModel(book.Table(), this)),
      search_(new QLineEdit),
      view_(new QTableView) {
    setObjectName(QStringLiteral("KWM00207Form1"));
    // A non-empty exchange file turns the list into a chooser; the title, the buttons and the
    // double-click action all follow that mode.
    setWindowTitle(QStringLiteral("[0207 - 01] - ") +
                   (exchangeFile.isEmpty() ? Tr("Adressen") : Tr("Adresse auswaehlen")));
    search_->setObjectName(QStringLiteral("Suche"));
    search_->setPlaceholderText(Tr("Nummer, Name, Ort oder IBAN"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, &TKWM00207Form1::Search);
    view_->setObjectName(QStringLiteral("Adressliste"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->setWordWrap(false);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setColumnWidth(0, 90);
    view_->setColumnWidth(1, 320);
    view_->setColumnWidth(2, 110);
    connect(view_, &QTableView::doubleClicked, this, [this] {
        if (exchangeFile_.isEmpty())
            EditCurrent();
        else
            Choose();
    });
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(Tr("Suche")));
    searchRow->addWidget(search_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(view_);
    layout->addWidget(buildButtons());
    resize(760, 520);
    // Clears the search and loads the list, with the first address current.
    Search({});
}

TKWM00207Form1::~TKWM00207Form1() {
    // Blocks the signals of all descendants first, so that, for instance, textChanged of the
    // search field cannot call Search while the dialog is being destroyed.
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

QWidget* TKWM00207Form1::buildButtons() {
    auto* box = new QDialogButtonBox;
    QPushButton* add = box->addButton(Tr("Neu"), QDialogButtonBox::ActionRole);
    add->setObjectName(QStringLiteral("Neu"));
    QPushButton* edit = box->addButton(Tr("Bearbeiten"), QDialogButtonBox::ActionRole);
    edit->setObjectName(QStringLiteral("Bearbeiten"));
    connect(add, &QPushButton::clicked, this, &TKWM00207Form1::NewAddress);
    connect(edit, &QPushButton::clicked, this, &TKWM00207Form1::EditCurrent);
    // F2 creates an address in either mode.
    new QShortcut(QKeySequence(Qt::Key_F2), this, this, [this] { NewAddress(); });
    if (exchangeFile_.isEmpty()) {
        box->addButton(Tr("Schliessen"), QDialogButtonBox::RejectRole);
    } else {
        QPushButton* choose = box->addButton(Tr("Uebernehmen"), QDialogButtonBox::AcceptRole);
        choose->setDefault(true);
        box->addButton(Tr("Abbrechen"), QDialogButtonBox::RejectRole);
    }
    // Only the chooser has an AcceptRole button; accepting runs Choose, which closes the dialog
    // itself only after the file is written.
    connect(box, &QDialogButtonBox::accepted, this, &TKWM00207Form1::Choose);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

void TKWM00207Form1::Search(const QString& text) {
    if (search_->text() != text) {
        // Setting the field from code would fire textChanged and call Search again; the blocker
        // prevents that loop.
        const QSignalBlocker quiet(search_);
        search_->setText(text);
    }
    book_.Table().SetSearch(text);
    model_->Reload();
    if (model_->rowCount() > 0) view_->selectRow(0);
}

bool TKWM00207Form1::SelectAddress(const QString& id) {
    TDatabaseCursor& cursor = book_.Table().Cursor();
    // FindKey moves the cursor to the address; RowOfCurrent then gives its row in the current
    // listing, or a negative value when it is not listed.
    if (!cursor.FindKey({id})) return false;
    const int row = model_->RowOfCurrent();
    if (row < 0) return false;
    view_->selectRow(row);
    view_->scrollTo(model_->index(row, 0));
    return true;
}

QString TKWM00207Form1::CurrentNumber() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? model_->NumberAt(current.row()) : QString();
}

void TKWM00207Form1::reloadAt(const QString& id) {
    model_->Reload();
    if (!SelectAddress(id)) {  // not found by the search: show it all the same
        Search({});
        SelectAddress(id);
    }
}

bool TKWM00207Form1::EditCurrent() {
    TEditedAddress edited;
    const QString id = CurrentNumber();
    if (!book_.Load(id, edited)) return false;
    if (!TKWM00207Form2::Execute(book_, edited, this)) return false;
    // Reselects by the number held in the edited record after saving, not by the number read
    // before the editor ran.
    reloadAt(edited.address.id);
    return true;
}

bool TKWM00207Form1::NewAddress() {
    TEditedAddress edited;
    book_.NewAddress(edited);
    if (!TKWM00207Form2::Execute(book_, edited, this)) return false;
    reloadAt(edited.address.id);
    return true;
}

bool TKWM00207Form1::Choose() {
    if (exchangeFile_.isEmpty()) return false;
    TEditedAddress chosen;
    if (!book_.Load(CurrentNumber(), chosen)) {
        MessageDlg(Tr("Bitte waehlen Sie eine Adresse aus."), TMsgDlgType::mtError,
                   Buttons({mbOK}));
        return false;
    }
    // WriteExchangeFile reports a failure as a message text; an empty text means the file was
    // written.
    if (const QString failure = WriteExchangeFile(exchangeFile_, chosen.address);
        !failure.isEmpty()) {
        MessageDlg(failure, TMsgDlgType::mtError, Buttons({mbOK}));
        return false;
    }
    // Closes with Accepted only after the file has been written.
    QDialog::accept();
    return true;
}

}  // namespace kwm
