#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "apps/kwm-demo-setup/DemoSuppliers.h"

namespace kwm::demo {

// Writes about 200 invoices of the suppliers into the journal in `journalDir`
// when the journal holds no invoice yet: open, partly paid and paid ones, with
// and without VAT rows, dated relative to `today` so that discount deadlines lie
// both behind and ahead. The same seed gives the same invoices.
QStringList CreateDemoInvoices(const QString& journalDir,
                               const std::vector<DemoSupplier>& suppliers, TDateTime today);

}  // namespace kwm::demo
