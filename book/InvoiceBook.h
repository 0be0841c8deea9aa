#pragma once

#include <QString>
#include <memory>

#include "book/InvoiceCommands.h"
#include "journal/JournalStore.h"

namespace kwm {

class IniFile;
class TCustomerAddressPool;
class TERechnungsJConfig;

// Opens the journal in `journalDir` (its tables on the database server of
// `server`, a libpq connection string, when given), creating it when missing
// unless `opening` asks for an existing one; one that cannot be opened is
// reported and comes back closed.
std::unique_ptr<JournalStore> OpenJournalStore(
    const QString& journalDir, JournalOpening opening = JournalOpening::CreateWhenMissing,
    const QString& server = {});

// The invoice book of one run of the program: the tenant's journal, its
// configuration, the address pool, the program's INI file of the user and
// tenant, and the user working with them. Every window gets it by reference
// and asks it; none opens a store of its own.
class InvoiceBook {
public:
    InvoiceBook(std::unique_ptr<JournalStore> journal, std::unique_ptr<TERechnungsJConfig> config,
                std::unique_ptr<TCustomerAddressPool> addresses,
                std::unique_ptr<IniFile> programIni, const QString& user);
    ~InvoiceBook();
    InvoiceBook(const InvoiceBook&) = delete;
    InvoiceBook& operator=(const InvoiceBook&) = delete;

    // The book of the logged-in user's tenant as the settings name it: opens
    // the journal in its folder and loads the journal configuration. The
    // journal is created when missing only while its configuration is missing
    // too: a journal that was set up keeps its tables. A journal that cannot be
    // opened is reported and leaves the book with a closed journal.
    static std::unique_ptr<InvoiceBook> OpenForLoggedInUser();

    JournalStore& Journal() const { return *journal_; }
    TERechnungsJConfig& Config() const { return *config_; }
    TCustomerAddressPool& Addresses() const { return *addresses_; }
    IniFile& ProgramIni() const { return *programIni_; }
    const QString& User() const { return user_; }
    InvoiceCommands& Commands() { return commands_; }
    // The same journal once more, with a list position of its own (for a
    // dialog that browses the journal beside the main list); never created.
    // Not open when it could not be opened (reported).
    std::unique_ptr<JournalStore> OpenJournalView() const;

private:
    std::unique_ptr<JournalStore> journal_;
    std::unique_ptr<TERechnungsJConfig> config_;
    std::unique_ptr<TCustomerAddressPool> addresses_;
    std::unique_ptr<IniFile> programIni_;
    QString user_;
    InvoiceCommands commands_;
};

}  // namespace kwm
