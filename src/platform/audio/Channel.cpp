#include "platform/audio/Channel.h"

#include <algorithm>

namespace audio {

using namespace std::chrono_literals;

struct Channel::Run {
    std::unique_ptr<Output> output;
    Feed feed;
    device::Task completed;
    device::Milliseconds lastPump{};
    /// The time for which there has been something to hear, the closing silence included.
    device::Milliseconds elapsed{};
    qint64 framesFed = 0;
    qint64 framesWritten = 0;
    bool isExhausted = false;
    QObject pumpOwner;
};

void Channel::start(Feed feed, device::Task completed)
{
    stop();
    m_run = std::make_shared<Run>();
    m_run->output = m_speaker.open();
    m_run->feed = std::move(feed);
    m_run->completed = std::move(completed);
    m_position = {};
    schedulePump(0ms);
}

void Channel::schedulePump(device::Milliseconds delay)
{
    m_scheduler.after(delay, &m_run->pumpOwner, [this] { pump(); });
}

void Channel::pump()
{
    const std::shared_ptr<Run> run = m_run;
    const auto now = m_scheduler.uptime();
    run->elapsed = std::min(run->elapsed + now - run->lastPump, durationOf(run->framesWritten));
    run->lastPump = now;
    m_position = std::min(run->elapsed, durationOf(run->framesFed));

    if (run->isExhausted && run->elapsed >= durationOf(run->framesFed) + run->output->latency()) {
        stop();
        run->completed();
        return;
    }

    schedulePump(20ms);
    // Silence follows the sound, because a device may not play a buffer that is only partly filled.
    while (run->output->isHungry(framesIn(durationOf(run->framesWritten) - run->elapsed))) {
        if (run->isExhausted && run->output->latency() == 0ms)
            return;
        std::vector<float> block(BLOCK_FRAMES * CHANNELS);
        qsizetype frames = BLOCK_FRAMES;
        if (!run->isExhausted) {
            frames = run->feed(block);
            if (run.use_count() == 1) // The feed has stopped or destroyed the channel.
                return;
            run->framesFed += frames;
            run->isExhausted = frames < BLOCK_FRAMES;
        }
        run->output->write(std::span(block).first(frames * CHANNELS));
        run->framesWritten += frames;
    }
}

} // namespace audio
