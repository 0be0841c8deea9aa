/*
 * Runs the suite's address program as a picker and reads back its choice. SelectAddress locates
 * the program, starts it with an exchange file named in the temp folder and waits for it to end.
 * TakeFirstAddress then loads that file as an address list, removes it and hands out the first
 * address.
 */
#include "address/KWM00207Helper.h"

#include <QFile>
#include <QFileInfo>

#include "core/Launch.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Translate.h"

namespace kwm {

std::unique_ptr<TCustomerAddress> TKWM00207Helper::SelectAddress(const QString& programDir,
                                                                 const QString& tempDir,
                                                                 const QStringList& arguments) {
    const TSiblingProgram& addressProgram = *LinkedProgram(1);
    const QString program = FindProgram(programDir, QLatin1String(addressProgram.ProgramFile));
    if (program.isEmpty()) {
        Protocol(plError, MissingProgramText(addressProgram, programDir));
        return nullptr;
    }
    if (tempDir.isEmpty() || !QFileInfo(tempDir).isDir()) return nullptr;
    const QString exchangeFile = ExchangeFileName(tempDir, Now());
    const QStringList parameters =
        arguments + QStringList{QStringLiteral("-ONE"), QStringLiteral("-GA"),
                                QStringLiteral("-TEMP"), exchangeFile};
    if (!RunAndWait(program, parameters)) return nullptr;
    return TakeFirstAddress(exchangeFile);
}

std::unique_ptr<TCustomerAddress> TKWM00207Helper::TakeFirstAddress(const QString& exchangeFile) {
    if (!QFileInfo(exchangeFile).isFile()) return nullptr;
    TCustomerAddressList list;
    list.LoadFromFile(exchangeFile);
    // The file is removed before it is known whether it held any address.
    QFile::remove(exchangeFile);
    // Extract takes the address out of the list, so it outlives the local list.
    return list.Addresses.IsEmpty() ? nullptr : list.Addresses.Extract(0);
}

}  // namespace kwm
