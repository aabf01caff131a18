#pragma once

#include "platform/device/Scheduler.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

/// All sound in the application is 32-bit floats, left and right interleaved, at `SAMPLE_RATE`.
namespace audio {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int CHANNELS = 2;

constexpr qint64 framesIn(device::Milliseconds time)
{
    return time.count() * SAMPLE_RATE / 1000;
}

constexpr device::Milliseconds durationOf(qint64 frames)
{
    return device::Milliseconds(frames * 1000 / SAMPLE_RATE);
}

constexpr qint16 toInt16(float sample)
{
    return static_cast<qint16>(std::clamp(sample, -1.0f, 1.0f) * 32767);
}

/// One stream into a speaker. It falls silent when it is destroyed.
class Output {
public:
    virtual ~Output() = default;

    /// Whether the stream wants more, given how many frames the clock says are still to be heard.
    virtual bool isHungry(qint64 framesQueued) = 0;
    virtual void write(std::span<const float> samples) = 0;
    /// How long after its time by the clock a frame may still be on its way to the ear.
    virtual device::Milliseconds latency() const { return {}; }
};

/// Paced by the clock, and heard by nobody.
class SilentOutput : public Output {
public:
    bool isHungry(qint64 framesQueued) override
    {
        return framesQueued < framesIn(std::chrono::milliseconds(50));
    }
    void write(std::span<const float> /*samples*/) override {}
};

/// The device's sound output. Sounds are played through a `Channel`.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Never null: without an audio device the stream is silent and paced by the clock.
    virtual std::unique_ptr<Output> open() = 0;
};

class SystemSpeaker final : public Speaker {
public:
    std::unique_ptr<Output> open() override;
};

/// Makes no sound, and keeps what the latest stream was given.
class SimulatedSpeaker final : public Speaker {
public:
    std::unique_ptr<Output> open() override;

    const std::vector<float>& samples() const { return *m_samples; }
    /// Whether the latest stream is still open.
    bool isSounding() const { return m_samples.use_count() > 1; }

private:
    std::shared_ptr<std::vector<float>> m_samples = std::make_shared<std::vector<float>>();
};

} // namespace audio
