#pragma once

#include <QString>

class QWidget;

namespace kwm {

class InvoiceBook;

// Asks for the internal number of a new invoice: from a number range in the
// new-invoice dialog when the configuration says so, else as the next internal
// running number with the prefix the user picks. Trimmed and upper-cased;
// empty when the user cancelled.
// Empty as well when the journal could not be read (reported).
QString AskNewInvoiceNumber(InvoiceBook& book, QWidget* parent);

}  // namespace kwm
