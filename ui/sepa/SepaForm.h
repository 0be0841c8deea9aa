#pragma once

#include <QDialog>
#include <memory>

#include "payments/SepaExport.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

namespace kwm {

class DateEdit;
class IniFile;
class TSEPAExportItemObjectList;

// "Export in das SEPA-Format": the ordering account and execution date, the
// lines to review and edit, and the written file "sepa.xml".
class TSEPAForm : public QDialog {
    Q_OBJECT
public:
    TSEPAForm(TSEPAExportItemObjectList& lines, bool creditTransfer, QWidget* parent = nullptr);
    ~TSEPAForm() override;

    // Shows the dialog modally; true when it was closed on the summary page.
    static bool Execute(TSEPAExportItemObjectList& lines, bool creditTransfer,
                        QWidget* parent = nullptr);
    int Page() const;
    // "Weiter" on the settings page and on the review page.
    void NextFromSettings();
    void NextFromReview();
    void DeleteLine();

protected:
    void done(int result) override;

private:
    QWidget* buildSettingsPage();
    QWidget* buildReviewPage();
    QWidget* buildSummaryPage();
    QLineEdit* addField(QFormLayout* form, const char* name, const QString& caption);
    SepaExportSettings settingsFromPage() const;
    void showLines();
    void lineEdited(QTableWidgetItem* item);
    void chooseFolder();
    void openFolder();

    TSEPAExportItemObjectList& lines_;
    const bool creditTransfer_;
    std::unique_ptr<IniFile> ini_;
    SepaExportSettings settings_;

    QStackedWidget* pages_ = nullptr;
    QLineEdit* outputDir_ = nullptr;
    DateEdit* executionDate_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* iban_ = nullptr;
    QLineEdit* bic_ = nullptr;
    QLineEdit* creditorId_ = nullptr;
    QComboBox* format_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
    bool showingLines_ = false;
};

}  // namespace kwm
