/*
 * Turns a wheel of four course buttons so that the button of the current course comes to the
 * front. `m_front` is the index of the front course, and each button's slot follows from it. A new
 * class reaches `commitProperties`, which updates `m_front` and then starts the tweens; a turn
 * holds back the next one until it has ended. The first layout, in `onSkinAttached`, is placed
 * without motion.
 */
#include "app/tolva/view/zone/courseselector/CourseSelector.h"

#include "platform/base/Connect.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Tweens.h"

namespace tolva {

namespace {

using namespace std::chrono_literals;

constexpr int SLOT_COUNT = 4;
const QStringList COURSE_ORDER{"reading", "listening", "speaking", "writing"};

/// The top-left corners of the buttons: the front one, then the three that follow it round the wheel.
constexpr qreal ActivePos_x = 353, ActivePos_y = 70;
constexpr qreal FirstPos_x = 80, FirstPos_y = 118;
constexpr qreal SecondPos_x = 56, SecondPos_y = 196;
constexpr qreal ThirdPos_x = 68, ThirdPos_y = 275;
constexpr QPointF SLOTS[SLOT_COUNT] = {{ActivePos_x, ActivePos_y},
                                       {FirstPos_x, FirstPos_y},
                                       {SecondPos_x, SecondPos_y},
                                       {ThirdPos_x, ThirdPos_y}};
constexpr qreal FRONT_SCALE = 1.5;

constexpr auto LONG_FADE_TIME = 2000ms;
constexpr auto SHORT_TWEEN_TIME = 500ms;

/// The control points that keep every button going clockwise, by the number of places turned and by the slot
/// that the button ends in. They are measured from the picture group.
const QList<QPointF> PATHS[SLOT_COUNT - 1][SLOT_COUNT] = {
    {{{111, 31}, {265, 1}}, {QPointF(60, 145)}, {QPointF(53, 238)}, {{457, 243}, {211, 411}}},
    {{{114, 34}, {270, 3}},
     {QPointF(37, 188)},
     {{444, 187}, {312, 374}, {88, 324}},
     {{194, -31}, {445, 120}, {350, 378}, {152, 378}}},
    {{{25, 114}, {233, -35}},
     {{442, 183}, {328, 373}, {107, 348}, {38, 208}},
     {{232, -35}, {455, 145}, {378, 353}, {200, 393}, {56, 300}},
     {{53, 77}, {207, 2}, {369, 52}, {416, 299}, {226, 407}, {88, 344}}},
};

qreal scaleIn(int slot)
{
    return slot == 0 ? FRONT_SCALE : 1;
}

ui::TweenValues valuesOf(QPointF point)
{
    return {{"x", point.x()}, {"y", point.y()}};
}

} // namespace

CourseSelector::CourseSelector()
{
    base::on(this, &CourseSelector::courseClassChanged, this, [this] { invalidateProperties(); });
}

QString CourseSelector::frontCourse() const
{
    return courseInSlot(0);
}

QString CourseSelector::courseInSlot(int slot) const
{
    // Counts on from the front course and wraps: with "speaking" (2) in front, slot 3 is (2 + 3) %
    // 4 = 1, "listening".
    return COURSE_ORDER[(m_front + slot) % SLOT_COUNT];
}

void CourseSelector::onSkinAttached()
{
    // An empty or unknown class gives -1, which is raised to 0, so "reading" starts in front.
    m_front = std::max<int>(0, COURSE_ORDER.indexOf(m_courseClass));
    emit frontCourseChanged();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        part(courseInSlot(slot))->setPosition(SLOTS[slot]);
        part(courseInSlot(slot))->setScale(scaleIn(slot));
        part(courseInSlot(slot) + "Image")->setOpacity(slot == 0 ? 1 : 0);
    }
}

void CourseSelector::commitProperties()
{
    // The paths lead from slot to slot, so a course that arrives during a turn waits for its end.
    const int wanted = static_cast<int>(COURSE_ORDER.indexOf(m_courseClass));
    if (m_turning || wanted < 0 || wanted == m_front)
        return;

    // Adding the slot count keeps the remainder from going negative: from "writing" (3) to
    // "listening" (1) is (1 - 3 + 4) % 4 = 2. Equal indexes were turned away above, so the result
    // is 1 to 3, as `PATHS[places - 1]` needs.
    const int places = (wanted - m_front + SLOT_COUNT) % SLOT_COUNT;
    // Both calls below ask `courseInSlot` for the button that ends in a slot, so the new front
    // must be set first.
    m_front = wanted;
    emit frontCourseChanged();
    moveButtons(places);
    fadePictures();
}

void CourseSelector::moveButtons(int places)
{
    m_turning = true;
    const QPointF origin = part("imageGroup")->position();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        QQuickItem& button = *part(courseInSlot(slot));
        ui::TweenOptions motion{.time = SHORT_TWEEN_TIME, .transition = "linear"};
        // Added before the path and the callback go into `motion`, so the scale tween has neither.
        stage().tweens().addTween(button, {{"scale", scaleIn(slot)}}, motion);

        for (const QPointF& point : PATHS[places - 1][slot])
            motion.bezier.append(valuesOf(origin + point));
        if (slot == SLOT_COUNT - 1) {
            // All four moves take the same time, so the last one added can end the turn for all.
            // `commitProperties` then gets another run for a class that came meanwhile.
            motion.onComplete = [this] {
                m_turning = false;
                invalidateProperties();
            };
        }
        stage().tweens().addTween(button, valuesOf(SLOTS[slot]), motion);
    }
}

void CourseSelector::fadePictures()
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        stage().tweens().addTween(*part(courseInSlot(slot) + "Image"), {{"opacity", slot == 0 ? 1 : 0}},
                                  {.time = slot == 0 ? LONG_FADE_TIME : SHORT_TWEEN_TIME});
    }
    if (!m_tabletMode) {
        // Starting again from 180 makes each spin a half turn that ends upright; without it a
        // second spin would run from 360 to 360.
        part("imageGroup")->setRotation(180);
        stage().tweens().addTween(*part("imageGroup"), {{"rotation", 360}}, {.time = SHORT_TWEEN_TIME});
    }
}

} // namespace tolva
