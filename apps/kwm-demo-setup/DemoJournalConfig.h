#pragma once

#include <QString>
#include <QStringList>

namespace kwm::demo {

// The choice lists the demo invoices take their values from.
const QStringList& DemoCostTypes();
const QStringList& DemoCounterAccounts();  // "4400 Wareneingang": the account number first
const QStringList& DemoStates();           // open, partly paid, paid, in this order, then more
const QStringList& DemoDocumentTypes();
const QStringList& DemoMarks();
// The prefix of the journal's internal running numbers.
inline const QString kInvoicePrefix = QStringLiteral("ER-");

// Writes "CONFIG.XML" into the journal folder `journalDir` when it is missing.
QStringList CreateDemoJournalConfig(const QString& journalDir);

}  // namespace kwm::demo
