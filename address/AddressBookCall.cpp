/*
 * Parses the address book's command line and starts the book. StartAddressBook initializes the
 * system, checks the call, logs in and opens the book. ExchangeFileProblem tells whether an
 * exchange path is acceptable, and WriteExchangeFile writes the chosen address there.
 */
#include "address/AddressBookCall.h"

#include <QFileInfo>

#include "address/AddressBook.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Startup.h"
#include "core/Translate.h"
#include "core/UserInterface.h"
#include "core/XmlCoreObject.h"

namespace kwm {

AddressBookCall AddressBookCall::Parse(const QStringList& arguments) {
    AddressBookCall call;
    // value() yields an empty string for a missing position, so a short command line leaves tenant
    // or user empty rather than failing.
    call.tenant = arguments.value(0);
    call.user = arguments.value(1);
    call.showKey = GetCmdSwitchValue(QStringLiteral("-SA"), arguments);
    call.exchangeFile = GetCmdSwitchValue(QStringLiteral("-TEMP"), arguments);
    return call;
}

std::unique_ptr<AddressBook> StartAddressBook(const QStringList& arguments,
                                              const QString& executableFolder,
                                              std::function<bool(const QString&)> ibanCheck) {
    if (!InitSystem(TInitMode::BinFolder, executableFolder)) return nullptr;
    // Element 0 is the program, hence mid(1). The test arguments.size() < 3 below means tenant or
    // user is missing, and a leading '-' means a switch stands in their place.
    const AddressBookCall call = AddressBookCall::Parse(arguments.mid(1));
    if (call.tenant.startsWith(QLatin1Char('-')) || call.user.startsWith(QLatin1Char('-')) ||
        arguments.size() < 3) {
        MessageDlg(Tr("Aufruf: KWM00207 <Mandant> <Benutzer> [-SA <Adress-Nr.>] "
                      "[-ONE -GA -TEMP <Austauschdatei>]"),
                   TMsgDlgType::mtError, Buttons({mbOK}));
        return nullptr;
    }
    if (!Login(call.tenant, call.user)) return nullptr;
    // The wait indicator is kept in `wait` for the duration of the opening.
    const auto wait = ActiveUserInterface().showWait(Tr("Bitte warten..."), false);
    return AddressBook::OpenForLoggedInUser(std::move(ibanCheck));
}

QString ExchangeFileProblem(const QString& exchangeFile, const QString& privateDir) {
    const QFileInfo file(exchangeFile);
    const QFileInfo folder(file.absolutePath());
    // Both folders are compared by canonical path, which resolves links and "..", so only a file
    // whose folder really is privateDir passes. An empty privateDir always fails.
    const bool inPrivateFolder =
        !privateDir.isEmpty() && IsPrivateFolder(privateDir) && folder.exists() &&
        folder.canonicalFilePath() == QFileInfo(privateDir).canonicalFilePath() &&
        IsPlainFileName(file.fileName()) && !file.isSymLink() && (!file.exists() || file.isFile());
    if (inPrivateFolder) return {};
    return FormatText(Tr("Die Austauschdatei \"%s\" liegt nicht im privaten temporaeren "
                         "Verzeichnis \"%s\". Es wird keine Adresse uebergeben."),
                      {exchangeFile, privateDir});
}

QString WriteExchangeFile(const QString& exchangeFile, TCustomerAddress& address) {
    TCustomerAddressList list;
    // The list gets a separate record built from the full form, which includes the column values.
    auto copy = std::make_unique<TCustomerAddress>();
    copy->LoadFromString(address.GetXML(true));
    list.Addresses.Add(std::move(copy));
    try {
        list.SaveToFile(exchangeFile);
        return {};
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

}  // namespace kwm
