#pragma once

#include <QDialog>
#include <vector>

namespace kwm {

struct EInvoiceImportResult;

// The result of an import: one row per file with the internal number of its
// invoice (and a new supplier or warnings) or the reason why it was not imported.
class EInvoiceResultList : public QDialog {
    Q_OBJECT
public:
    EInvoiceResultList(const std::vector<EInvoiceImportResult>& results, QWidget* parent);
};

}  // namespace kwm
