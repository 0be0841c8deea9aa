/*
 * Base fixture for the invoice-book tests. It builds an InvoiceBook over a journal in a temporary
 * folder. Its helpers write and read invoices through separate journal instances, so each check
 * sees what is really stored in the file. failWritesOf adds SQLite triggers that make the database
 * reject writes of one invoice. texts reduces a BookResult to the first line of each message.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "address/AddressPool.h"
#include "book/InvoiceBook.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "core/SqliteDatabase.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalConfig.h"
#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

namespace kwm::test {

// An invoice book over a real journal in a temporary folder, for the user
// "ANNA"; invoices are stored and read back through a second journal opened
// on the same file.
class BookFixture : public ::testing::Test {
protected:
    BookFixture() {
        // Settings are global; releasing and recreating them gives each test fresh settings, with
        // EUR as home currency for invoices the book creates.
        ReleaseSettings();
        CreateSettings();
        SystemSettings()->HomeCurrencyShort = QStringLiteral("EUR");
        auto journal = std::make_unique<TERechnungsjournalDB>();
        EXPECT_TRUE(journal->Open(dir()));
        // The book takes ownership of the opened journal, an empty config, and an address pool and
        // INI file in the temporary folder, and acts for the fixture's user.
        book = std::make_unique<InvoiceBook>(
            std::move(journal), std::make_unique<TERechnungsJConfig>(),
            std::make_unique<TCustomerAddressPool>(folder.file(QStringLiteral("ADRESSEN/"))),
            std::make_unique<IniFile>(folder.file(QStringLiteral("KWM00607.INI"))),
            QStringLiteral("ANNA"));
    }
    ~BookFixture() override {
        // The book is destroyed while the settings still exist, and before the temporary folder is
        // removed.
        book.reset();
        ReleaseSettings();
    }

    QString dir() const { return folder.file(QStringLiteral("ERECHNUNGEN/")); }
    // The journal's lock file, held by HolderProcess in the lock tests.
    QString lockFile() const { return dir() + QStringLiteral("LOCKDB.SRW"); }
    InvoiceCommands& commands() { return book->Commands(); }

    static std::unique_ptr<TERechnungsjournalItem> invoice(const char* number,
                                                           const char* documentNumber = "") {
        auto item = std::make_unique<TERechnungsjournalItem>();
        item->rnr = QLatin1String(number);
        item->fremdbelegnr = QLatin1String(documentNumber);
        return item;
    }
    void store(TERechnungsjournalItem& item) {
        TERechnungsjournalDB db;
        ASSERT_TRUE(db.Open(dir()));
        // An ASSERT in a void helper ends only this helper, not the calling test.
        ASSERT_NO_THROW(db.Save(item));
    }
    std::unique_ptr<TERechnungsjournalItem> stored(const char* number) {
        TERechnungsjournalDB db;
        EXPECT_TRUE(db.Open(dir()));
        auto item = invoice(number);
        // Returns nullptr when the journal holds no invoice with that number.
        return db.Load(*item) ? std::move(item) : nullptr;
    }
    // From now on the engine refuses every write of the invoice `number`.
    void failWritesOf(const char* number) {
        // A second connection to the journal's database file; the triggers live in the file, so
        // the book's own journal is affected too.
        SqliteDatabase other(dir() + FolderDatabaseFile(),
                             SqliteDatabase::OpenMode::ReadWriteCreate);
        // One BEFORE INSERT and one BEFORE UPDATE trigger, named by event and number, abort every
        // row whose RGNR is `number`; the number is placed into the SQL text as it is.
        for (const char* event : {"INSERT", "UPDATE"})
            other.exec(
                QStringLiteral("CREATE TRIGGER \"FAIL_%1_%2\" BEFORE %1 ON ERGJOURNAL "
                               "WHEN NEW.RGNR = '%2' BEGIN SELECT RAISE(ABORT, 'kaputt'); END")
                    .arg(QLatin1String(event), QLatin1String(number)));
    }
    static QStringList texts(const BookResult& result) {
        QStringList lines;
        for (const BookMessage& message : result.messages)
            lines << message.text.section(QLatin1Char('\n'), 0, 0);
        return lines;
    }

    RecordingUserInterface ui;
    TestFolder folder;
    std::unique_ptr<InvoiceBook> book;
};

}  // namespace kwm::test
