#pragma once

#include <QMainWindow>
#include <QStringList>

#include "core/Formats.h"

class QFrame;
class QLabel;
class QSplitter;

namespace kwm {

class CommandButton;
class IniFile;
class InvoiceBook;
class TERechnungsjournalFrame1;
class TInvoiceDocumentPane;
class TInvoiceEditor;

// The invoice book's main window: the journal list across the top, the invoice
// editor's four tabs below it and the command bar at the bottom, over the
// invoice book of the run.
class TKWM00607Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TKWM00607Form1(InvoiceBook& book, QWidget* parent = nullptr);
    ~TKWM00607Form1() override;

    // The window's set-up from the program's command line (program, tenant,
    // user, "-SR" and an invoice number): list, editor, settings and the
    // invoice shown first.
    void FormCreate(const QStringList& arguments);

    IniFile& programIni() const;
    TERechnungsjournalFrame1* journalFrame() const { return journalFrame_; }
    TInvoiceEditor* editor() const { return editor_; }
    TInvoiceDocumentPane* documentPane() const { return documentPane_; }
    TDateTime startDate() const { return startDate_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    QWidget* buildCommandBar();
    void createJournalAndEditor(const QStringList& arguments);
    void createDocumentPane();
    void writeDocumentPaneSettings(IniFile& ini) const;
    void connectCommands();
    void selectStartInvoice(const QStringList& arguments);
    void newInvoice();
    void deleteInvoice();
    void openLiabilities();
    void FormClose();
    bool discardConfirmed();

    QSplitter* splitter_ = nullptr;
    QFrame* journalPanel_ = nullptr;
    QLabel* statusCaption_ = nullptr;
    CommandButton* newButton_ = nullptr;
    CommandButton* deleteButton_ = nullptr;
    CommandButton* paymentButton_ = nullptr;
    CommandButton* openLiabilitiesButton_ = nullptr;
    CommandButton* costCarrierButton_ = nullptr;
    CommandButton* documentButton_ = nullptr;
    CommandButton* editOrderButton_ = nullptr;
    CommandButton* closeButton_ = nullptr;
    InvoiceBook& book_;
    TERechnungsjournalFrame1* journalFrame_ = nullptr;
    TInvoiceEditor* editor_ = nullptr;
    QSplitter* documentSplitter_ = nullptr;
    TInvoiceDocumentPane* documentPane_ = nullptr;
    TDateTime startDate_ = 0;
    bool closed_ = false;
};

}  // namespace kwm
