/*
 * Drives a drop-down spinner with simulated taps, drags and keys, and checks what it selects, when
 * it closes and where its pop-up lies. The fixture shows one list with three items and notes the
 * selected text at each change signal, so a test can check both how many changes came and in which
 * order. Opening the list and tapping a row let the stage settle before a result is read.
 */
#include "framework/components/SpinnerDropDownList.h"

#include "platform/ui/Stage.h"
#include "tests/support/StageTest.h"
#include "tests/support/Testing.h"

namespace components {
namespace {

class Spinner : public support::StageTest {
protected:
    Spinner()
    {
        list.setPosition({100, 100});
        list.setItems({"a", "an", "the"});
        QObject::connect(&list, &SpinnerDropDownList::change,
                         [this] { changes.append(list.selectedItem()); });
    }

    void open()
    {
        tap("openButton");
        settle();
        // A failed ASSERT returns only from this helper; the calling test still runs on.
        ASSERT_TRUE(list.isOpen());
    }

    void tapRow(const QString& text)
    {
        tap("spinnerList/text=" + text);
        settle();
    }

    QStringList changes;
    SpinnerDropDownList& list = show(new SpinnerDropDownList);
};

TEST_F(Spinner, DismissingItUnansweredSelectsNothing)
{
    const std::function<void()> dismissals[] = {[&] {
                                                    tapAt({600, 600});
                                                },
                                                [&] { tap(list); }, [&] { key(Qt::Key_Escape); }};
    for (const auto& dismiss : dismissals) {
        open();
        dismiss();
        EXPECT_FALSE(list.isOpen());
    }
    // Each dismissal raises one change although nothing was picked, and the selected text is then
    // empty.
    EXPECT_EQ(changes, QStringList({"", "", ""}));
}

TEST_F(Spinner, APressOnAnAreaThatBelongsToTheListLeavesItOpen)
{
    auto& area = show(new QQuickItem);
    area.setPosition({500, 500});
    area.setSize({80, 80});
    // The square reaches from 500 to 580, so the press at (540, 540) falls on it and counts as one
    // on the list. The press at (640, 540) misses it and closes the list.
    list.controller()->hitAreas.append(&area);
    open();
    tapAt({540, 540});
    EXPECT_TRUE(list.isOpen());
    tapAt({640, 540});
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(changes, QStringList{""});
}

TEST_F(Spinner, ATapCentresARowAndATapOnTheCentredRowPicksIt)
{
    open();
    screenshot("spinner");
    tapRow("a");
    EXPECT_EQ(changes, QStringList{"a"});

    open();
    tapRow("the");
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(textOf("openButton/labelDisplay"), "the");
    // The tap on "the" only centred that row, as "a" was current; this press outside closes the
    // list. The final record holds "the" once, so centring and closing together raise a single
    // change.
    tapAt({600, 600});

    // It opens on the current item, and code that selects raises no change.
    list.setSelectedIndex(1);
    open();
    // One tap is enough here, because index 1 is "an" and the list opened with that row centred.
    tapRow("an");
    EXPECT_EQ(changes, QStringList({"a", "the", "an"}));
}

TEST_F(Spinner, ALongListShowsTenRowsInsideTheStageAndSpins)
{
    QStringList numbers;
    for (int i = 0; i < 25; ++i)
        numbers.append(QString::number(i));
    list.setItems(numbers);
    list.setSelectedIndex(12);
    list.setPosition({980, 400});
    open();

    const QQuickItem& wheel = item("spinnerList");
    EXPECT_EQ(findAll("spinnerList/row").size(), 10);
    EXPECT_TRUE(stage().root().boundingRect().contains(wheel.mapRectToScene(wheel.boundingRect())));

    // Dragging up by 3 * 44 = 132 moves on to later rows. From index 12 the wheel must come to 14
    // or beyond once five seconds have let it run out.
    drag(centreOf(wheel), centreOf(wheel) - QPointF(0, 3 * 44));
    advance(5s);
    EXPECT_GE(list.selectedIndex(), 14);
    EXPECT_TRUE(list.isOpen());
}

TEST_F(Spinner, APressOutsideReachesItsTargetAndThePopUpNeverOutlivesItsList)
{
    auto& other = show(new SpinnerDropDownList);
    other.setPosition({500, 100});
    list.openDropDown();
    flush();
    // One tap has to do two things: close the first list and open the other.
    tap(other);
    EXPECT_FALSE(list.isOpen());
    EXPECT_TRUE(other.isOpen());

    // The list is deleted while its pop-up is open; the flush carries out the deferred deletion,
    // and the pop-up has to go with it.
    other.deleteLater();
    flush();
    EXPECT_FALSE(sees("popUp"));

    open();
    list.setEnabled(false);
    tap(list);
    EXPECT_FALSE(sees("popUp"));
}

} // namespace
} // namespace components
