#pragma once

#include <QString>
#include <memory>

#include "journal/InvoiceItem.h"

namespace kwm::test {

// An invoice with every field and list set, its texts holding umlauts, line
// breaks and markup characters; the golden files hold its two forms.
std::unique_ptr<TERechnungsjournalItem> FilledInvoice();

inline QString GoldenFile(const char* name) {
    return QStringLiteral(KWM_JOURNAL_GOLDEN_DIR) + QLatin1String(name);
}

}  // namespace kwm::test
