#pragma once

#include <QString>
#include <vector>

#include "core/UserInterface.h"

namespace kwm {

// What a command of the invoice book did with one invoice.
enum class InvoiceOutcome {
    Stored,       // written back
    Inserted,     // created as a new invoice
    Deleted,      // removed with its cost-carrier rows and document
    Unchanged,    // nothing needed writing
    NotFound,     // no stored invoice of that number
    NumberTaken,  // the number is held by an invoice or a document folder
    NotLocked,    // the journal lock was not given: nothing written
    Conflict,     // stored by someone else since it was read: nothing written
    Failed,       // the store failed: nothing of it written
};

struct InvoiceResult {
    QString number;
    InvoiceOutcome outcome;
};

// A text for the user, in the order it arose; `detail` holds the store's
// words on a failure.
struct BookMessage {
    TMsgDlgType type;
    QString text;
    QString detail;
};

// The outcome of one command: per invoice what happened, and what the user
// must be told. The window that ran the command reports the messages once.
struct BookResult {
    std::vector<InvoiceResult> invoices;
    std::vector<BookMessage> messages;

    // True when every invoice the command touched was written, created or deleted.
    bool Succeeded() const;
    // The outcome for the invoice `number`; NotFound when the command did not touch it.
    InvoiceOutcome OutcomeOf(const QString& number) const;

    void Add(const QString& number, InvoiceOutcome outcome) {
        invoices.push_back({number, outcome});
    }
    void Tell(TMsgDlgType type, const QString& text, const QString& detail = {}) {
        messages.push_back({type, text, detail});
    }
};

}  // namespace kwm
