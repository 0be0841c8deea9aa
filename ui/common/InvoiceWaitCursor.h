#pragma once

#include <QGuiApplication>

namespace kwm {

// The hourglass cursor for the lifetime of the object.
class InvoiceWaitCursor {
public:
    InvoiceWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~InvoiceWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    InvoiceWaitCursor(const InvoiceWaitCursor&) = delete;
    InvoiceWaitCursor& operator=(const InvoiceWaitCursor&) = delete;
};

}  // namespace kwm
