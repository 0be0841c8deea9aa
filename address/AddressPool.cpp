/*
 * Keeps loaded addresses in a cache and resolves forwards. Get walks the forward chain through
 * lookup, which serves from the cache or loads through Database. Database opens the table lazily
 * on first need. Returned pointers stay owned by the cache.
 */
#include "address/AddressPool.h"

#include <QSet>
#include <exception>

#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Translate.h"

namespace kwm {

TCustomerAddressPool::TCustomerAddressPool(const QString& addressDir,
                                           TDatabaseWrapper::ErrorHandler onError,
                                           const QString& server)
    : addressDir_(addressDir), server_(server), onError_(std::move(onError)) {}

TCustomerAddressPool::~TCustomerAddressPool() = default;

TDBAdress* TCustomerAddressPool::Database() {
    // An opened database is reused. An unopened one is created once, and opening is tried again on
    // each call.
    if (database_ && database_->Opened) return database_.get();
    if (!database_) {
        database_ = std::make_unique<TDBAdress>(onError_);
        database_->ServerConnection = server_;
    }
    try {
        database_->OpenTables(addressDir_, false, false);
    } catch (const std::exception& error) {  // the folder cannot be created
        // An exception from OpenTables is passed to the table's own error report, and the result
        // then becomes nullptr below.
        database_->ReportError(error, QStringLiteral("OpenTables"));
    }
    return database_->Opened ? database_.get() : nullptr;
}

TCustomerAddress* TCustomerAddressPool::lookup(const QString& id, bool reload) {
    for (int i = 0; i < cache_.Count(); ++i) {
        if (cache_[i].id != id) continue;
        // With reload the cached object is refilled in place, so the returned pointer is the same
        // as before. If the reload fails, the entry is removed from the cache and nullptr is
        // returned.
        if (!reload) return &cache_[i];
        TDBAdress* database = Database();
        if (database && database->LoadAddress(id, cache_[i])) return &cache_[i];
        cache_.Delete(i);
        return nullptr;
    }
    auto address = std::make_unique<TCustomerAddress>();
    TDBAdress* database = Database();
    // A failed first load caches nothing, so the next Get tries the table again.
    if (!database || !database->LoadAddress(id, *address)) return nullptr;
    return &cache_.Add(std::move(address));
}

TCustomerAddress* TCustomerAddressPool::Get(const QString& id, bool reload) {
    if (id.isEmpty()) return nullptr;
    TCustomerAddress* address = lookup(id, reload);
    QSet<QString> visited{id};
    // visited starts with the requested id, so a chain A to B to A ends at B: B's forward is
    // already visited and B is returned. reload applies to every hop.
    while (address && !address->idweiterl.isEmpty() && !visited.contains(address->idweiterl)) {
        ProtocolLogOnly(plInformation,
                        FormatText(Tr("Die Adresse \"%s\" wird auf Adresse \"%s\" weitergeleitet."),
                                   {address->id, address->idweiterl}));
        visited.insert(address->idweiterl);
        address = lookup(address->idweiterl, reload);
    }
    return address;
}

}  // namespace kwm
