/*
 * Checks which date each cell of the date chooser stands for, and which days and months the
 * field's range lets a user reach. One field, limited to 3 March 2025 to 3 March 2026, is on the
 * stage for each test, and its change signals are counted, so a choice that was taken can be told
 * from one that was ignored.
 */
#include "platform/ui/DateField.h"
#include "tests/support/StageTest.h"

namespace ui {
namespace {

class DateFieldTest : public support::StageTest {
protected:
    DateFieldTest()
    {
        field.setMinimum({2025, 3, 3});
        field.setMaximum({2026, 3, 3});
        QObject::connect(&field, &DateField::change, [this] { ++changes; });
    }

    QVariantMap shownDay(int index) const { return field.days()[index].toMap(); }

    DateField& field = show(new DateField);
    int changes = 0;
};

TEST_F(DateFieldTest, TheChooserOpensOnTheSelectedMonthInWeeksFromMonday)
{
    field.setSelectedDate({2025, 6, 21});
    field.open();
    EXPECT_EQ(field.monthTitle(), "June 2025");
    ASSERT_EQ(field.days().size(), DateField::DAYS_SHOWN);
    // 1 June 2025 is a Sunday, so the chooser begins on Monday 26 May.
    EXPECT_EQ(shownDay(0)["day"], 26);
    EXPECT_FALSE(shownDay(0)["inMonth"].toBool());
    // Index 26 is 26 days after 26 May: five take it to the 31st, the other 21 to 21 June.
    EXPECT_TRUE(shownDay(26)["selected"].toBool());
    field.chooseShownDay(2);
    EXPECT_EQ(field.selectedDate(), QDate(2025, 5, 28));
    EXPECT_FALSE(field.isOpen());
    EXPECT_EQ(changes, 1);
}

TEST_F(DateFieldTest, OnlyDaysInTheRangeCanBeChosenOrBrowsed)
{
    field.open();
    EXPECT_EQ(field.shownMonth(), QDate(2025, 3, 1));
    EXPECT_FALSE(field.canShowPreviousMonth());
    // The chooser begins on Monday 24 February; 2 March is the day before the first one allowed.
    EXPECT_FALSE(shownDay(6)["selectable"].toBool());
    EXPECT_TRUE(shownDay(7)["selectable"].toBool());
    field.chooseShownDay(6);
    // One day past the maximum, given directly instead of through a cell.
    field.choose({2026, 3, 4});
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(field.isOpen());

    for (int month = 0; month < 12; ++month)
        field.showNextMonth();
    EXPECT_EQ(field.monthTitle(), "March 2026");
    EXPECT_FALSE(field.canShowNextMonth());
    EXPECT_TRUE(field.canShowPreviousMonth());
}

} // namespace
} // namespace ui
