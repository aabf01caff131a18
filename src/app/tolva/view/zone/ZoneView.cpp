/*
 * Runs the screen of one course: it holds the course, fills the section tabs and turns taps on the
 * course wheel into requests. A tap only emits `courseSelect`; the screen changes when `setCourse`
 * is called, which also updates the class shared through the stage. Locking sections for a direct
 * start needs the tabs, so it is put off to `commitProperties`. The chosen tab is kept in the
 * stage's shared storage, from which `onSkinAttached` restores it.
 */
#include "app/tolva/view/zone/ZoneView.h"

#include "app/tolva/view/MenuQueries.h"
#include "app/tolva/view/zone/ExamPracticeZoneSectionView.h"
#include "app/tolva/view/zone/PracticeZoneSectionView.h"
#include "app/tolva/view/zone/QuestionZoneSectionView.h"
#include "app/tolva/view/zone/VideoSectionViews.h"
#include "app/tolva/view/zone/courseselector/CourseSelector.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/transitions/PatchedSlideViewTransition.h"
#include "platform/base/Connect.h"
#include "platform/base/Logger.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TabbedViewNavigator.h"

namespace tolva {

namespace {

const auto logger = base::Logger::of<ZoneView>();

/// The class of the unit behind each tab.
const QStringList UNIT_CLASSES{"question-zone", "advice-zone", "practice-zone", "exam-practice"};

/// Outlives the screen, which is made anew after each exercise, and every sign-out.
struct RememberedSection {
    int lastSelectedSectionIdx = -1;
};

// A type of its own, so that `setCourse`, the static getter and the attached property all name the
// same shared entry.
struct ZoneCourseClass : lumio::SharedCourseClass {};

} // namespace

void ZoneView::setCourse(const xml::Node& course)
{
    m_course = course;
    // Set before `courseChanged` is emitted, so that a listener reading the shared class already
    // finds the new one; a null course stores a null string.
    stage().shared<ZoneCourseClass>().setValue(course ? course.attribute("class") : QString());
    m_courseChanged = true;
    invalidateProperties();
    emit courseChanged();
}

const QString& ZoneView::horribleHackCourseClass(ui::Stage& stage)
{
    return stage.shared<ZoneCourseClass>().value();
}

lumio::SharedCourseClassAttached* ZoneView::qmlAttachedProperties(QObject* object)
{
    return lumio::SharedCourseClassAttached::attach<ZoneCourseClass>(object);
}

QString ZoneView::courseName() const
{
    // The capitalised class is the key for the copy text: "reading" is looked up as "Reading".
    const QString name = courseClass();
    return name.isEmpty() ? name : copy(name.left(1).toUpper() + name.mid(1));
}

void ZoneView::setSelectorInforButtonVisible(bool visible)
{
    base::assign(this, m_selectorVisible, visible, &ZoneView::selectorVisibleChanged);
}

void ZoneView::onSkinAttached()
{
    LumioView::onSkinAttached();
    auto* wheel = part<CourseSelector>("courseSelector");
    for (const auto& [event, courseClass] : {std::pair{&CourseSelector::readingSelected, "reading"},
                                             {&CourseSelector::writingSelected, "writing"},
                                             {&CourseSelector::listeningSelected, "listening"},
                                             {&CourseSelector::speakingSelected, "speaking"}}) {
        // Copied into a string that the handler captures by value, since the handler outlives this
        // pass of the loop.
        const QString chosen = courseClass;
        base::on(wheel, event, this, [this, chosen] { onCourseSelected(chosen); });
    }

    using Slide = transitions::PatchedSlideViewTransition;
    auto* questions = part<ui::ViewNavigator>("questionZoneViewNavigator");
    questions->defaultPushTransition = std::make_shared<Slide>(Slide::Direction::Left);
    questions->defaultPopTransition = std::make_shared<Slide>(Slide::Direction::Right);
    questions->setFirstView(ui::ViewClass::of<QuestionZoneSectionView>());
    part<ui::ViewNavigator>("adviceZoneViewNavigator")
        ->setFirstView(ui::ViewClass::of<AdviceZoneSectionView>());
    part<ui::ViewNavigator>("practiceZoneViewNavigator")
        ->setFirstView(ui::ViewClass::of<PracticeZoneSectionView>());
    part<ui::ViewNavigator>("testZoneViewNavigator")
        ->setFirstView(ui::ViewClass::of<ExamPracticeZoneSectionView>());

    m_sectionNavigator = part<ui::TabbedViewNavigator>("sectionNavigator");
    // Restored before the handler below is connected, so restoring does not write the index back.
    m_sectionNavigator->setSelectedIndex(stage().shared<RememberedSection>().lastSelectedSectionIdx);
    base::on(m_sectionNavigator, &ui::TabbedViewNavigator::selectedIndexChanged, this, [this] {
        stage().shared<RememberedSection>().lastSelectedSectionIdx = m_sectionNavigator->selectedIndex();
    });
}

void ZoneView::commitProperties()
{
    LumioView::commitProperties();
    // The exchange comes first in the condition, so the flag is cleared even when nothing is to be
    // locked.
    if (std::exchange(m_courseChanged, false) && isDirectLinkStart && !isCourseDirectLink)
        lockSections();
}

void ZoneView::lockSections()
{
    // The index in `UNIT_CLASSES` is also the index of the tab, so both orders must agree. When
    // several units are enabled, the last one in the course ends up selected: with units for tabs
    // 0 and 2 enabled in that order, it is tab 2.
    for (const xml::Node& unit : m_course.elements("unit")) {
        const int index = static_cast<int>(UNIT_CLASSES.indexOf(unit.attribute("class")));
        if (index < 0)
            continue;
        const bool enabled = lumio::Exercise::exerciseEnabledInMenu(unit);
        m_sectionNavigator->navigators()[index]->setEnabled(enabled);
        if (enabled)
            m_sectionNavigator->setSelectedIndex(index);
    }
}

void ZoneView::updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>&)
{
    base::assign(this, m_disabledCourses, disabledCourseClasses(menu()), &ZoneView::disabledCoursesChanged);
}

void ZoneView::onCourseSelected(const QString& courseClass)
{
    logger.debug("Course selector event received - {0}", courseClass + "Selected");
    if (const xml::Node course = findCourse(menu(), courseClass))
        emit courseSelect(course);
    else
        logger.error("Unable to find a matching course");
}

} // namespace tolva
