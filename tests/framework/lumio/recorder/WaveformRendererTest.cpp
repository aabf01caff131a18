/*
 * Tests the waveform display and the level meter while moving the stage's time on by hand. The
 * fixture hands the display an empty shared buffer once; a test then refills that buffer, and the
 * display has to show the new contents without another setData(). Results are read from the bars,
 * the axis labels, the visible range and the range event.
 */
#include "framework/lumio/view/recorder/WaveformRenderer.h"
#include "framework/lumio/view/recorder/LevelMeter.h"
#include "tests/support/StageTest.h"

namespace {

// Values in a second of sound: 44100 frames of two values. The ends of the range and of a
// selection count values, while setShowSamples() counts frames, so 5 * 44100 shows five seconds.
constexpr int SECOND = 88200;

class Waveform : public support::StageTest {
protected:
    Waveform()
    {
        display.setSize({700, 100});
        display.sampleRate = 44100;
        display.setData(samples);
    }

    QString labels() const
    {
        QStringList texts;
        for (const auto& tick : display.ticks())
            texts.append(tick.label);
        return texts.join(' ');
    }
    void turnWheel(int delta)
    {
        QWheelEvent event({50, 50}, {50, 50}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&stage(), &event);
    }

    lumio::SampleBuffer samples = std::make_shared<QList<float>>();
    lumio::WaveformRenderer& display = show(new lumio::WaveformRenderer(device.time));
};

} // namespace

TEST_F(Waveform, DrawsNoBarsForAnEmptyOrTinyBufferAndOneAColumnOtherwise)
{
    // Each size is below the 700 columns, less than one value a column, and then no bar is drawn.
    for (const int size : {0, 2, 698}) {
        samples->fill(0.25F, size);
        display.update();
        stage().grabWindow();
        EXPECT_TRUE(display.bars().isEmpty()) << size;
    }

    samples->fill(0.25F, 60 * SECOND);
    EXPECT_EQ(display.bars().size(), 700);
    EXPECT_EQ(display.bars()[350], QRectF(350, 25, 1, 50));
    EXPECT_EQ(labels(), "0:00 0:12 0:24 0:36 0:48");
    const QFont font = lumio::WaveformRenderer::axisFont();
    EXPECT_EQ(font.families().mid(0, 2), QStringList({"Verdana", "Helvetica"}));
    EXPECT_GT(font.families().size(), 2) << "a system with neither face falls back on the application's";
    EXPECT_EQ(font.pixelSize(), 9);
}

TEST_F(Waveform, NeverDrawsTwoBarsInOneColumn)
{
    for (const auto& [width, values] :
         {std::pair(400, 1000), {400, 60 * SECOND + 1234}, {401, 5 * SECOND}, {703, 7 * SECOND + 10}}) {
        display.setWidth(width);
        samples->fill(0.25F, values);
        const QList<QRectF> bars = display.bars();
        EXPECT_LE(bars.size(), width) << width << " wide, " << values << " values";
        EXPECT_GT(bars.size(), width * 9 / 10) << width << " wide, " << values << " values";
        for (qsizetype i = 1; i < bars.size(); ++i)
            ASSERT_GT(bars[i].x(), bars[i - 1].x()) << width << " wide, bar " << i;
        EXPECT_LT(bars.last().x(), width);
    }
}

TEST_F(Waveform, FollowsARecordingUntilItIsDragged)
{
    display.setShowSamples(5 * 44100);
    display.setRecording(true);
    samples->fill(0.1F, 8 * SECOND);
    advance(250ms);
    EXPECT_EQ(labels(), "0:03 0:04 0:05 0:06 0:07");

    drag({0, 50}, {699, 50});
    samples->fill(0.1F, 20 * SECOND);
    advance(250ms);
    // The drag moves the view back by 699 / 140 = 4.99 seconds, so it starts at -1.99. The twelve
    // seconds recorded since do not pull it forward, the label at -1 carries no sign, and the
    // recording begins at x = 279.
    EXPECT_EQ(labels(), "0:01 0:00 0:01 0:02 0:03");
    EXPECT_GT(display.bars().first().x(), 270) << "nothing is drawn before the start";
}

TEST_F(Waveform, ZoomsWithinLimitsAndSelectsInEitherDirection)
{
    samples->fill(0.1F, SECOND);
    for (int turn = 0; turn < 30; ++turn)
        turnWheel(120);
    EXPECT_NEAR(display.rightSample() - display.leftSample(), 5000, 1000);
    for (int turn = 0; turn < 30; ++turn)
        turnWheel(-120);
    EXPECT_EQ(display.leftSample(), 0);
    EXPECT_EQ(display.rightSample(), SECOND);

    lumio::WaveformRangeEvent selected;
    QObject::connect(&display, &lumio::WaveformRenderer::select,
                     [&](const auto& event) { selected = event; });
    display.dragMode = lumio::WaveformRenderer::DragMode::Select;
    drag({350, 50}, {175, 50});
    EXPECT_EQ(selected.type, lumio::WaveformRangeEvent::SELECT);
    // The drag runs from right to left, yet left is the lower end: 175 / 700 of 88200 is 22050.
    EXPECT_EQ(selected.left, SECOND / 4);
    EXPECT_EQ(selected.right, SECOND / 2);
}

TEST_F(Waveform, TheClipLampStaysLitForASecondAfterTheLastClip)
{
    auto& meter = show(new lumio::LevelMeter);
    const auto lamp = [&] { return meter.property("lampOpacity").toReal(); };
    meter.setLevel(1);
    EXPECT_EQ(lamp(), 0);
    meter.setLevel(1.2);
    advance(1300ms);
    meter.setLevel(1.2);
    advance(950ms);
    // This is 950 ms after the second clip but 2250 ms after the first, so a later clip has to
    // start the second afresh.
    EXPECT_EQ(lamp(), 1);
    advance(700ms);
    EXPECT_EQ(lamp(), 0);

    meter.setLevel(0.8);
    meter.setLevel(0);
    // No time passes between the two levels, so the fill still stands at the higher one.
    EXPECT_EQ(meter.property("fill"), 0.8);
}
