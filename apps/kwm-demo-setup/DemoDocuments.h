#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "apps/kwm-demo-setup/DemoSuppliers.h"

namespace kwm::demo {

// Gives the newest demo invoices of the journal in `journalDir` the supplier's
// paper as their document: a one-page PDF with letterhead, address window,
// item table, VAT and total, written into the journal's document folder where
// an invoice has no document yet. Draws text, so it needs a QGuiApplication.
// Returns the problems met.
QStringList CreateDemoDocuments(const QString& journalDir,
                                const std::vector<DemoSupplier>& suppliers);

}  // namespace kwm::demo
