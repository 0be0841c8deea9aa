/*
 * Checks SetInvoiceAppointment, which proposes a planner appointment for an incoming invoice in
 * dialog TKWM00101Form3 and stores it in the planner's SQLite tables. The fixture builds a test
 * installation with its settings scope, logs in, adds two resources to the planner and fills an
 * invoice with a discount term and a net term. Each test passes a callback that inspects and
 * closes the dialog and returns whether it was accepted. Results are read through storedEvents,
 * which opens the events table separately, through the messages recorded by ui, and through the
 * invoice's XML, which must stay the same. The ProgCtrl key of APPLICATION.INI switches between
 * the own planner, a calendar file and no hand-over at all.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include "DialogTestSupport.h"
#include "core/Settings.h"
#include "core/SqliteDatabase.h"
#include "core/Startup.h"
#include "helpers/HolderProcess.h"
#include "journal/InvoiceItem.h"
#include "planner/PlannerDB.h"
#include "planner/PlannerSession.h"
#include "support/RecordingUserInterface.h"
#include "support/TestInstallation.h"
#include "ui/common/DateEdit.h"
#include "ui/planner/AppointmentDialog.h"
#include "ui/planner/InvoiceAppointment.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class AppointmentDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Login runs in SetUp because it needs the settings that the member initialisers have
        // already created.
        ASSERT_TRUE(Login(QStringLiteral("T1"), QStringLiteral("anna")));
        TPlannerDB planner;
        planner.OpenTables(PlannerDir(SystemSettings()->DataDir), false, false);
        ASSERT_TRUE(planner.Opened);
        planner.AddResource(QStringLiteral("Bernd"));
        // The other resource is added first, so the user's resource is not simply the first entry;
        // its id is kept to compare with the stored row.
        annaResource = planner.AddResource(QStringLiteral("Anna"));
        invoice.rnr = QStringLiteral("ER-0042");
        invoice.at = QStringLiteral("Heizoel Lager");
        invoice.lieferer = {QStringLiteral("70001"), QStringLiteral("Brenner GmbH, Ulm")};
        invoice.info = QStringLiteral("Teillieferung");
        invoice.rgbrutto = Currency::fromCents(11900);
        // Invoice date three days ago and due in 27 days; together with the terms below this fixes
        // the dates the tests expect.
        invoice.vdatum = Today() - 3;
        invoice.rfaellig = Today() + 27;
        auto& discount = invoice.zahlungsbedingungen.Add(std::make_unique<TPaymentTerm>());
        discount.percent = 2;
        discount.days = 10;
        auto& net = invoice.zahlungsbedingungen.Add(std::make_unique<TPaymentTerm>());
        net.days = 30;
    }
    // The planner's appointments as another program reads them.
    QStringList storedEvents() const {
        // Read-only on its own connection, so the rows seen are the ones actually written to the
        // file.
        SqliteDatabase db(PlannerDir(SystemSettings()->DataDir) + QStringLiteral("TABLES.SQLITE"),
                          SqliteDatabase::OpenMode::ReadOnly);
        auto rows = db.prepare(QStringLiteral(
            "SELECT ResourceID, StartTime, EndTime, Description, VorgangTyp, VorgangReferenz, "
            "VorgangMandant, Ort FROM \"001PLANNEREVENTS\" ORDER BY RecordID"));
        QStringList events;
        while (rows.step()) {
            QStringList values;
            // Columns 1 and 2 are the start and end times, stored as doubles and formatted here so
            // that expectations can be written as text.
            for (int i = 0; i < rows.columnCount(); ++i)
                values << (i == 1 || i == 2 ? FormatDateTime(rows.columnDouble(i))
                                            : rows.columnValue(i).toString());
            events << values.join(QLatin1Char('|'));
        }
        return events;
    }
    void setProgCtrl(const char* value) const {
        // Overwrites APPLICATION.INI with only the Std-Planer section, so ProgCtrl is its only
        // key.
        installation.write(QStringLiteral("ETC/APPLICATION.INI"),
                           QByteArray("[Std-Planer]\nProgCtrl=") + value + '\n');
    }

    // Declared before settings, whose initialiser uses it: members are built in declaration order
    // and destroyed in reverse, so the settings are released before the folder is removed.
    TestInstallation installation;
    SettingsScope settings{installation};
    RecordingUserInterface ui;
    TERechnungsjournalItem invoice;
    int annaResource = 0;
};

TEST_F(AppointmentDialogTest, ProposesTheDiscountDeadlineAtNoonForTheUsersResourceAndWritesIt) {
    const QString before = invoice.GetXML(true);
    // Invoice date Today()-3 plus the 10 discount days gives Today()+7.
    const TDateTime deadline = Today() + 7;
    bool shown = false;
    const bool written = SetInvoiceAppointment(invoice, nullptr, [&](TKWM00101Form3& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("[0101 - 03] - Termin"));
        EXPECT_EQ(Named<QComboBox>(dialog, "Resource")->currentText(), QStringLiteral("Anna"));
        EXPECT_EQ(Named<QComboBox>(dialog, "Subject")->currentText(),
                  QStringLiteral("Eingangs-Rechnung ER-0042"));
        EXPECT_EQ(Named<DateEdit>(dialog, "StartDate")->date(), deadline);
        EXPECT_EQ(Named<QTimeEdit>(dialog, "StartTime")->time(), QTime(12, 0));
        EXPECT_EQ(Named<DateEdit>(dialog, "EndDate")->date(), deadline);
        // The proposed slot runs half an hour from noon.
        EXPECT_EQ(Named<QTimeEdit>(dialog, "EndTime")->time(), QTime(12, 30));
        EXPECT_EQ(Named<QPushButton>(dialog, "TakeDueDate")->text(),
                  QStringLiteral("Faellig am ") + FormatDate(invoice.rfaellig));
        EXPECT_EQ(Named<QPushButton>(dialog, "TakeDiscountDeadline")->text(),
                  QStringLiteral("Skonto bis ") + FormatDate(deadline));
        EXPECT_EQ(Named<QPushButton>(dialog, "Vorgang")->text(), QStringLiteral("ER-0042  (T1)"));
        dialog.resize(dialog.sizeHint());
        dialog.grab().save(QStringLiteral("/tmp/planner-termin.png"));
        Named<QComboBox>(dialog, "Place")->setCurrentText(QStringLiteral("Buchhaltung"));
        ClickOk(dialog);
        return dialog.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(written);
    // One stored row: the user's resource id, the slot, the subject, VorgangTyp 6, the invoice
    // number, tenant T1 and the place chosen in the dialog.
    EXPECT_EQ(storedEvents(),
              QStringList{
                  QString::number(annaResource) + QLatin1Char('|') + FormatDate(deadline) +
                  QStringLiteral(" 12:00:00|") + FormatDate(deadline) +
                  QStringLiteral(" 12:30:00|Eingangs-Rechnung ER-0042|6|ER-0042|T1|Buchhaltung")});
    EXPECT_EQ(invoice.GetXML(true), before) << "the invoice is never changed";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AppointmentDialogTest, TheDueDateCanBeTakenInstead) {
    const bool written = SetInvoiceAppointment(invoice, nullptr, [&](TKWM00101Form3& dialog) {
        // The due-date button moves both start and end date to rfaellig, while the times keep
        // their noon proposal, as the stored row shows.
        QTest::mouseClick(Named<QPushButton>(dialog, "TakeDueDate"), Qt::LeftButton);
        EXPECT_EQ(Named<DateEdit>(dialog, "StartDate")->date(), invoice.rfaellig);
        EXPECT_EQ(Named<DateEdit>(dialog, "EndDate")->date(), invoice.rfaellig);
        ClickOk(dialog);
        return dialog.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(written);
    ASSERT_EQ(storedEvents().size(), 1);
    // section(1, 2) picks the StartTime and EndTime fields of the first stored row.
    EXPECT_EQ(storedEvents()[0].section(QLatin1Char('|'), 1, 2),
              FormatDate(invoice.rfaellig) + QStringLiteral(" 12:00:00|") +
                  FormatDate(invoice.rfaellig) + QStringLiteral(" 12:30:00"));
}

TEST_F(AppointmentDialogTest, RefusesThreeMistakesWithTheFocusOnTheField) {
    const bool written = SetInvoiceAppointment(invoice, nullptr, [&](TKWM00101Form3& dialog) {
        // Shown so that focusWidget can report where each refusal put the focus.
        dialog.show();
        auto* repeat = Named<QComboBox>(dialog, "RepeatCode");
        auto* interval = Named<QSpinBox>(dialog, "CustomInterval");
        auto* resource = Named<QComboBox>(dialog, "Resource");
        auto* endTime = Named<QTimeEdit>(dialog, "EndTime");
        struct Step {
            std::function<void()> change;
            QString refusal;
            QWidget* focus;
        };
        // Each step repairs the previous mistake and makes the next one, so exactly one refusal is
        // due per OK; index 7 of the repeat code asks for an interval that is still 0.
        const Step steps[] = {
            {[&] { repeat->setCurrentIndex(7); },
             QStringLiteral("Das Wiederholungs-Intervall darf nicht 0 sein."), interval},
            {[&] {
                 interval->setValue(3);
                 resource->setCurrentIndex(-1);
             },
             QStringLiteral("Waehlen Sie einen Benutzer fuer diesen Termin aus!"), resource},
            {[&] {
                 resource->setCurrentIndex(0);
                 // An end at 11:00 lies before the noon start; the refusal puts the focus on the
                 // end date rather than the end time.
                 endTime->setTime(QTime(11, 0));
             },
             QStringLiteral("Die Startzeit muss vor der Endezeit liegen."),
             Named<DateEdit>(dialog, "EndDate")},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.refusal.toStdString());
            ui.messages.clear();
            step.change();
            ClickOk(dialog);
            EXPECT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages.empty() ? QString() : ui.messages.back().text, step.refusal);
            EXPECT_TRUE(!ui.messages.empty() && ui.messages.back().type == TMsgDlgType::mtError);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget(), step.focus);
        }
        // 13:00 repairs the last mistake, and OK then closes the dialog with one stored event.
        endTime->setTime(QTime(13, 0));
        ClickOk(dialog);
        return dialog.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(written);
    EXPECT_EQ(storedEvents().size(), 1);
}

TEST_F(AppointmentDialogTest, AnUnreadablePlannerIniIsNamedAndTheAppointmentStillWritten) {
    // A folder where the INI file should be makes it unreadable: the dialog opens with no places,
    // warns once, and still stores the appointment.
    ASSERT_TRUE(QDir().mkpath(installation.path(QStringLiteral("ETC/KWM00101.INI"))));
    const QString before = invoice.GetXML(true);

    EXPECT_TRUE(SetInvoiceAppointment(invoice, nullptr, [](TKWM00101Form3& dialog) {
        EXPECT_EQ(Named<QComboBox>(dialog, "Place")->count(), 0);
        ClickOk(dialog);
        return dialog.result() == QDialog::Accepted;
    }));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtWarning);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Datei \"") + installation.path(QStringLiteral("ETC/KWM00101.INI")) +
        QStringLiteral("\" kann nicht gelesen werden.")));
    EXPECT_EQ(storedEvents().size(), 1);
    EXPECT_EQ(invoice.GetXML(true), before);
}

TEST_F(AppointmentDialogTest, CancelWritesNothing) {
    EXPECT_FALSE(SetInvoiceAppointment(invoice, nullptr, [](TKWM00101Form3& dialog) {
        ClickCancel(dialog);
        return dialog.result() == QDialog::Accepted;
    }));
    EXPECT_TRUE(storedEvents().isEmpty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AppointmentDialogTest, APlannerLockedByAnotherProgramIsReportedInGerman) {
    const QString lockFile = PlannerDir(SystemSettings()->DataDir) + QStringLiteral("LOCKDB.SRW");
    // A helper process holds the planner's lock file; waitLocked makes sure the lock exists before
    // the test starts.
    HolderProcess holder(
        {QStringLiteral("lockdb"), lockFile, QStringLiteral("BERND"), QStringLiteral("-1")});
    ASSERT_TRUE(holder.waitLocked());
    ui.cancelWaitAfter(2);
    const QString before = invoice.GetXML(true);

    // Without the lock no dialog is shown, and false comes back with one German message.
    EXPECT_FALSE(SetInvoiceAppointment(invoice, nullptr, [](TKWM00101Form3&) {
        ADD_FAILURE() << "no dialog without the lock";
        return true;
    }));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Konnte Datenbank fuer exklusiven Zugriff nicht sperren."));
    EXPECT_EQ(invoice.GetXML(true), before);
    // Releasing lets the holder end; exit code 0 shows the helper process finished normally.
    holder.release();
    EXPECT_EQ(holder.exitCode(), 0);
}

TEST_F(AppointmentDialogTest, ProgCtrlOneWritesACalendarFileAndLargerValuesNothing) {
    // Neither ProgCtrl value may open the own planner dialog.
    const auto noDialog = [](TKWM00101Form3&) {
        ADD_FAILURE() << "the own planner is not asked";
        return true;
    };
    setProgCtrl("2");
    EXPECT_FALSE(SetInvoiceAppointment(invoice, nullptr, noDialog));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtInformation);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Fuer den Planer 2 ist keine Terminuebergabe vorgesehen. Der Termin wurde "
                       "nicht eingetragen.")));

    setProgCtrl("1");
    // Sets the open command to 'true', a command that does nothing and succeeds, so the calendar
    // file is never opened in a real program.
    qputenv("KWM_OPEN_COMMAND", "true");
    const QString file = SystemSettings()->WinTempDir + QStringLiteral("Termin-ER-0042.ics");
    QFile::remove(file);
    EXPECT_TRUE(SetInvoiceAppointment(invoice, nullptr, noDialog));
    qunsetenv("KWM_OPEN_COMMAND");
    // The .ics file lands in WinTempDir, named after the invoice and holding the same subject;
    // messages were not cleared, so the single one is still the ProgCtrl 2 notice.
    EXPECT_TRUE(ReadAll(file).contains("SUMMARY:Eingangs-Rechnung ER-0042"));
    QFile::remove(file);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(storedEvents().isEmpty());
}

}  // namespace
