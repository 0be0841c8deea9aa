#pragma once

#include <QString>

class QWidget;

namespace kwm {

class TERechnungsJConfig;
class TERechnungsjournalDB;

// Asks for the internal number of a new invoice: from a number range in the
// new-invoice dialog when the configuration says so, else as the next internal
// running number with the prefix the user picks. Trimmed and upper-cased;
// empty when the user cancelled.
QString AskNewInvoiceNumber(TERechnungsjournalDB& db, const TERechnungsJConfig& config,
                            QWidget* parent);

}  // namespace kwm
