/*
 * Runs the frame around the application's screens: tabs, navigation states, the exam countdown,
 * the information button and the way back or out. The constructor sets up the states and the
 * default first views, and attaching a skin applies them to its navigators. From then on the
 * selected node moves the view between the zone and exercise states. Going back to the menu locks
 * logout until the exercise state is left or a time limit passes.
 */
#include "app/tolva/view/title/TitleView.h"

#include "app/tolva/Exam.h"
#include "app/tolva/view/account/AccountView.h"
#include "app/tolva/view/candidates/CandidatesView.h"
#include "app/tolva/view/credits/CreditsView.h"
#include "app/tolva/view/help/HelpView.h"
#include "app/tolva/view/home/HomeView.h"
#include "app/tolva/view/support/SupportView.h"
#include "app/tolva/view/title/InforButton.h"
#include "app/tolva/view/zone/ZoneView.h"
#include "framework/common/vo/manageable/User.h"
#include "framework/lumio/view/exercise/ExerciseView.h"
#include "framework/lumio/view/progress/ProgressView.h"
#include "framework/util/DateUtil.h"
#include "framework/util/StateUtil.h"
#include "platform/base/Connect.h"
#include "platform/device/Device.h"
#include "platform/ui/SkinStyleSheet.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TabbedViewNavigator.h"

