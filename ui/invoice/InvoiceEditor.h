#pragma once

#include <QPointer>
#include <QStringList>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "core/Currency.h"
#include "core/DoubleString.h"
#include "core/Formats.h"

class QKeyEvent;

namespace kwm {

class IniFile;
class InvoiceBook;
class JournalStore;
class TAutoCompleteControl;
class TCustomerAddress;
class TCustomerAddressPool;
class TEditLineContainer;
class TERechnungsJConfig;
class TERechnungsjournalItem;
class TInvoiceCostCarrierTab;
class TInvoiceDataTab;
class TInvoiceInfoTab;
class TURGJZahlungenFrame;

// The invoice editing part of the main window: the page control with the tabs
// "Rechnungsdaten", "Informationen zur Rechnung", "Zahlungen" and
// "Kostentraegerbuchungen" over the current invoice. Every change in a control
// goes into the in-memory invoice at once and marks it modified; the invoice is
// written back through the invoice book on SaveInvoice. While an invoice is shown
// (ready) and has an internal number, control changes are taken over; filling
// the controls never marks it.
//
// The editor handles, while one of its controls has the focus: Enter on the
// first tab (next field of the edit order, with Ctrl the first) and F3. Saving
// (Ctrl+S) and capturing a payment (F8) are keys of the window around it.
class TInvoiceEditor : public QTabWidget {
    Q_OBJECT
public:
    enum class JournalChange { Stored, Inserted, Deleted };
    // Told after the editor wrote to the journal, so that lists can refresh.
    using JournalChanged = std::function<void(JournalChange change, const QString& number)>;

    explicit TInvoiceEditor(InvoiceBook& book, QWidget* parent = nullptr);
    ~TInvoiceEditor() override;

    void SetJournalChanged(JournalChanged notify) { journalChanged_ = std::move(notify); }
    // A double-clicked reference: its invoice number and supplier document number.
    using ReferenceActivated = std::function<void(const QString&, const QString&)>;
    void SetReferenceActivated(ReferenceActivated handler) {
        referenceActivated_ = std::move(handler);
    }
    // The current invoice's document file, empty when it has none: told
    // whenever the invoice shown or its document changes.
    using DocumentShown = std::function<void(const QString& file)>;
    void SetDocumentShown(DocumentShown handler) { documentShown_ = std::move(handler); }
    // The program's own first two command-line arguments (tenant and user),
    // passed on to the address program.
    void SetProgramArguments(const QStringList& tenantAndUser) {
        programArguments_ = tenantAndUser;
    }
    // The command button "Neu": it follows the last field of the edit order.
    void SetNewButton(QWidget* newButton);

    // The description presets, the edit order and the payment list's columns
    // from and to the program's INI file.
    void ReadSettings();
    void WriteSettings();

    const TERechnungsjournalItem& Invoice() const { return *item_; }
    bool IsModified() const { return modified_; }
    bool IsReady() const { return ready_; }
    TDateTime LastInvoiceDate() const { return lastInvoiceDate_; }
    TEditLineContainer& EditOrder() { return *editOrder_; }
    QStringList DescriptionPresets() const { return descriptionPresets_; }

    // Fills every control from the current invoice; clears the modified and
    // number-check flags and sets the ready flag.
    void ShowInvoice();
    // Stamps the change time and user and sets the modified flag (only while ready).
    void MarkModified();
    // Writes a modified invoice under the journal lock. False when it could not
    // be written: it then stays modified, and the user was told.
    bool SaveInvoice();
    // True when nothing is left unsaved afterwards.
    bool SaveIfModified();
    // Replaces the current invoice by the stored invoice `number` and shows it.
    void LoadInvoice(QString number);  // a copy: loading clears the record first

