/*
 * Checks that Drawn.shown turns true after a frame containing the item has been drawn, and that
 * BusySpinner waits for the same moment before it turns. The tests change opacity, visibility or
 * parent, let the stage draw with flush(), and compare the value seen during the frame with the
 * value after it.
 */
#include "tests/support/StageTest.h"

namespace {

class Drawn : public support::StageTest {
protected:
    /// Whether `box` counted as shown while each frame from now on was drawn.
    QList<bool>& shownInFrames(const QQuickItem& box)
    {
        // The direct connection runs the lambda inside the signal, so it reads the property while
        // the frame is being prepared. A queued one could run after the frame, when the value may
        // have changed already.
        QObject::connect(
            &stage(), &QQuickWindow::beforeRendering, &stage(),
            [this, &box] { m_frames << box.property("shown").toBool(); }, Qt::DirectConnection);
        return m_frames;
    }

    /// Found among hidden items too.
    QQuickItem& named(const char* name) const
    {
        auto* found = stage().contentItem()->findChild<QQuickItem*>(name);
        if (!found)
            throw base::Error(QString("No item ") + name);
        return *found;
    }
    bool isShown(const char* name) const { return named(name).property("shown").toBool(); }

private:
    QList<bool> m_frames;
};

QObject* animationOf(const QQuickItem& item)
{
    // The animation is recognised by having both a running and a duration property, so the spinner
    // needs no object name for it. The first such child is returned.
    for (QObject* child : item.children()) {
        if (child->property("running").isValid() && child->property("duration").isValid())
            return child;
    }
    throw base::Error("No animation");
}

} // namespace

TEST_F(Drawn, IsShownOnlyOnceAFrameThatShowsTheItemHasBeenDrawn)
{
    QQuickItem& root = showQml(R"(Item {
        Item {
            objectName: "faded"
            opacity: 0
            Rectangle { objectName: "inFaded"; width: 10; height: 10; property bool shown: Drawn.shown }
        }
        Item {
            objectName: "hidden"
            visible: false
            Rectangle { objectName: "inHidden"; width: 10; height: 10; property bool shown: Drawn.shown }
        }
    })");
    EXPECT_FALSE(isShown("inFaded")) << "an item under no opacity is left out of the frame";
    EXPECT_FALSE(isShown("inHidden"));

    QQuickItem& box = named("inFaded");
    // This refers to the fixture's own list, so it also shows the frames recorded by the flush()
    // below.
    const QList<bool>& frames = shownInFrames(box);
    named("faded").setOpacity(0.5);
    flush();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_FALSE(frames.first()) << "not yet while the frame that first shows it is drawn";
    EXPECT_TRUE(isShown("inFaded"));

    named("hidden").setVisible(true);
    EXPECT_FALSE(isShown("inHidden"));
    flush();
    EXPECT_TRUE(isShown("inHidden"));

    // Each time it is shown again, it waits for a frame again.
    box.setVisible(false);
    EXPECT_FALSE(isShown("inFaded"));
    box.setVisible(true);
    EXPECT_FALSE(isShown("inFaded"));
    flush();
    EXPECT_TRUE(isShown("inFaded"));

    // This clears the visual parent alone. The QObject parent still owns the box, so the reference
    // stays valid while the box is off the stage.
    box.setParentItem(nullptr);
    EXPECT_FALSE(box.property("shown").toBool()) << "off the stage, nothing is drawn";
    box.setParentItem(&root);
    flush();
    EXPECT_TRUE(box.property("shown").toBool());
}

TEST_F(Drawn, ASpinnerTurnsFromTheFrameAfterTheOneThatFirstShowsIt)
{
    showQml(R"(Item {
        BusySpinner { objectName: "spinner"; visible: false; width: 36; height: 36 }
    })");
    QQuickItem& spinner = named("spinner");
    QList<bool> turningInFrames;
    QObject::connect(
        &stage(), &QQuickWindow::beforeRendering, &stage(),
        [&] { turningInFrames << animationOf(spinner)->property("running").toBool(); }, Qt::DirectConnection);

    spinner.setVisible(true);
    flush();
    ASSERT_FALSE(turningInFrames.isEmpty());
    EXPECT_FALSE(turningInFrames.first());
    advance(300ms);
    EXPECT_TRUE(animationOf(spinner)->property("running").toBool());
    EXPECT_NE(spinner.rotation(), 0);

    // No flush() follows: the animation has to stop with the change of visibility itself, without
    // waiting for a frame.
    spinner.setVisible(false);
    EXPECT_FALSE(animationOf(spinner)->property("running").toBool()) << "a hidden spinner draws no frames";
}
