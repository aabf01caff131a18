/*
 * Checks how the countdown splits the time to its target into four texts, and when it refreshes
 * them. The tests set the target relative to the stage's own clock, which moves when a test
 * advances it, so the expected seconds are exact.
 */
#include "app/tolva/view/account/CountdownDisplay.h"
#include "tests/support/StageTest.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;

class Countdown : public support::StageTest {
protected:
    QStringList fields() const
    {
        return {display.property("daysText").toString(), display.property("hoursText").toString(),
                display.property("minutesText").toString(), display.property("secondsText").toString()};
    }

    CountdownDisplay& display = show(new CountdownDisplay);
};

TEST_F(Countdown, ShowsWholeDaysHoursMinutesAndSecondsLeft)
{
    const QDateTime now = device.time.now();
    // Parts of a second are dropped: 26 h 3 min 4.9 s reads 01, 02, 03, 04. Days may take more
    // than two digits. A target just 1 ms in the past already gives dashes, while one reached
    // exactly gives zeros.
    const std::pair<qint64, QStringList> cases[] = {
        {0, {"00", "00", "00", "00"}},
        {59'999, {"00", "00", "00", "59"}},
        {((26 * 60 + 3) * 60 + 4) * 1000 + 900, {"01", "02", "03", "04"}},
        {36 * 3'600'000, {"01", "12", "00", "00"}},
        {7 * 86'400'000LL, {"07", "00", "00", "00"}},
        {400 * 86'400'000LL, {"400", "00", "00", "00"}},
        {-1, {"--", "--", "--", "--"}},
        {-20 * 86'400'000LL * 365, {"--", "--", "--", "--"}},
    };
    for (const auto& [remaining, expected] : cases) {
        display.setProperty("targetDate", device.time.now().addMSecs(remaining));
        EXPECT_EQ(fields(), expected) << remaining;
    }
    display.setProperty("targetDate", QDateTime());
    EXPECT_EQ(fields(), QStringList({"--", "--", "--", "--"}));
    EXPECT_EQ(device.time.now(), now);
}

TEST_F(Countdown, KeepsCountingWhileShownAndTurnsToDashesOnceTheTargetPasses)
{
    display.setProperty("targetDate", device.time.now().addSecs(2));
    // Less than two whole seconds remain after one refresh, so 01 shows.
    advance(CountdownDisplay::REFRESH_PERIOD);
    EXPECT_EQ(fields().last(), "01");
    advance(1s);
    EXPECT_EQ(fields().last(), "00");
    advance(1s);
    EXPECT_EQ(fields(), QStringList({"--", "--", "--", "--"}));

    // Off the stage, neither the new target nor the passing second refreshes the texts. The old
    // dashes stand where 90 s would show 00 days.
    display.setParentItem(nullptr);
    flush();
    display.setProperty("targetDate", device.time.now().addSecs(90));
    advance(1s);
    EXPECT_EQ(fields().first(), "--");
}

} // namespace
} // namespace tolva