    // "Neu": a new invoice under the next internal number, inserted into the
    // journal and shown. The new number, or empty when none was made.
    QString NewInvoice();
    // "Loeschen": after confirmation deletes invoice `number`, its cost-carrier
    // rows and its document file. True when it was deleted.
    bool DeleteInvoice(const QString& number);
    // "Zahlung erfassen": captures a payment unless the invoice is settled.
    void CapturePayment();
    // "Kostentraeger" (F4): the cost-carrier tab and a new booking there.
    void CostCarrier();
    // The document of the current invoice: the link opens it or offers "Datei"
    // and "Scanner"; the image beside it deletes it after a question.
    void DocumentLinkClicked();
    void AttachDocumentFile(const QString& file);
    void DeleteDocument();
    void SetLastDocumentFolder(const QString& folder) { lastDocumentFolder_ = folder; }
    const QString& LastDocumentFolder() const { return lastDocumentFolder_; }
    void AddCostCarrier();
    void EditCostCarrier();
    void DeleteCostCarrier();
    // F3: lets the user pick the supplier in the address program.
    void SelectSupplier();
    // Opens the edit-order dialog; afterwards the first field gets the focus.
    void EditOrderDialog();
    // Opens the string list editor on the description presets.
    void EditDescriptionPresets();

    TInvoiceDataTab& DataTab() const { return *dataTab_; }
    TInvoiceInfoTab& InfoTab() const { return *infoTab_; }
    TURGJZahlungenFrame& PaymentFrame() const { return *payments_; }
    TInvoiceCostCarrierTab& CostCarrierTab() const { return *costCarriers_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building and wiring (InvoiceEditor.cpp)
    void buildTabs();
    void buildEditOrder();
    void connectDataFields();
    void connectInfoFields();
    bool keyPressed(QObject* watched, const QKeyEvent& key);
    bool editable() const;
    bool reloadAfterConflict();
    void addReferences();
    bool removeReference(const TDoubleString& pair);
    void showDocumentLink();
    QString documentFile() const;
    void scanDocument();
    void notify(JournalChange change, const QString& number) const;

    // Showing (InvoiceEditorShow.cpp)
    void clearControls();
    void fillControls();
    void showAmounts();
    void showVatRows();
    void showTerms();
    void showStatusLine();
    void showExport();
    void showCostCarriers();

    // Field changes (InvoiceEditorFields.cpp)
    void textFieldChanged(QString& field, const QString& text, bool checksNumber = false);
    void dateFieldChanged(TDateTime& field, TDateTime date);
    void counterAccountChanged(const QString& text);
    void grossChanged();
    void documentNoLeft();
    void invoiceDateLeft();
    void valueDateLeft();
    void dueDateLeft();
    void setDueDateFromTerms();
    void addMark();
    void deleteMark();
    void moveMark(int step);
    void exportClicked(bool checked);

    // Supplier and payment way (InvoiceSupplier.cpp)
    void loadSupplierEntries();
    void supplierEntered();
    void supplierLeft();
    void unknownSupplierRemoved(const QString& number);
    void takeSupplierAddress(const TCustomerAddress& address);
    void clearPaymentWayAndTerms();
    void fillPaymentWays();
    void paymentWayChosen(int index);
    void removePaymentWay();

    // VAT rows and payment terms (InvoiceVatAndTerms.cpp)
    void buildVatMenu();
    void buildTermsMenu();
    void addVatRows();
    void editVatRow();
    void deleteVatRow();
    void afterVatChange();
    void addTerm();
    void editTerm();
    void deleteTerm();
    void termsFromAddress();
    void afterTermsChange();

    InvoiceBook& book_;
    JournalStore& journal_;
    TERechnungsJConfig& config_;
    TCustomerAddressPool& addressPool_;
    IniFile& programIni_;
    JournalChanged journalChanged_;
    QStringList programArguments_;

    std::unique_ptr<TERechnungsjournalItem> item_;
    bool ready_ = false;
    bool modified_ = false;
    bool numberCheck_ = false;
    TCustomerAddress* supplierAddress_ = nullptr;  // owned by the address pool
    TDateTime lastInvoiceDate_ = 0;
    QString supplierOnEntry_;
    QStringList descriptionPresets_;

    TInvoiceDataTab* dataTab_ = nullptr;
    TInvoiceInfoTab* infoTab_ = nullptr;
    TURGJZahlungenFrame* payments_ = nullptr;
    TInvoiceCostCarrierTab* costCarriers_ = nullptr;
    TAutoCompleteControl* supplierList_ = nullptr;
    TEditLineContainer* editOrder_ = nullptr;
    QPointer<QWidget> newButton_;
    Currency costCarrierSum_;
    QString lastOrderNumber_;
    QString lastDocumentFolder_;
    ReferenceActivated referenceActivated_;
    DocumentShown documentShown_;
};

}  // namespace kwm
