#include <gtest/gtest.h>

#include <QPushButton>

#include "book/InvoiceBook.h"
#include "book/ProgramStart.h"
#include "core/Settings.h"
#include "support/RecordingUserInterface.h"
#include "support/TestInstallation.h"
#include "ui/main/MainWindow.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// "Termin" of the main window hands the current invoice to the planner that
// the installation names; with none there, it says so and writes nothing.
TEST(AppointmentButton, HandsTheCurrentInvoiceToThePlanner) {
    ReleaseSettings();
    TestInstallation installation;
    installation.write(QStringLiteral("ETC/APPLICATION.INI"), "[Std-Planer]\nProgCtrl=3\n");
    RecordingUserInterface ui;
    const QStringList arguments = {QStringLiteral("KWM00607"), QStringLiteral("T1"),
                                   QStringLiteral("anna")};
    {
        auto book = StartInvoiceBook(arguments, installation.binDir());
        ASSERT_NE(book, nullptr);
        TKWM00607Form1 window(*book);
        window.FormCreate(arguments);
        auto* button = window.findChild<QPushButton*>(QStringLiteral("AppointmentButton"));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        ui.messages.clear();

        button->click();

        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Fuer den Planer 3 ist keine")));
    }
    ReleaseSettings();
}

}  // namespace
