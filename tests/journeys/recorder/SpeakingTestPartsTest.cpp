/*
 * Puts two views of the speaking test on a bare test stage, with no application around them. The
 * first fixture writes a skin to a temporary folder and adds a style rule that leads to it, so the
 * view under test finds a skin with no parts in it and is then taken from start to back. The
 * second test sets one waveform control to five states in turn and compares the names of its
 * visible parts with a fixed list.
 */
#include "app/tolva/view/zone/speakingtest/SpeakingTestView.h"
#include "framework/lumio/view/recorder/WaveformView.h"
#include "platform/ui/SkinStyleSheet.h"
#include "platform/ui/Stage.h"
#include "tests/support/StageTest.h"

#include <QQmlComponent>
#include <QTemporaryDir>

namespace {

/// A speaking test whose skin has none of the parts: no timer, no recorder, no labels.
class BareSpeakingTest : public support::StageTest {
protected:
    BareSpeakingTest()
    {
        // The rule names the skin by its file URL, so the file is written and closed before the
        // rule is created.
        QFile skin(folder.filePath("BareSkin.qml"));
        skin.open(QIODevice::WriteOnly);
        skin.write("import QtQuick\nItem { property QtObject host }\n");
        skin.close();

        QQmlComponent component(&stage().engine());
        component.setData("import Bandwise.Platform\nSkinRule { view: 'tolva::SpeakingTestView'; styleName: "
                          "'bare'; skin: '" +
                              QUrl::fromLocalFile(skin.fileName()).toEncoded() + "' }",
                          QUrl("qrc:/BareRule.qml"));
        rule.reset(qobject_cast<ui::SkinRule*>(component.create()));
        auto rules = stage().styleSheet().ruleList();
        rules.append(&rules, rule.get());
    }

    // The folder deletes the skin file when it is destroyed, so it has to live as long as the test
    // does.
    QTemporaryDir folder;
    std::unique_ptr<ui::SkinRule> rule;
};

} // namespace

TEST_F(BareSpeakingTest, RunsAndEndsATestWithoutATimer)
{
    auto* view = new tolva::SpeakingTestView;
    view->setStyleName("bare");
    show(view);
    ASSERT_NE(view->skin(), nullptr);
    view->setTestXMLListCollection({xml::Node::element("exercise"), xml::Node::element("exercise")});
    // Pages count from zero: page 1 is the second exercise, which is why element [1] is expected
    // below.
    view->setProperty("selectedPageNumber", 1);
    int selections = 0;
    QObject::connect(view, &tolva::SpeakingTestView::exerciseSelect, [&] { ++selections; });

    view->start(1);
    advance(device::Scheduler::FRAME);
    EXPECT_EQ(view->phase(), tolva::SpeakingTestView::Phase::Planning);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(view->testXML(), view->testXMLListCollection()[1]) << "the test runs the card on show";

    view->back();
    EXPECT_EQ(view->phase(), tolva::SpeakingTestView::Phase::Choosing);
    EXPECT_EQ(view->currentState(), "normalState");
}

namespace {

class SpeakingTestWaveform : public support::StageTest {};

} // namespace

TEST_F(SpeakingTestWaveform, OffersInEachLookOnlyItsOwnControls)
{
    auto* control = new lumio::WaveformView;
    control->setStyleName("speakingTest");
    show(control);
    const auto shown = [this] {
        QStringList names;
        // The visible names are joined in the order of this list, so the expected strings below
        // have to keep the same order.
        for (const QString name : {"recordButton", "recordingHintButton", "playButton", "stopButton",
                                   "scrubBar", "saveButton", "newButton", "levelMeter"}) {
            if (sees(name))
                names.append(name);
        }
        return names.join(' ');
    };
    for (const auto& [state, names] :
         {std::pair("normal", "stopButton newButton"),
          {"disabled", "stopButton newButton"},
          {"record_full", "recordButton recordingHintButton newButton levelMeter"},
          {"record_minimized", "recordButton recordingHintButton newButton levelMeter"},
          {"playback_full", "playButton stopButton scrubBar saveButton newButton"}}) {
        control->setCurrentState(state);
        EXPECT_EQ(shown(), names) << state;
    }
}
