#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/Formats.h"
#include "print/PrintJobAreas.h"

namespace kwm {

class TCustomerAddress;
class TDBXMLCoreWriter;
class TPrintVariables;
struct TPrintHeaderColumn;

// Writes the print-job file that the print program renders: a line-oriented
// UTF-16LE document (byte-order mark, declaration, CR LF) with one operation
// per element. The file appears under its name only when CloseJob succeeds;
// until then it is written beside it under a temporary name.
class TPrintHelperSYSDATB {
public:
    TPrintHelperSYSDATB();
    ~TPrintHelperSYSDATB();
    TPrintHelperSYSDATB(const TPrintHelperSYSDATB&) = delete;
    TPrintHelperSYSDATB& operator=(const TPrintHelperSYSDATB&) = delete;

    // False when the file cannot be created.
    bool OpenJob(const QString& fileName);
    const QString& FileName() const { return fileName_; }

    // The row areas whose rows FlushRowAreas writes; the run fills their rows.
    std::vector<TPrintJobArea> Areas;

    // "<printpreview>", "docset" and, with a PDF file name, "pdffi".
    void WriteHeader(const QString& docType, const QString& title, const QString& pdfFolder,
                     int usedFormFile, const QString& pdfFileName);
    void WritePageSet(const QString& form1, const QString& form2,
                      const std::vector<TPrintHeaderColumn>& header);
    void WritePageNr(const QString& number);
    void WriteAddressSelection(const QString& value);
    void WriteAreaHeader(bool enabled);
    // Adds "$Datum$" and "$Uhrzeit$" of `jobTime` to the variables and writes them all.
    void WritePageParams(TPrintVariables& variables, TDateTime jobTime);
    // The address as its full document in Base64; an empty element without address.
    void WriteCurrentAddress(TCustomerAddress* address);
    void WriteResetFirstPage();
    // Writes every area that has rows as one "parow" and empties it.
    void FlushRowAreas();
    // Writes "</printpreview>", closes the file and gives it its name; false
    // (nothing left behind) when the file could not be completed.
    bool CloseJob();

private:
    void writeArea(const TPrintJobArea& area);

    std::unique_ptr<TDBXMLCoreWriter> writer_;
    QString fileName_;
    QString partName_;
};

}  // namespace kwm
