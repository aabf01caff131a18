/*
 * Checks when views join and leave the stage, and what depends on it: mediation, skins, commits,
 * bubbling events, slides and the giving back of memory. Test views write each step of their lives
 * into one shared story, to which the fixture adds the stage's viewAdded and viewRemoved signals.
 * A test acts, then compares told() with the steps expected since the last call. The slides are
 * also tested on plain items, in several modes and directions.
 */
#include "framework/transitions/PatchedSlideViewTransition.h"
#include "platform/base/ExactClass.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/TitleWindow.h"
#include "tests/support/StageTest.h"

using testing::ElementsAre;
using Slide = transitions::PatchedSlideViewTransition;

namespace throwaway {

// Shared by the views because navigators make them from their class, which leaves a test no chance
// to hand each one a list.
QStringList story;

// A view that tells its steps under the name of its concrete class. metaObject() is virtual, so a
// derived class needs its own Q_OBJECT to be told apart from the others.
class Talkative : public ui::View {
    Q_OBJECT

public:
    Talkative()
    {
        connect(this, &Talkative::creationComplete, this, [this] { tell("complete"); });
    }
    void tell(const QString& what) const { story << what + ' ' + base::shortClassName(*metaObject()); }

protected:
    void onSkinAttached() override { tell("skin"); }
    void commitProperties() override { tell("commit"); }
    void onRemovedFromStage() override { tell("hook"); }
};

class A : public Talkative {
    Q_OBJECT
};

class B : public Talkative {
    Q_OBJECT

public:
    // B is the view that hides the tab bar, which the slide tests rely on.
    B() { tabBarVisible = false; }
};

class C : public Talkative {
    Q_OBJECT
};

} // namespace throwaway

using namespace throwaway;

class StageMembership : public support::StageTest {
protected:
    StageMembership()
    {
        story.clear();
        // Makes one handler for each word. The cast passes over components that keep no story,
        // such as a navigator or a window.
        const auto report = [](const QString& what) {
            return [what](ui::SkinnableComponent* component) {
                if (const auto* view = qobject_cast<Talkative*>(component))
                    view->tell(what);
            };
        };
        QObject::connect(&stage(), &ui::Stage::viewAdded, report("mediate"));
        QObject::connect(&stage(), &ui::Stage::viewRemoved, report("unmediate"));
    }

    void showTabs()
    {
        tabs = qobject_cast<ui::TabbedViewNavigator*>(&showQml(R"(TabbedViewNavigator {
            width: 1024; height: 768
            ViewNavigator { objectName: "first"; label: "First"; icon: "home"
                            actionContent: SecondaryButton { text: "Log out"; iconName: "exit_to_app" } }
            ViewNavigator { objectName: "second"; label: "第二"; icon: "person" }
        })"));
        first = tabs->navigators()[0];
        first->defaultPushTransition = std::make_shared<Slide>();
        // A pop travels to the right, against the push, whose default direction is left.
        first->defaultPopTransition = std::make_shared<Slide>(Slide::Direction::Right);
        first->setFirstView(ui::ViewClass::of<A>(), 7);
        tabs->navigators()[1]->setFirstView(ui::ViewClass::of<C>());
    }

    // Lets the pending work run, then takes the story and leaves it empty, so each expectation
    // covers just what happened since the call before.
    QString told()
    {
        flush();
        return std::exchange(story, {}).join(", ");
    }

    ui::TabbedViewNavigator* tabs = nullptr;
    ui::ViewNavigator* first = nullptr;
};

