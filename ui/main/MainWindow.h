#pragma once

#include "core/Formats.h"
#include "core/IniFile.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QFrame;
class QLabel;
class QSplitter;

namespace kwm {

class CommandButton;
class TCustomerAddressPool;
class TERechnungsJConfig;
class TERechnungsjournalFrame1;
class TInvoiceEditor;

// The invoice book's main window: the journal list across the top, the invoice
// editor's four tabs below it and the command bar at the bottom.
class TKWM00607Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TKWM00607Form1(QWidget* parent = nullptr);
    ~TKWM00607Form1() override;

    // Start-up from the program in `executableFolder`: folders, login and the
    // window's set-up. False when the program must end before the window is shown.
    bool FormCreate(const QStringList& arguments, const QString& executableFolder);

    IniFile* programIni() const { return programIni_.get(); }
    TERechnungsjournalFrame1* journalFrame() const { return journalFrame_; }
    TInvoiceEditor* editor() const { return editor_; }
    TDateTime startDate() const { return startDate_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    QWidget* buildCommandBar();
    void translateCommandBar();
    void setUpAfterLogin(const QStringList& arguments);
    void createJournalAndEditor(const QStringList& arguments);
    void connectCommands();
    void selectStartInvoice(const QStringList& arguments);
    void newInvoice();
    void deleteInvoice();
    void FormClose();

    QSplitter* splitter_ = nullptr;
    QFrame* journalPanel_ = nullptr;
    QLabel* statusCaption_ = nullptr;
    CommandButton* newButton_ = nullptr;
    CommandButton* deleteButton_ = nullptr;
    CommandButton* paymentButton_ = nullptr;
    CommandButton* editOrderButton_ = nullptr;
    CommandButton* closeButton_ = nullptr;
    std::unique_ptr<IniFile> programIni_;
    std::unique_ptr<TERechnungsJConfig> journalConfig_;
    std::unique_ptr<TCustomerAddressPool> addressPool_;
    TERechnungsjournalFrame1* journalFrame_ = nullptr;
    TInvoiceEditor* editor_ = nullptr;
    TDateTime startDate_ = 0;
    QString lastOpenDir_;
    bool closed_ = false;
};

}  // namespace kwm
