#pragma once

#include <QDialog>

#include "print/ListPrintRun.h"

class QComboBox;
class QFormLayout;
class QSpinBox;

namespace kwm {

class DateEdit;
class InvoiceBook;

// What both list-print dialogs share: "Belegbezeichnung", the two print forms,
// "1. Seitennummer", "Anschrifterweiterung", "Datum" and the layout, restored
// from the program's INI file under `iniSection` and stored there on closing.
// "Drucken" (F3) checks the choices and closes; "Abbrechen" (Esc) just closes.
class TListPrintDialog : public QDialog {
    Q_OBJECT
public:
    TListPrintDialog(InvoiceBook& book, const QString& iniSection, QWidget* parent);

    TListPrintSettings Settings() const;
    // The places of the logged-in user and tenant; empty tempDir when the
    // private folder cannot be had (reported).
    TListPrintPlace Place() const;

protected:
    void done(int result) override;
    // The dialog's extra settings.
    virtual void restoreExtra() {}
    virtual void storeExtra() {}
    virtual void fillExtra(TListPrintSettings&) const {}

    QFormLayout* Fields() const { return fields_; }
    InvoiceBook& Book() const { return book_; }
    const QString& IniSection() const { return iniSection_; }
    DateEdit* DateField() const { return date_; }

private:
    bool validate();
    void restoreSettings();
    void storeSettings();

    InvoiceBook& book_;
    QString iniSection_;
    QString formsDir_;
    QFormLayout* fields_;
    QComboBox* title_;
    QComboBox* form1_;
    QComboBox* form2_;
    QSpinBox* firstPage_;
    QComboBox* extension_;
    DateEdit* date_;
    QComboBox* layout_;
};

// Runs a print with the progress window counting the records and the hourglass,
// then shows its error or the "Fehler" list of its messages.
void RunListPrint(QWidget* parent, int records,
                  const std::function<TListPrintResult(const TListPrintPlace&)>& run,
                  TListPrintPlace place);

}  // namespace kwm