TEST_F(StageMembership, FollowsPushPopTabChangeAndPopUp)
{
    showTabs();
    EXPECT_EQ(told(), "mediate A, skin A, commit A, complete A");
    screenshot("platform-tabs");

    first->pushView(ui::ViewClass::of<B>());
    // A has left the stage for its listeners as soon as the push begins, although it is still
    // sliding out of sight.
    EXPECT_EQ(told(), "unmediate A, hook A, mediate B, skin B, commit B, complete B");

    first->popView();
    EXPECT_EQ(told(), "") << "a pop waits for the running slide";
    settle();
    // The skin and complete steps come again because the pop makes a new A. The navigator has kept
    // the data 7 for it.
    EXPECT_EQ(told(), "unmediate B, hook B, mediate A, skin A, commit A, complete A");
    EXPECT_EQ(std::any_cast<int>(first->activeView()->navigationData()), 7);

    tap("secondTab");
    EXPECT_EQ(told(), "unmediate A, hook A, mediate C, skin C, commit C, complete C");

    auto* window = new ui::TitleWindow;
    window->setContent(new B);
    stage().popUps().show(window);
    EXPECT_EQ(told(), "mediate B, skin B, commit B, complete B");
    tap("closeButton");
    EXPECT_EQ(told(), "unmediate B, hook B");
}

TEST_F(StageMembership, IsNotVisibilityAndReachesParentsFirst)
{
    auto* outer = new A;
    auto* inner = new C;
    // The plain item between the two views shows that membership passes through items that are no
    // components.
    ui::fillWith(*new QQuickItem(outer), inner);
    outer->setVisible(false);
    show(outer);
    // Both views are mediated and skinned before either commits, so a commit can count on the
    // views inside being there. Within each round the outer one comes first.
    EXPECT_EQ(told(), "mediate A, skin A, mediate C, skin C, commit A, complete A, commit C, complete C");

    // Two invalidations in one turn end in a single commit.
    inner->invalidateProperties();
    inner->invalidateProperties();
    EXPECT_EQ(told(), "commit C");

    QQuickItem* page = outer->parentItem();
    outer->setParentItem(nullptr);
    EXPECT_EQ(told(), "unmediate A, hook A, unmediate C, hook C");
    // Coming back brings mediation and a commit, but no skin or complete step: those belong to the
    // first arrival, and the view has kept its skin.
    outer->setParentItem(page);
    EXPECT_EQ(told(), "mediate A, mediate C, commit A, commit C");
    outer->deleteLater();
    // The steps carry the class names A and C, so they are told while the views are still whole:
    // in a base class's destructor, virtual calls no longer reach the derived class.
    EXPECT_EQ(told(), "unmediate A, hook A, unmediate C, hook C");
}

TEST_F(StageMembership, EventsBubbleOutwardsAlongThePathTheyStartedOn)
{
    struct Knock {
        int strength;
    };
    auto* outer = new A;
    auto* inner = new C;
    auto* origin = new QQuickItem;
    ui::fillWith(*new QQuickItem(outer), inner);
    ui::fillWith(*inner, origin);
    show(outer);

    QStringList heard;
    const auto hear = [&](const QString& who) {
        return [&heard, who](const Knock& knock) { heard << who + ' ' + QString::number(knock.strength); };
    };
    auto listener = std::make_unique<QObject>();
    outer->listen<Knock>(listener.get(), hear("gone"));
    // A listener ends with the object that it was registered for, so "gone" is never heard.
    listener.reset();
    outer->listen<int>(outer, [&](int) { heard << "other type"; });
    outer->listen<Knock>(outer, hear("outer"));
    // The inner handler takes its own view out of the tree in the middle of the dispatch. The
    // outer view must hear the event all the same, since the path is settled when the event
    // starts.
    inner->listen<Knock>(inner, [&](const Knock& knock) {
        hear("inner")(knock);
        inner->setParentItem(nullptr);
        inner->deleteLater();
    });

    ui::SkinnableComponent::dispatch(*origin, Knock{3});
    EXPECT_THAT(heard, ElementsAre("inner 3", "outer 3"));
    flush();
    ui::SkinnableComponent::dispatch(*outer, Knock{4});
    EXPECT_THAT(heard, ElementsAre("inner 3", "outer 3", "outer 4"));
}

