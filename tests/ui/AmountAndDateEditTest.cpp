/*
 * Checks the amount and date edits by typing into them inside a real window and then moving the
 * focus away. EditWindow places both edits and a plain line edit in a shown, active window, so
 * that leave() can give the focus to the plain edit and trigger the edits' leave handling.
 * Messages are caught by the RecordingUserInterface member. Each case pairs the typed text with
 * the text shown after leaving and the stored value.
 */
#include <QSignalSpy>
#include <QVBoxLayout>
#include <functional>

#include "DialogTestSupport.h"
#include "support/RecordingUserInterface.h"
#include "ui/common/AmountEdit.h"
#include "ui/common/DateEdit.h"

using namespace kwm;
using namespace kwm::test;

namespace {

// Two edits in a window, so that the focus can leave the one under test.
class EditWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(amount);
        layout->addWidget(date);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // Focus events only reach widgets of the active window, so typing waits until the window
        // is activated.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void leave() { other->setFocus(); }

    // Counts the times the control gains the focus.
    class FocusCounter : public QObject {
    public:
        FocusCounter(QWidget* control, int& count) : QObject(control), count_(count) {
            control->installEventFilter(this);
        }
        // Returning false lets every event through, so counting never changes the focus behaviour.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) ++count_;
            return false;
        }

    private:
        // Refers to a counter owned by the test, which must outlive the filter.
        int& count_;
    };

    RecordingUserInterface ui;

    QWidget window;
    // Raw pointers are handed to the layout in SetUp, which parents them to window, so window
    // deletes them.
    AmountEdit* amount = new AmountEdit;
    DateEdit* date = new DateEdit;
    QLineEdit* other = new QLineEdit;
};

// Examples: '12a,3x45' drops the letters and keeps two decimals, giving 12,34; '1,2,3' keeps only
// the first comma, giving 1,23; '2.5' takes the dot as a thousands mark, giving 25,00; an empty
// text or letters give 0,00.
TEST_F(EditWindow, AmountTakesOnlyTheCharactersOfAGermanNumber) {
    const struct {
        const char* typed;
        const char* shown;
        std::int64_t cents;
    } cases[] = {{"1.100,00", "1.100,00", 110000},
                 {"1100,5", "1.100,50", 110050},
                 {"12a,3x45", "12,34", 1234},
                 {"-7,25", "-7,25", -725},
                 {"1,2,3", "1,23", 123},
                 {"abc", "0,00", 0},
                 {"", "0,00", 0},
                 {"2.5", "25,00", 2500}};
    for (const auto& c : cases) {
        TypeInto(amount, QString::fromLatin1(c.typed));
        // The amount is checked before leaving too, so it follows the text while typing, and the
        // formatting on leave does not change it.
        EXPECT_EQ(amount->amount(), Currency::fromCents(c.cents)) << c.typed;
        leave();
        EXPECT_EQ(amount->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(amount->amount(), Currency::fromCents(c.cents)) << c.typed;
    }
    EXPECT_TRUE(amount->alignment() & Qt::AlignRight);
}

TEST_F(EditWindow, AmountWithoutNegativesRefusesTheMinusAndKeepsItsDecimals) {
    // With one decimal and no negatives, '-3,25' loses the minus and the second decimal, giving
    // 3,2; setNumber then formats 19 with one decimal as well.
    amount->setNegativeAllowed(false);
    amount->setDecimals(1);
    TypeInto(amount, QStringLiteral("-3,25"));
    EXPECT_EQ(amount->text(), QStringLiteral("3,2"));
    amount->setNumber(19);
    EXPECT_EQ(amount->text(), QStringLiteral("19,0"));
    EXPECT_DOUBLE_EQ(amount->number(), 19.0);
}

TEST_F(EditWindow, DateReadsWholeDatesAndTellsWhenLeft) {
    QSignalSpy left(date, &DateEdit::left);
    const TDateTime first = DayNumberFromDate(QDate(2024, 3, 15));
    // Half a day adds a time of day, which is kept only while the text stays untouched.
    date->setDate(first + 0.5);
    EXPECT_EQ(date->text(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(date->date(), first + 0.5) << "an untouched date keeps its time of day";

    // A day.month.year text without leading zeros is accepted and shown with two-digit day and
    // month after leaving; the time of day is gone.
    TypeInto(date, QStringLiteral("1.2.2024"));
    leave();
    EXPECT_EQ(date->date(), DayNumberFromDate(QDate(2024, 2, 1)));
    EXPECT_EQ(date->text(), QStringLiteral("01.02.2024"));

    // An empty text clears the date to 0 without a message; each leave, the empty one too, emits
    // left, hence the count of 2.
    TypeInto(date, QString());
    leave();
    EXPECT_EQ(date->date(), 0.0);
    EXPECT_TRUE(date->text().isEmpty());
    EXPECT_EQ(left.count(), 2);
    EXPECT_TRUE(ui.messages.empty());
}

// Whichever way the user tries to move on, a text that is no date keeps the
// focus in the edit and the last good date; the control that was to get the
// focus never gets it.
TEST_F(EditWindow, DateRefusesATextThatIsNoDateAndKeepsTheFocus) {
    const TDateTime good = DayNumberFromDate(QDate(2024, 2, 1));
    date->setDate(good);
    QSignalSpy left(date, &DateEdit::left);
    int otherEntered = 0;
    FocusCounter counter(other, otherEntered);
    // Each of the three ways to move on (Tab, a click on the other edit, Return) is tried with
    // every bad text: an impossible day, a lone number, a missing year and a letter in the year.
    const std::function<void()> moves[] = {
        [this] { QTest::keyClick(date, Qt::Key_Tab); },
        [this] { QTest::mouseClick(other, Qt::LeftButton); },
        [this] { QTest::keyClick(date, Qt::Key_Return); },
    };
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"31.02.2026", "31.02.2026"}, {"12", "12"}, {"1.2", "1.2"}, {"1.2.2o24", "1.2.224"}};
    for (const auto& move : moves) {
        for (const auto& c : cases) {
            // Cleared per case, so the size check counts only this attempt's message.
            ui.messages.clear();
            TypeInto(date, QString::fromLatin1(c.typed));
            move();
            ASSERT_EQ(ui.messages.size(), 1u) << c.typed;
            EXPECT_EQ(ui.messages[0].text,
                      QStringLiteral("\"%1\" ist kein gueltiges Datum.").arg(c.shown));
            EXPECT_EQ(ui.messages[0].type, TMsgDlgType::mtError);
            EXPECT_TRUE(date->hasFocus()) << c.typed;
            EXPECT_EQ(date->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(date->date(), good) << c.typed;
        }
    }
    // The focus counter shows the other edit never got the focus even briefly, which hasFocus
    // alone could not show.
    EXPECT_EQ(otherEntered, 0);
    EXPECT_EQ(left.count(), 0);

    // A valid date afterwards lets Tab move on and emits left exactly once.
    TypeInto(date, QStringLiteral("28.02.2026"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(date->date(), DayNumberFromDate(QDate(2026, 2, 28)));
    EXPECT_EQ(left.count(), 1);
}

// Focus going to another window is no leaving: the text waits for the user's return.
TEST_F(EditWindow, DateKeepsATextThatIsNoDateWhileAnotherWindowHasTheFocus) {
    TypeInto(date, QStringLiteral("31.02.2026"));
    QWidget second;
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(date->text(), QStringLiteral("31.02.2026"));
}

}  // namespace
