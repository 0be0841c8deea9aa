#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "address/CustomerAddress.h"
#include "journal/SiblingPrograms.h"

namespace kwm {

// The suite's address program: showing an address and letting the user pick one.
struct TKWM00207Helper : TSiblingProgramHelper<1> {
    // Starts the address program in `programDir` with `arguments` and
    // "-ONE -GA -TEMP <exchange file>", waits until it ends and returns the first
    // address of the exchange file it wrote (the file is deleted). Nothing is
    // started when `tempDir` does not exist; nullptr when the user chose nothing.
    static std::unique_ptr<TCustomerAddress> SelectAddress(const QString& programDir,
                                                           const QString& tempDir,
                                                           const QStringList& arguments);
    // Reads the addresses of an exchange file, deletes it and returns the first one.
    static std::unique_ptr<TCustomerAddress> TakeFirstAddress(const QString& exchangeFile);
};

}  // namespace kwm
