#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace kwm {

class InvoiceBook;
class JournalStore;
class TERechnungsjournalFrame1;
class TERechnungsjournalItemObjectList;

// "Rechnung auswaehlen": picks invoices of the journal through a journal list of
// its own. Without the single flag the invoices are collected in "Speicher"
// ("Zum Speicher hinzufuegen", F10 or a double-click in the list); OK with an
// empty memory takes the invoice selected in the list. Cancel empties the result.
class TKWM00607Form4 : public QDialog {
    Q_OBJECT
public:
    // `journal` is a journal of its own, apart from the main window's list.
    TKWM00607Form4(TERechnungsjournalItemObjectList& result, bool single, JournalStore& journal,
                   QWidget* parent = nullptr);
    ~TKWM00607Form4() override;

    // Shows the dialog modally on the tenant's journal; true on OK.
    static bool Execute(TERechnungsjournalItemObjectList& result, bool single, InvoiceBook& book,
                        QWidget* parent = nullptr);

    TERechnungsjournalFrame1* JournalList() const { return journalList_; }

public slots:
    void accept() override;
    void reject() override;

private:
    QWidget* buildMemory();
    void addSelectedInvoice();
    void clearMemory();
    void showMemory();

    TERechnungsjournalItemObjectList& result_;
    const bool single_;
    TERechnungsjournalFrame1* journalList_ = nullptr;
    QListWidget* memory_ = nullptr;
};

}  // namespace kwm
