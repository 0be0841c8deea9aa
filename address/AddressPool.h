#pragma once

#include <QString>
#include <memory>

#include "address/CustomerAddress.h"
#include "address/DBAdress.h"

namespace kwm {

// The addresses a window has asked for, loaded from the address table on first
// request and kept until the pool is freed or a reload fails. The pool owns
// every address it returns.
class TCustomerAddressPool {
public:
    // `server`: the libpq connection string of the database server keeping
    // the addresses; empty for the SQLite file in `addressDir`.
    explicit TCustomerAddressPool(const QString& addressDir,
                                  TDatabaseWrapper::ErrorHandler onError = {},
                                  const QString& server = {});
    ~TCustomerAddressPool();

    // The address with this identifier, following forwarded addresses (one
    // information line in the protocol per forward) until an address without
    // forward or until the chain would return to an address already visited.
    // Nullptr for an empty identifier (the table is not touched) or when the
    // address cannot be loaded.
    TCustomerAddress* Get(const QString& id, bool reload);
    // The opened address table; nullptr when it cannot be opened (reported).
    TDBAdress* Database();

private:
    TCustomerAddress* lookup(const QString& id, bool reload);

    QString addressDir_;
    QString server_;
    TDatabaseWrapper::ErrorHandler onError_;
    std::unique_ptr<TDBAdress> database_;
    TObjectList<TCustomerAddress> cache_;
};

}  // namespace kwm
