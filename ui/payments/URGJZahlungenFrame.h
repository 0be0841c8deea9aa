#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/Currency.h"

class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace kwm {

class IniFile;
class TERechnungsjournalItem;
class TURGJZahlungenForm;
class TZahlungsBuchung;

// The payments of one invoice: one row per booking with its VAT portions as
// child rows, the net and gross totals above, and the commands "Erfassen",
// "Bearbeiten" and "Loeschen" (context menu; double-click edits). The payment
// dialog opens window-modal; the frame applies its result when it closes and
// then calls the change callback.
class TURGJZahlungenFrame : public QWidget {
    Q_OBJECT
public:
    // `direction` set: the first amount is titled "Erloes" instead of "Kosten".
    explicit TURGJZahlungenFrame(QWidget* parent = nullptr, bool direction = false);
    ~TURGJZahlungenFrame() override;

    // Column widths in the section named after the frame, keys list name + column.
    void ReadSettings(const IniFile& ini);
    void WriteSettings(IniFile& ini) const;

    // Called after every change the frame makes to the shown invoice.
    void SetChangeCallback(std::function<void()> callback) { changed_ = std::move(callback); }

    // Lists the invoice's payments (none for nullptr); the invoice is not owned
    // and must outlive its showing. A payment dialog still open is cancelled.
    void ShowInvoice(TERechnungsjournalItem* invoice);
    TERechnungsjournalItem* Invoice() const { return invoice_; }

    // The menu commands; each does nothing without an invoice (or a selected
    // payment where it needs one) or while the payment dialog is open.
    void Capture();
    void EditSelected();
    void DeleteSelected();

    QTreeWidget* List() const { return list_; }
    // The payment dialog while it is open, else nullptr.
    TURGJZahlungenForm* PaymentDialog() const;

private:
    enum MenuTag { tagCapture = 100, tagEdit = 101, tagDelete = 102 };

    void buildControls();
    void buildMenu();
    void runMenuCommand(int tag);
    int selectedIndex() const;
    void openDialog(TZahlungsBuchung& booking, Currency otherPayments,
                    std::function<void()> onAccepted);
    void afterChange(int rowToSelect);
    void fillList();
    void addBookingRow(const TZahlungsBuchung& booking);

    const bool direction_;
    TERechnungsjournalItem* invoice_ = nullptr;
    std::function<void()> changed_;
    std::unique_ptr<TZahlungsBuchung> pending_;
    QPointer<TURGJZahlungenForm> dialog_;
    QTreeWidget* list_ = nullptr;
    QMenu* menu_ = nullptr;
    QLabel* sumNet_ = nullptr;
    QLabel* sumGross_ = nullptr;
};

}  // namespace kwm