namespace tolva {

namespace {

using namespace std::chrono_literals;
using ui::ViewClass;

// The upper limit keeps logout from staying locked if the exercise state is never left.
constexpr auto LONGEST_LOGOUT_LOCK = 60s;

/// The first view of each tab, by the name of its navigator.
QMap<QString, ViewClass> firstViews()
{
    // Help and credits have tabs of their own here, whereas viewsByState() has the single state
    // "support", whose view gathers both.
    return {
        {"homeViewNavigator", ViewClass::of<HomeView>()},
        {"candidatesViewNavigator", ViewClass::of<CandidatesView>()},
        {"myProgressViewNavigator", ViewClass::of<lumio::ProgressView>()},
        // Profile and information pages
        {"myProfileViewNavigator", ViewClass::of<AccountView>()},
        {"helpViewNavigator", ViewClass::of<HelpView>()},
        {"creditsViewNavigator", ViewClass::of<CreditsView>()},
    };
}

lumio::NavStateMap::Entries viewsByState()
{
    // An exercise names "zone" as its parent state.
    return {
        {"home", {.viewClass = ViewClass::of<HomeView>()}},
        {"candidates", {.viewClass = ViewClass::of<CandidatesView>()}},
        {"progress", {.viewClass = ViewClass::of<lumio::ProgressView>()}},
        // Profile and information pages
        {"account", {.viewClass = ViewClass::of<AccountView>()}},
        {"support", {.viewClass = ViewClass::of<SupportView>()}},
        {"zone", {.viewClass = ViewClass::of<ZoneView>(), .stack = true}},
        {"exercise",
         {.viewClass = ViewClass::of<lumio::ExerciseView>(), .stack = true, .parentState = "zone"}},
    };
}

} // namespace

TitleView::TitleView() : m_firstViews(firstViews())
{
    util::StateUtil::addStates(
        *this, {"home", "zone", "exercise", "account", "progress", "support", "candidates"}, true);
    // The version text depends on both the product code and the copy texts, so either change has
    // to announce it.
    connect(this, &TitleView::productCodeChanged, this, &TitleView::productVersionTextChanged);
    connect(this, &TitleView::copyChanged, this, &TitleView::productVersionTextChanged);
}

QString TitleView::productVersionText() const
{
    return copy(Exam::moduleCopyId(productCode()));
}

void TitleView::setUser(const common::User& user)
{
    ScreenView::setUser(user);
    const QDateTime exam = user.examDate();
    // The difference is positive before the exam and negative after it; without a valid date it is
    // taken as 0.
    const qint64 days = exam.isValid() ? util::DateUtil::dateDiff(device().scheduler->now(), exam, "d") : 0;
    const QStringList countdown{copy("lessThan"), QString::number(days), copy(days == 1 ? "day" : "days"),
                                copy("leftUntil")};
    // 5 days left gives the countdown with "days" and 1 day the one with "day"; 0 gives
    // "countDownLabel2" and -2 gives "countDownLabel3".
    const QString notice =
        days > 0 ? countdown.join(' ') : copy(days == 0 ? "countDownLabel2" : "countDownLabel3");
    base::assign(this, m_noticeText, notice, &TitleView::noticeTextChanged);
}

void TitleView::setSelectedNode(const xml::Node& node)
{
    // Courses and units both open in the zone state. A node of another kind leaves the state as it
    // is.
    if (node.hasName("course") || node.hasName("unit"))
        setCurrentState("zone");
    else if (node.hasName("exercise"))
        setCurrentState("exercise");
}

// Returns nothing: it sets the information button's text to suit the course. Units, exercises and
// courses of a class outside the table leave the last text in place.
void TitleView::getCourseClass(const xml::Node& node)
{
    static const QHash<QString, QString> infoTexts{{"reading", "infoReadingText"},
                                                   {"listening", "infoListeningText"},
                                                   {"speaking", "infoSpeakingText"},
                                                   {"writing", "infoWritingText"}};
    if (const QString id = infoTexts.value(node.attribute("class")); node.hasName("course") && !id.isEmpty())
        base::assign(this, m_infoButtonText, copy(id), &TitleView::infoButtonTextChanged);
}

void TitleView::setFirstView(const QString& tab, ui::ViewClass view)
{
    // Replaces the view of a tab already in the map. onSkinAttached reads the map, so a call after
    // it does not reach the navigators of that skin.
    m_firstViews.insert(tab, view);
}

void TitleView::goBackToMenu()
{
    // A direct start has no menu to return to, so going back ends the session.
    if (isDirectStartEx)
        return emit logout();

    emit backToMenu();
    // This also stops a timer left from an earlier call, before a new one starts.
    setLogoutEnabled(false);
    device::Scheduler& scheduler = *device().scheduler;
    // `end` is worked out once, when the timer starts: at an uptime of 100 s it is 160 s. The
    // check runs each second, so the lock may last up to a second after the exercise is left.
    m_logoutTimer.startRepeating(scheduler, 1s,
                                 [this, &scheduler, end = scheduler.uptime() + LONGEST_LOGOUT_LOCK] {
                                     // Enabling logout stops this timer as well, so no further
                                     // check follows.
                                     if (currentState() != u"exercise" || scheduler.uptime() >= end)
                                         setLogoutEnabled(true);
                                 });
}

void TitleView::setLogoutEnabled(bool enabled)
{
    m_logoutTimer.stop();
    base::assign(this, m_logoutEnabled, enabled, &TitleView::logoutEnabledChanged);
}

void TitleView::onViewCreationComplete()
{
    // Japanese texts get a font family of their own, set on the stage's style sheet and so not on
    // this view alone.
    if (copyProvider()->getLanguageCode() == "JP")
        stage().styleSheet().setValue("fontFamily", "KOZGOPR6N");
}

void TitleView::onSkinAttached()
{
    // A skin of this view must hold "sectionNavigator", as the tabs and the state map are set on
    // it; "topInforButton" is optional.
    auto* sections = part<ui::TabbedViewNavigator>("sectionNavigator");
    for (ui::ViewNavigator* tab : sections->navigators()) {
        // Navigators that the map does not name keep what the skin gave them.
        if (const ViewClass first = m_firstViews.value(tab->objectName()))
            tab->setFirstView(first);
    }
    setNavStateMap(*sections, viewsByState());

    if (auto* info = part<InforButton>("topInforButton")) {
        const auto show = [this, info] { info->setRichTextFlow(m_infoButtonText); };
        // With the button as context, Qt drops the connection when the button is destroyed, so the
        // captured pointer is not used after that.
        connect(this, &TitleView::infoButtonTextChanged, info, show);
        // The text may have been set before this skin came, and no signal would then follow to
        // show it.
        show();
    }
}

void TitleView::onRemovedFromStage()
{
    LumioView::onRemovedFromStage();
    // The next learner begins at home, where a direct start also expects to be.
    part<ui::TabbedViewNavigator>("sectionNavigator")->setSelectedIndex(0);
}

} // namespace tolva
