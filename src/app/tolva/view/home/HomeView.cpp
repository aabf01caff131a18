/*
 * Works out what the home screen shows from two sources: the user, who gives the name and the exam
 * notice, and the menu, which gives the courses, their coverage and the practice test. Each source
 * has its own change signal, on which the properties are read again. The invokable methods look
 * the chosen item up in the menu and emit it for the mediator to act on.
 */
#include "app/tolva/view/home/HomeView.h"

#include "app/tolva/view/MenuQueries.h"
#include "app/tolva/view/home/ui/CourseBarRenderer.h"
#include "framework/common/vo/manageable/User.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/util/DateUtil.h"
#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"

namespace tolva {

namespace {

const auto logger = base::Logger::of<HomeView>();

} // namespace

void HomeView::setUser(const common::User& user)
{
    ScreenView::setUser(user);
    // Name and notice share one signal, so both are set before it is emitted.
    m_fullName = user.fullName;
    m_noticeText = examNotice(user.examDate());
    emit userChanged();
}

QString HomeView::examNotice(const QDateTime& examDate) const
{
    if (!examDate.isValid())
        return copy("confirmTestDate");
    // 1 day left joins the two halves of the sentence around "1" and the singular "day", 5 days
    // take "days", 0 gives "goodLuck" and -3 gives "hopeTestWell".
    const qint64 days = util::DateUtil::dateDiff(device().scheduler->now(), examDate, "d");
    if (days <= 0)
        return copy(days == 0 ? "goodLuck" : "hopeTestWell");
    return QStringList{copy("leftTestDate1"), QString::number(days), copy(days == 1 ? "day" : "days"),
                       copy("leftTestDate2")}
        .join(' ');
}

void HomeView::onViewCreationComplete()
{
    ScreenView::onViewCreationComplete();
    for (const char* name : {"noProgressText", "colorBarIntroLabel"}) {
        if (QQuickItem* label = part(name))
            label->setProperty("text", copy(name));
    }
}

void HomeView::updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>&)
{
    // The bars take their data from the menu, so the document itself goes unused. findChildren
    // searches the whole subtree, so a skin may nest the bars at will.
    for (CourseBarRenderer* bar : findChildren<CourseBarRenderer*>())
        bar->setMenu(menu());
    emit menuChanged();
}

QStringList HomeView::disabledCourses() const
{
    return disabledCourseClasses(menu());
}

bool HomeView::hasNoProgressData() const
{
    // One course with coverage above 0 is enough to count as progress; a menu without courses has
    // none.
    return std::ranges::none_of(menu().elements("course"), [](const xml::Node& course) {
        return base::toNumber(course.attribute("coverage")) > 0;
    });
}

xml::Node HomeView::practiceTestButtonData() const
{
    // Where the menu has several reading courses, the last one offers the test.
    xml::Node reading;
    for (const xml::Node& course : menu().elements("course")) {
        if (course.attribute("class") == u"reading")
            reading = course;
    }
    const xml::NodeList tests = zoneItems(reading, "exam-practice");
    return tests.empty() ? xml::Node() : tests.front();
}

bool HomeView::isPracticeTestEnabled() const
{
    // Without a test the answer is true, though openPracticeTest then does nothing. Otherwise the
    // test and the two elements above it must all be enabled, so a disabled ancestor disables the
    // test too.
    const xml::Node test = practiceTestButtonData();
    return !test || std::ranges::all_of(std::array{test, test.parent(), test.parent().parent()},
                                        &lumio::Exercise::exerciseEnabledInMenu);
}

void HomeView::selectCourse(const QString& courseClass)
{
    if (const xml::Node course = findCourse(menu(), courseClass))
        emit courseSelect(course);
    else
        logger.error("Unable to find a course with class {0}", courseClass);
}

void HomeView::openPracticeTest()
{
    if (const xml::Node test = practiceTestButtonData())
        emit exerciseSelect(test, "href");
}

void HomeView::rate() const
{
    // On other platforms this does nothing.
    if (isPlatformipad() || isPlatformAndroid())
        openCopyLink(isPlatformipad() ? "ipadRateLink" : "androidRateLink");
}

} // namespace tolva
