/*
 * Runs the data check over an invoice book holding two sample invoices, the second with its gross
 * amount changed to 12000 cents. The check asks for an access code first. Only the second
 * invoice's number should then appear in the error list written to the temporary folder.
 */
#include <QFile>

#include "InvoiceEditorTestSupport.h"
#include "ui/main/DataCheck.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class DataCheckCommand : public InvoiceEditorFixture {
protected:
    DataCheckCommand() {
        qputenv("KWM_OPEN_COMMAND", "/bin/true");  // no desktop application in tests
        SystemSettings()->TmpDir = folder.path();
        auto good = sampleInvoice(QStringLiteral("2024-00001"));
        store(good);
        auto bad = sampleInvoice(QStringLiteral("2024-00002"));
        bad->rgbrutto = Currency::fromCents(12000);
        store(bad);
    }
    // Removes the variable again so that later tests in the same process see the environment
    // unchanged.
    ~DataCheckCommand() override { qunsetenv("KWM_OPEN_COMMAND"); }
    QString listFile() const { return folder.file(QStringLiteral("fehlerergj.txt")); }
};

TEST_F(DataCheckCommand, OnlyTheAccessCodeStartsItAndTheListNamesTheInvoicesThatDoNotAddUp) {
    // A wrong answer writes no list and shows no message; the second answer starts the check.
    ui.inputNext(QStringLiteral("geheim"));
    RunDataCheck(*book);
    EXPECT_FALSE(QFile::exists(listFile())) << "any other answer ends it silently";
    EXPECT_TRUE(ui.messages.empty());

    ui.inputNext(QStringLiteral("^#"));
    RunDataCheck(*book);
    EXPECT_EQ(ReadAll(listFile()), "2024-00002\n");
}

}  // namespace