TEST_F(StageMembership, ASlideMovesBothViewsAndTheHiddenBarThenPutsThemBack)
{
    showTabs();
    flush();
    const QPointer<ui::View> leaving = first->activeView();
    QQuickItem& tabBar = item("tabBar");
    first->pushView(ui::ViewClass::of<B>());

    advance(150ms);
    const ui::View& arriving = *first->activeView();
    // Wide bounds, since the exact place depends on the easing; the checks below compare positions
    // with each other instead.
    EXPECT_THAT(leaving->x(), testing::AllOf(testing::Lt(-100), testing::Gt(-900)));
    EXPECT_EQ(arriving.x(), leaving->x() + 1024);
    // B has no tab bar, so the bar leaves together with A instead of vanishing at the start.
    EXPECT_EQ(tabBar.x(), leaving->x());
    EXPECT_TRUE(arriving.parentItem()->clip());

    advance(200ms);
    EXPECT_FALSE(leaving);
    // The action bar takes 64 at the top and no tab bar takes any at the bottom: 768 - 64 = 704.
    EXPECT_EQ(QRectF(arriving.position(), arriving.size()), QRectF(0, 64, 1024, 704));
    EXPECT_FALSE(tabBar.isVisible());
    // The bar is hidden but back at 0, so it stands in its place when a later view shows it again.
    EXPECT_EQ(tabBar.x(), 0);
    EXPECT_FALSE(arriving.parentItem()->clip());
}

// One slide and the ways its views should move, as unit vectors in item coordinates, where y grows
// downwards: {0, -1} is up.
struct SlideCase {
    const char* name;
    Slide::Direction direction;
    Slide::Mode mode;
    /// Which way the leaving view travels, and from which side the arriving one comes; none for one that
    /// stays.
    QPointF leavingWay;
    QPointF arrivingFrom;
};

class Slides : public support::StageTest, public testing::WithParamInterface<SlideCase> {};

