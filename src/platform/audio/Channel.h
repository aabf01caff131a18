#pragma once

#include "platform/audio/Speaker.h"

#include <functional>

namespace audio {

/// Plays sound that is fed on demand. Both handlers run from the scheduler, never inside `start`, and may
/// stop, restart or destroy the channel.
class Channel {
public:
    static constexpr qsizetype BLOCK_FRAMES = 4096;

    /// Fills the front of `block` and gives the number of frames. Less than a full block ends the sound.
    using Feed = std::function<qsizetype(std::span<float> block)>;

    Channel(Speaker& speaker, device::Scheduler& scheduler) : m_speaker(speaker), m_scheduler(scheduler) {}

    /// `completed` runs once everything that was fed has been heard, unless the channel is stopped first.
    void start(Feed feed, device::Task completed);
    void stop() { m_run.reset(); }
    bool isPlaying() const { return m_run != nullptr; }

    /// How much has been heard since `start`. It keeps its value once the channel has stopped.
    device::Milliseconds position() const { return m_position; }

private:
    struct Run;

    void schedulePump(device::Milliseconds delay);
    void pump();

    Speaker& m_speaker;
    device::Scheduler& m_scheduler;
    std::shared_ptr<Run> m_run;
    device::Milliseconds m_position{};
};

} // namespace audio
