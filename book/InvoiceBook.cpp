/*
 * Builds the invoice book for the logged-in user and opens journal stores for it.
 * OpenForLoggedInUser gathers the settings and decides from files on disk whether a missing
 * journal may be created. It loads the configuration, address pool and INI file, opens the journal
 * and makes sure its DOC folder exists. It then hands all of these to the InvoiceBook constructor,
 * which binds the commands to the journal it owns.
 */
#include "book/InvoiceBook.h"

#include <QFileInfo>

#include "address/AddressPool.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Protocol.h"
#include "core/Settings.h"
#include "core/Translate.h"
#include "journal/JournalConfig.h"
#include "journal/JournalDB.h"
#include "journal/NumberRangeFile.h"

namespace kwm {

InvoiceBook::InvoiceBook(std::unique_ptr<JournalStore> journal,
                         std::unique_ptr<TERechnungsJConfig> config,
                         std::unique_ptr<TCustomerAddressPool> addresses,
                         std::unique_ptr<IniFile> programIni, const QString& user)
    : journal_(std::move(journal)),
      config_(std::move(config)),
      addresses_(std::move(addresses)),
      programIni_(std::move(programIni)),
      user_(user),
      commands_(*journal_, user_) {}

InvoiceBook::~InvoiceBook() = default;

namespace {

// A journal whose configuration or number ranges are there was set up before.
JournalOpening openingOf(const TSystemEinstellungen& system, const QString& configFile) {
    // Either the config file or the range file counts; only when both are missing may the journal
    // be created.
    const bool configured =
        QFileInfo::exists(configFile) || QFileInfo::exists(RangeFileName(system.JournalDir));
    return configured ? JournalOpening::ExistingOnly : JournalOpening::CreateWhenMissing;
}

}  // namespace

std::unique_ptr<JournalStore> OpenJournalStore(const QString& journalDir, JournalOpening opening,
                                               const QString& server) {
    auto journal = std::make_unique<TERechnungsjournalDB>();
    journal->ServerConnection = server;
    bool open = false;
    try {
        // Any std::exception from Open counts as not opened. The journal is still returned,
        // closed, after the report.
        open = journal->Open(journalDir, opening);
    } catch (const std::exception&) {  // the store stayed busy through every attempt (reported)
    }
    if (!open)
        Protocol(plError,
                 FormatText(Tr("Fehler beim Oeffnen der Datenbank \"%s\"."), {journalDir}));
    return journal;
}

std::unique_ptr<JournalStore> InvoiceBook::OpenJournalView() const {
    // A second store over the same folder and server, never created, so callers must check IsOpen.
    return OpenJournalStore(journal_->Folder(), JournalOpening::ExistingOnly, journal_->Server());
}

std::unique_ptr<InvoiceBook> InvoiceBook::OpenForLoggedInUser() {
    const TSystemEinstellungen& system = *SystemSettings();
    const QString journalDir = system.InvoiceJournalDir();
    // The file name is appended without a separator, so the journal folder name has to end in one.
    const QString configFile = journalDir + QStringLiteral("CONFIG.XML");
    const JournalOpening opening = openingOf(system, configFile);
    auto config = std::make_unique<TERechnungsJConfig>();
    config->LoadFromFile(configFile);
    auto addresses = std::make_unique<TCustomerAddressPool>(
        system.AddressDir,
        [](const std::exception* e, const QString& text) { TLogHelper::DBError(e, text); },
        system.DatabaseServer);
    auto programIni = std::make_unique<IniFile>(
        ResolveCaseInsensitive(UserSettings()->UserTenantDir, QStringLiteral("KWM00607.INI")));
    auto journal = OpenJournalStore(journalDir, opening, system.DatabaseServer);
    // The DOC folder is ensured even when the journal failed to open.
    EnsureDirectory(journalDir + QStringLiteral("DOC"));
    return std::make_unique<InvoiceBook>(std::move(journal), std::move(config),
                                         std::move(addresses), std::move(programIni),
                                         UserSettings()->UserName);
}

}  // namespace kwm
