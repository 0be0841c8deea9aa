#include <QVBoxLayout>

#include "DialogTestSupport.h"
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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void leave() { other->setFocus(); }

    QWidget window;
    AmountEdit* amount = new AmountEdit;
    DateEdit* date = new DateEdit;
    QLineEdit* other = new QLineEdit;
};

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
        EXPECT_EQ(amount->amount(), Currency::fromCents(c.cents)) << c.typed;
        leave();
        EXPECT_EQ(amount->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(amount->amount(), Currency::fromCents(c.cents)) << c.typed;
    }
    EXPECT_TRUE(amount->alignment() & Qt::AlignRight);
}

TEST_F(EditWindow, AmountWithoutNegativesRefusesTheMinusAndKeepsItsDecimals) {
    amount->setNegativeAllowed(false);
    amount->setDecimals(1);
    TypeInto(amount, QStringLiteral("-3,25"));
    EXPECT_EQ(amount->text(), QStringLiteral("3,2"));
    amount->setNumber(19);
    EXPECT_EQ(amount->text(), QStringLiteral("19,0"));
    EXPECT_DOUBLE_EQ(amount->number(), 19.0);
}

TEST_F(EditWindow, DateReadsWholeDatesAndKeepsTheLastGoodOne) {
    const TDateTime first = DayNumberFromDate(QDate(2024, 3, 15));
    date->setDate(first + 0.5);
    EXPECT_EQ(date->text(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(date->date(), first + 0.5) << "an untouched date keeps its time of day";

    TypeInto(date, QStringLiteral("1.2.2024"));
    leave();
    EXPECT_EQ(date->date(), DayNumberFromDate(QDate(2024, 2, 1)));
    EXPECT_EQ(date->text(), QStringLiteral("01.02.2024"));

    for (const char* notADate : {"31.02.2024", "12", "1.2", "1.2.2o24"}) {
        TypeInto(date, QString::fromLatin1(notADate));
        leave();
        EXPECT_EQ(date->date(), DayNumberFromDate(QDate(2024, 2, 1))) << notADate;
        EXPECT_EQ(date->text(), QStringLiteral("01.02.2024")) << notADate;
    }

    TypeInto(date, QString());
    leave();
    EXPECT_EQ(date->date(), 0.0);
    EXPECT_TRUE(date->text().isEmpty());
}

}  // namespace
