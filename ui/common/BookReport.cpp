/*
 * Turns the outcome of an invoice-book command into messages for the user, one OK dialog of its
 * own type per BookMessage. Store errors go to the protocol as errors.
 */
#include "ui/common/BookReport.h"

#include "book/BookResult.h"
#include "core/Protocol.h"
#include "journal/JournalStore.h"

namespace kwm {

void ReportBookResult(const BookResult& result) {
    for (const BookMessage& message : result.messages) {
        // A detail, when present, follows the text after a blank line.
        const QString text = message.detail.isEmpty()
                                 ? message.text
                                 : message.text + QStringLiteral("\r\n\r\n") + message.detail;
        MessageDlg(text, message.type, Buttons({mbOK}));
    }
}

void ReportStoreError(const EJournalStoreError& error) { Protocol(plError, error.Text(), error); }

}  // namespace kwm
