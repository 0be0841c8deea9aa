#pragma once

namespace kwm {

struct BookResult;
class EJournalStoreError;

// Shows the messages of an invoice-book command, each once, in order.
void ReportBookResult(const BookResult& result);
// Reports a failure of the journal store through the protocol.
void ReportStoreError(const EJournalStoreError& error);

}  // namespace kwm
