/*
 * Runs the planner appointment for an invoice against a freshly created demo installation. The
 * test creates the installation in a temporary folder, initialises the settings from its BIN
 * folder, logs in the demo user and picks an invoice with an open discount from the invoice
 * journal. The callback checks what SetInvoiceAppointment proposes in the dialog, then accepts it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTimeEdit>

#include "DialogTestSupport.h"
#include "apps/kwm-demo-setup/DemoInstallation.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "helpers/DemoJournal.h"
#include "journal/JournalDB.h"
#include "planner/InvoiceAppointment.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"
#include "ui/common/DateEdit.h"
#include "ui/planner/AppointmentDialog.h"
#include "ui/planner/InvoiceAppointment.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// The demo user of a fresh demo installation finds the resource made for him
// and the reminder proposed on the invoice's date at noon.
TEST(AppointmentOnTheDemo, TheDemoUserFindsHisResourceAndTheInvoicesDate) {
    ReleaseSettings();
    TestFolder folder;
    RecordingUserInterface ui;
    const QString root = folder.file(QStringLiteral("kwm/"));
    // The returned list is compared to an empty one, so any entries show in the failure output.
    ASSERT_EQ(demo::CreateDemoInstallation(root), QStringList());
    ASSERT_TRUE(InitSystem(TInitMode::BinFolder, root + QStringLiteral("BIN/")));
    ASSERT_TRUE(Login(QStringLiteral("DEMO"), QStringLiteral("demo")));
    const auto invoice = InvoiceWithOpenDiscount(SystemSettings()->InvoiceJournalDir());
    ASSERT_NE(invoice, nullptr);
    // The expected start comes from the invoice and today's date, so the test does not depend on
    // the day it runs.
    const TDateTime proposed = ReminderDatesOf(*invoice, Today()).Proposed();

    const bool written = SetInvoiceAppointment(*invoice, nullptr, [&](TKWM00101Form3& dialog) {
        EXPECT_EQ(Named<QComboBox>(dialog, "Resource")->currentText(), QStringLiteral("DEMO"));
        EXPECT_EQ(Named<DateEdit>(dialog, "StartDate")->date(), proposed);
        EXPECT_EQ(Named<QTimeEdit>(dialog, "StartTime")->time(), QTime(12, 0));
        dialog.resize(dialog.sizeHint());
        // The screenshot is written for inspection only; nothing here reads it back.
        dialog.grab().save(QStringLiteral("/tmp/planner-termin-demo.png"));
        ClickOk(dialog);
        return dialog.result() == QDialog::Accepted;
    });

    EXPECT_TRUE(written);
    EXPECT_TRUE(ui.messages.empty());
    // Released again so later tests start without this installation's settings.
    ReleaseSettings();
}

}  // namespace
