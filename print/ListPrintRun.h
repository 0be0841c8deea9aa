#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/Formats.h"
#include "core/Protocol.h"
#include "print/PrintHelperSYSDATB.h"
#include "print/PrintLayout.h"
#include "print/PrintValue.h"
#include "print/PrintVariables.h"

namespace kwm {

class TCustomerAddress;
class TCustomerAddressPool;
class TERechnungsjournalItem;

// What the user chose in a print dialog.
struct TListPrintSettings {
    QString title;  // "Belegbezeichnung"
    QString form1, form2;
    int firstPageNumber = 1;
    QString addressExtension;
    TDateTime date = 0;
    QString layoutName;
    bool sortByDate = false;  // the open list: invoice date instead of document number
};

// Where a print run finds and leaves things.
struct TListPrintPlace {
    QString formsDir;      // the folder with the forms and layouts
    int usedFormFile = 0;  // 0 the installation's, 1 the tenant's forms
    QString tempDir;       // the private folder for the job file
    QString pdfFolder;     // where the print program puts the PDF copy
    QString binDir;        // the print program's folder
    QString tenant;
    TCustomerAddressPool* addresses = nullptr;
    std::function<void(int done, int total)> progress;
};

struct TListPrintResult {
    QString error;    // a German text when nothing was produced
    QString jobFile;  // the job file written
    bool started = false;
    TProtocolEventItemObjectList messages;  // for the list titled "Fehler"
};

// One print run over a list: the layout's row areas, the job file and the
// section per supplier, shared by the open-liabilities and payment-list prints.
// A cell text's "[id]" asks the record's value provider, "[A id]" the
// current supplier address.
class TListPrintRun {
public:
    TListPrintRun(const TListPrintSettings& settings, const TListPrintPlace& place);
    virtual ~TListPrintRun();

protected:
    // Loads the layout and opens the job; false with result_.error set.
    bool begin(const QString& docTitle, const QString& docType, const QStringList& areaNames);
    // Flushes the rows so far and writes the section head for the supplier
    // `key`: its address (or an empty one, noted), the variables and page params.
    TCustomerAddress* startSection(const QString& key);
    // Adds the record's rows to every area; `value` answers the record's
    // variables, `rowCount` the areas' row-count questions.
    void outputRecord(bool firstOfSection, const std::function<bool(TPrintRequest&)>& value,
                      const std::function<int(const QString&)>& rowCount);
    // Writes the rest, closes the job and starts the print program.
    void finish();
    // Runs `body` and turns a failed write of the job into result_.error.
    TListPrintResult guarded(const std::function<void()>& body);
    void progress(int done, int total) const;
    // "VATRateCount" (a missing VAT row noted), "PaymentCount", else 1.
    int invoiceRowCount(const TERechnungsjournalItem& invoice, const QString& question);

    TListPrintSettings settings_;
    TListPrintPlace place_;
    TListPrintResult result_;
    TPrintVariables variables_;
    // Set at each section, before its head is written.
    std::function<void(TPrintVariables&)> sectionVariables_;

private:
    QString cellText(const QString& text, int row,
                     const std::function<bool(TPrintRequest&)>& value) const;
    QString pdfFileName(const QString& docTitle) const;

    std::optional<TPrintLayout> layout_;
    std::vector<const TPrintLayoutArea*> areas_;  // parallel to job_.Areas
    TPrintHelperSYSDATB job_;
    TCustomerAddress* address_ = nullptr;
    TDateTime jobTime_ = 0;
};

// "Belegbezeichnung" as a file name: characters that a file name cannot
// hold become "_"; surrounding blanks removed.
QString SafeFileName(const QString& text);

}  // namespace kwm
