/*
 * Checks the way of taps, drags and keys through the stage: to the focus, the target, the
 * observers and the pop-ups that may lie over them. The Input tests run once with a mouse and once
 * with a finger, and most of them read the order of events from one string. The Components tests
 * check that copy reaches nested components and that tweens share a target's properties.
 */
#include "platform/ui/CopySource.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TitleWindow.h"
#include "platform/ui/Tweens.h"
#include "tests/support/StageTest.h"

using Pointer = support::Driver::Pointer;

class Input : public support::StageTest, public testing::WithParamInterface<Pointer> {
protected:
    Input() { pointer = GetParam(); }

    // The handlers in the form and the observers in the tests append to the same story, so the
    // order of its words is the order in which they ran.
    QQuickItem& form = showQml(R"(Column {
        id: form
        property string story
        InputField { objectName: "field"; onEditingFinished: form.story += "submit " }
        PrimaryButton { objectName: "button"; text: "<b>Go</b>"; onClicked: form.story += "click " }
    })");
    QString story() const { return form.property("story").toString(); }
};

TEST_P(Input, ATapTakesTheFocusFirstAndIsObservedLast)
{
    fill("field", "Hé 1");
    EXPECT_EQ(textOf("field"), "Hé 1");
    QObject::connect(&stage(), &ui::Stage::tapped, [this] { form.setProperty("story", story() + "seen "); });

    // The button's tap first takes the focus from the field (submit), then clicks, then is seen.
    // The field's tap is just seen. The tap on the empty place takes the focus away again (submit,
    // seen), and the drag adds nothing, as it is no tap.
    tap("button");
    tap("field");
    tapAt({900, 700});
    drag({900, 700}, {600, 700});
    EXPECT_EQ(story(), "submit click seen seen submit seen ");
}

TEST_P(Input, AKeyReachesItsTargetBeforeItsObservers)
{
    QObject::connect(&stage(), &ui::Stage::keyPressed, [this](int key) {
        form.setProperty("story", story() + (key == Qt::Key_Return ? "return " : "key "));
    });
    tap("field");
    type("a");
    key(Qt::Key_Return);
    EXPECT_EQ(textOf("field"), "a");
    EXPECT_EQ(story(), "key submit return ");
}

TEST_P(Input, AModalWindowKeepsTapsAndKeysFromWhatItCovers)
{
    auto* window = new ui::TitleWindow;
    window->setTitle("Feedback");
    window->setClamped(true);
    stage().popUps().show(window, ui::PopUpManager::Modality::Modal);
    flush();
    screenshot("platform-window");
    EXPECT_EQ(window->position(), QPointF(332, 299));

    tap("button");
    // Tab is pressed more than once because the focus could leave the window at any step; an x in
    // the covered field would show that it had.
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        type("x");
    }
    EXPECT_EQ(textOf("field"), "");
    EXPECT_FALSE(story().contains("click"));

    // The drag aims beyond the stage's lower left corner. A clamped window stops with its left
    // side at 0 and its bottom at 768.
    drag(centreOf(item("moveArea")), {5, 760});
    EXPECT_EQ(window->position(), QPointF(0, 768 - window->height()));

    tap("closeButton");
    tap("button");
    EXPECT_TRUE(story().contains("click"));
}

TEST_P(Input, PopUpsStackAndOnlyTheTopmostModalOneTakesTaps)
{
    auto* lower = new ui::TitleWindow;
    auto* upper = new ui::TitleWindow;
    int closings = 0;
    QObject::connect(upper, &ui::TitleWindow::closed, [&] { ++closings; });
    stage().popUps().show(lower, ui::PopUpManager::Modality::Modal);
    stage().popUps().show(upper, ui::PopUpManager::Modality::Modal);
    upper->setPosition({0, 0});
    flush();
    EXPECT_EQ(stage().popUps().titleWindows(), (QList<ui::TitleWindow*>{lower, upper}));
    // These turn null when the windows are deleted, so the tests below can ask whether a window
    // still exists without touching it.
    const QPointer<QObject> lowerAlive = lower;
    const QPointer<QObject> upperAlive = upper;
    const auto closeButtons = findAll("closeButton");
    ASSERT_EQ(closeButtons.size(), 2);

    tap(*closeButtons[0]);
    EXPECT_TRUE(lowerAlive) << "the upper window's cover lies over the lower window";
    upper->close();
    // A second close before the deletion must be harmless: closed is counted once for both calls.
    upper->close();
    EXPECT_TRUE(upperAlive) << "deletion waits until the caller has returned";
    flush();
    EXPECT_FALSE(upperAlive);
    EXPECT_EQ(closings, 1);

    tap(*closeButtons[0]);
    EXPECT_FALSE(lowerAlive);
    EXPECT_FALSE(stage().popUps().hasPopUps());
}

INSTANTIATE_TEST_SUITE_P(, Input, testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto& info) { return info.param == Pointer::Mouse ? "Mouse" : "Touch"; });

using Components = support::StageTest;

TEST_F(Components, BindingsFollowTheCopyOfAnEnclosingComponent)
{
    // Gives the id in capitals followed by the value n, or by nothing when there is no n: "hello"
    // with n = 2 becomes HELLO2, and "one,two" becomes ONE,TWO, which copyList() parts at the
    // comma.
    struct Shouting : ui::CopySource {
        QString getCopyForId(const QString& id, const QVariantMap& values) const override
        {
            return id.toUpper() + values["n"].toString();
        }
        bool hasCopyForId(const QString&) const override { return true; }
        QString getLanguageCode() const override { return "EN"; }
        bool isCopyLoaded() const override { return true; }
    };
    // Static, so that it outlives the components that are given its address.
    static Shouting source;

    auto& outer = static_cast<ui::SkinnableComponent&>(showQml(R"(SkinnableComponent { SkinnableComponent {
        id: inner
        TextLabel { objectName: "label"; text: inner.copy("hello", {n: 2}) }
        TextLabel { objectName: "list"; text: inner.copyList("one,two").join("|") }
    }})"));
    EXPECT_EQ(textOf("label"), "");
    // The source is set on the outer component while the labels ask the inner one, so the bindings
    // must be told of a change further out.
    outer.setCopySource(&source);
    EXPECT_EQ(textOf("label"), "HELLO2");
    EXPECT_EQ(textOf("list"), "ONE|TWO");
}

TEST_F(Components, TweensFollowPathsReplaceEachOtherAndPause)
{
    QQuickItem& target = show(new QQuickItem);
    ui::Tweens& tweens = stage().tweens();
    int completions = 0;
    // The y path starts and ends at 0 with one control point at 80. Halfway a quadratic curve is
    // at 2 × 0.5 × 0.5 × 80 = 40, while x, without a control point, is at 50.
    tweens.addTween(
        target, {{"x", 100}, {"y", 0}},
        {.time = 1s, .transition = "linear", .bezier = {{{"y", 80}}}, .onComplete = [&] { ++completions; }});

    advance(500ms);
    EXPECT_NEAR(target.x(), 50, 2);
    EXPECT_NEAR(target.y(), 40, 1);

    tweens.pauseAllTweens();
    advance(1s);
    EXPECT_NEAR(target.x(), 50, 2);

    tweens.resumeAllTweens();
    // The new tween takes x from the first one, which has half a second left. The first still
    // finishes y and reports its completion, hence x at -10, y at 0 and one completion.
    tweens.addTween(target, {{"x", -10}}, {.time = 100ms});
    advance(1s);
    EXPECT_EQ(target.position(), QPointF(-10, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.isTweening(target));
}
