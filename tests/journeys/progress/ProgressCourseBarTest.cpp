/*
 * Checks the course buttons and the progress bar they control. The first test works through the
 * whole screen with a mouse, the second builds a button bar of its own to control the order in
 * which it gets its class and its courses, and the third sets values directly on the bar's
 * renderer. Where something moves on screen, two seconds pass before it is measured.
 */
#include "framework/lumio/view/progress/ui/ProgressBarRenderer.h"
#include "framework/lumio/view/progress/ui/ProgressCourseButtonBar.h"
#include "platform/ui/Slot.h"
#include "platform/xml/Parser.h"
#include "tests/journeys/progress/ProgressTest.h"

#include <QCursor>

namespace lumio {
namespace {

using ProgressCourseBar = ProgressTest;

TEST_F(ProgressCourseBar, ANamesColourTellsRestPointerAndChoiceAndTheHandShowsOverIt)
{
    // The over state and the hand cursor need a pointer that can hover.
    pointer = Pointer::Mouse;
    signIn();
    openProgress();
    const auto label = [&](const char* course) {
        return item(QString("%1CourseTab/labelDisplay").arg(course)).property("color").value<QColor>();
    };
    const auto state = [&](const char* course) {
        return item(QString("%1CourseTab").arg(course)).property("buttonState").toString();
    };
    EXPECT_EQ(state("reading"), "upAndSelected");
    EXPECT_EQ(label("reading"), QColor("#303030"));
    EXPECT_EQ(state("writing"), "up");
    EXPECT_EQ(label("writing"), QColor("#CCCCCC"));

    const QPointF writing = centreOf(item("writingCourseTab"));
    moveTo(writing);
    EXPECT_EQ(state("writing"), "over");
    EXPECT_EQ(label("writing"), QColor("#808080"));
    EXPECT_EQ(stage().cursor().shape(), Qt::PointingHandCursor);
    screenshot("progress-course-bar-over");

    tapAt(writing);
    advance(std::chrono::seconds(2));
    // The pointer has to leave the button, or it would not show its plain selected state.
    moveTo(centreOf(item("progressBar")));
    EXPECT_EQ(state("writing"), "upAndSelected");
    EXPECT_EQ(label("writing"), QColor("#303030"));
    EXPECT_EQ(label("reading"), QColor("#CCCCCC"));
}

TEST_F(ProgressCourseBar, AClassGivenBeforeTheCoursesIsSelectedOnceTheyCome)
{
    signIn();
    auto* bar = new ProgressCourseButtonBar;
    bar->setParentItem(&stage().root());
    const xml::Node menu = xml::parse(R"(<menu><course class="reading"/><course class="writing"/>
                                         <course class="writing"/></menu>)");
    bar->setCourseClass("writing");
    // With no courses yet there is nothing to select, but the class is remembered until the list
    // comes.
    EXPECT_EQ(bar->selectedIndex(), -1);
    bar->setCourses(menu.elements("course"));
    // Two courses have the class "writing", at 1 and 2, and the first of them wins.
    EXPECT_EQ(bar->selectedIndex(), 1);

    // A class that no course has leaves the selection where it is, and is not kept for later lists.
    bar->setCourseClass("drawing");
    bar->setCourses(menu.elements("course"));
    EXPECT_EQ(bar->selectedIndex(), 1);
    ui::dispose(bar);
}

TEST_F(ProgressCourseBar, TheFillIsTheValueOfTheTrackWhateverTheValue)
{
    signIn();
    openProgress();
    auto& bar = dynamic_cast<ProgressBarRenderer&>(item("progressBar"));
    const QQuickItem& track = item("progressBar/track");
    // The second value shows that the fill is not cut off at the track's end: on a track 200 wide,
    // 45 gives 90 and 130 gives 260.
    for (const double percent : {45.0, 130.0}) {
        bar.setValue("Reading", percent);
        advance(std::chrono::seconds(2));
        EXPECT_DOUBLE_EQ(item("progressBar/overallProgressRect").width(), track.width() * percent / 100);
    }
}

} // namespace
} // namespace lumio
