#pragma once

#include <QString>

namespace kwm {

// A database's lock while it is held, whatever holds it: a lock file or a
// server's advisory lock. Destroying it releases the lock.
class HeldLock {
public:
    virtual ~HeldLock() = default;
    // The lock file's or the server lock's name.
    virtual QString Name() const = 0;
};

}  // namespace kwm
