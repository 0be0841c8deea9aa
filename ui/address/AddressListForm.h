#pragma once

#include <QDialog>

class QLineEdit;
class QTableView;

namespace kwm {

class AddressBook;
class AddressListModel;

// The address book's list: a search over number, names, town and IBAN and
// the addresses in number order, with "Neu" and "Bearbeiten". As a chooser
// (an exchange file given) "Uebernehmen" writes the chosen address into the
// exchange file and closes; "Abbrechen" writes nothing.
class TKWM00207Form1 : public QDialog {
    Q_OBJECT
public:
    TKWM00207Form1(AddressBook& book, const QString& exchangeFile, QWidget* parent = nullptr);
    ~TKWM00207Form1() override;

    // Shows the addresses holding every word of `text`; the first becomes current.
    void Search(const QString& text);
    // Makes the address current; false when it is not listed.
    bool SelectAddress(const QString& id);
    // The number of the current address; empty without one.
    QString CurrentNumber() const;
    // Edits the current address; true when it was saved.
    bool EditCurrent();
    // Creates an address in the editor; true when it was saved (it becomes current).
    bool NewAddress();
    // In the chooser: hands the current address over and closes; false (with a
    // message) when there is none or the exchange file cannot be written.
    bool Choose();
    QTableView* View() const { return view_; }
    AddressListModel* Model() const { return model_; }

private:
    QWidget* buildButtons();
    void reloadAt(const QString& id);

    AddressBook& book_;
    QString exchangeFile_;
    AddressListModel* model_;
    QLineEdit* search_;
    QTableView* view_;
};

}  // namespace kwm