TEST_P(Slides, MoveOnlyTheirOwnViewsAlongTheirAxisAndPutEverythingBack)
{
    const SlideCase& slide = GetParam();
    QQuickItem& container = show(new QQuickItem);
    container.setSize({1024, 704});
    const auto view = [&] {
        auto* item = new QQuickItem(&container);
        item->setSize(container.size());
        return QPointer<QQuickItem>(item);
    };
    const QPointer<QQuickItem> leaving = view();
    const QPointer<QQuickItem> arriving = view();
    const QPointF full(1024, 704);

    Slide transition(slide.direction, slide.mode);
    bool done = false;
    transition.play({&container, {leaving}, {arriving}}, [&] { done = true; });
    advance(150ms);

    // Halfway, a moving view is part of the way along its own axis, and a still one is in its place.
    const auto checkHalfway = [&](const QQuickItem& item, QPointF way) {
        const QPointF moved = item.position();
        SCOPED_TRACE(testing::Message() << "at " << moved.x() << ", " << moved.y());
        if (way.isNull()) {
            EXPECT_EQ(moved, QPointF());
            return;
        }
        // For PushUp the way is {0, -1}. A view at (0, -300) gives 300, which lies between 0 and
        // the height of 704. The swapped vector {-1, 0} then gives 0, as nothing has moved
        // sideways.
        EXPECT_GT(QPointF::dotProduct(way, moved), 0);
        EXPECT_LT(QPointF::dotProduct(way, moved), std::abs(QPointF::dotProduct(way, full)));
        EXPECT_EQ(QPointF::dotProduct(QPointF(way.y(), way.x()), moved), 0);
    };
    checkHalfway(*leaving, slide.leavingWay);
    checkHalfway(*arriving, slide.arrivingFrom);
    if (slide.mode == Slide::Mode::Push) {
        // For PushLeft the gap is (1024, 0): the arriving view stays one full width to the right
        // of the leaving one, so no space opens between them.
        const QPointF gap(slide.arrivingFrom.x() * full.x(), slide.arrivingFrom.y() * full.y());
        EXPECT_EQ(arriving->position(), leaving->position() + gap);
    }
    // Later children are drawn over earlier ones. Uncover alone needs the arriving view below, to
    // be laid bare by the one that leaves.
    EXPECT_EQ(container.childItems().indexOf(arriving) < container.childItems().indexOf(leaving),
              slide.mode == Slide::Mode::Uncover);
    EXPECT_TRUE(container.clip());

    advance(200ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(leaving->position(), QPointF());
    EXPECT_EQ(arriving->position(), QPointF());
    EXPECT_FALSE(container.clip());
}

INSTANTIATE_TEST_SUITE_P(
    EveryModeAndDirection, Slides,
    testing::Values(SlideCase{"PushLeft", Slide::Direction::Left, Slide::Mode::Push, {-1, 0}, {1, 0}},
                    SlideCase{"PushRight", Slide::Direction::Right, Slide::Mode::Push, {1, 0}, {-1, 0}},
                    SlideCase{"PushUp", Slide::Direction::Up, Slide::Mode::Push, {0, -1}, {0, 1}},
                    SlideCase{"PushDown", Slide::Direction::Down, Slide::Mode::Push, {0, 1}, {0, -1}},
                    SlideCase{"CoverLeft", Slide::Direction::Left, Slide::Mode::Cover, {}, {1, 0}},
                    SlideCase{"CoverDown", Slide::Direction::Down, Slide::Mode::Cover, {}, {0, -1}},
                    SlideCase{"UncoverLeft", Slide::Direction::Left, Slide::Mode::Uncover, {-1, 0}, {}},
                    SlideCase{"UncoverUp", Slide::Direction::Up, Slide::Mode::Uncover, {0, -1}, {}}),
    [](const testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

TEST_F(StageMembership, ATurnOfTheTabletDuringASlideLeavesTheTabBarAtTheNewBottom)
{
    showTabs();
    flush();
    first->pushView(ui::ViewClass::of<B>());
    advance(150ms);
    // The size changes while the bar is moved aside. The end of the slide must not put back the
    // place that it had when the tabs were 768 high.
    tabs->setSize({1280, 800});
    settle();
    // Going back to A brings the bar into sight again, so that both its place and the height left
    // for the view can be checked.
    first->popView();
    settle();
    const QQuickItem& tabBar = item("tabBar");
    EXPECT_EQ(tabBar.position(), QPointF(0, 800 - tabBar.height()));
    EXPECT_EQ(first->activeView()->height(), 800 - 64 - tabBar.height());
}

TEST_F(StageMembership, AHandlerMayDestroyItsOwnView)
{
    QQuickItem& button = showQml("PrimaryButton { objectName: 'go'; text: 'Go' }");
    auto* window = new ui::TitleWindow("errorTitleWindow");
    window->setContent(&button);
    // The click closes the window that holds the button, so the button's own handler is still
    // running when its window goes.
    QObject::connect(&button, SIGNAL(clicked()), window, SLOT(close()));
    int closings = 0;
    // Closing again and sending a CloseEvent from within the closed signal must not start a second
    // closing. Both objects can still be used here because the deletion waits.
    QObject::connect(window, &ui::TitleWindow::closed, [&] {
        ++closings;
        window->close();
        ui::SkinnableComponent::dispatch(button, ui::CloseEvent{});
    });
    stage().popUps().show(window, ui::PopUpManager::Modality::Modal);
    const QPointer<QObject> alive = window;

    tap("go");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(stage().popUps().hasPopUps());
}

#include "StageMembershipTest.moc"

TEST_F(StageMembership, GivesFreedMemoryBackOnceNoViewHasArrivedForASecond)
{
    const auto given = [] { return support::wasLogged("Gave the memory freed since the last view arrived"); };
    showTabs();
    // The second view arrives at 900 ms and starts the second anew. At 1800 ms it has been there
    // for 900, so nothing is given back yet, though the first view came well over a second ago;
    // another 100 ms complete the wait.
    advance(device::Milliseconds(900));
    tap("secondTab");
    advance(device::Milliseconds(900));
    EXPECT_FALSE(given()) << "each arrival puts it off";
    advance(device::Milliseconds(100));
    EXPECT_TRUE(given());
}
