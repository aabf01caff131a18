/*
 * Makes and measures test sound: a sine generator, a pitch estimate from samples and an MP3
 * decoder that returns samples. A generated tone is mono, so measuring it needs `channels` set to
 * 1.
 */
#pragma once

#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/Speaker.h"

#include <QList>

#include <cmath>
#include <numbers>

namespace support {

/// A mono sine wave.
inline QList<float> tone(double seconds, double hertz = 440, float amplitude = 0.5F,
                         int rate = audio::SAMPLE_RATE)
{
    QList<float> samples(static_cast<qsizetype>(seconds * rate));
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * double(i) / rate));
    return samples;
}

/// The frequency of the one tone in the first channel. Silence and drop-outs do not count.
inline double pitchOf(const QList<float>& samples, int channels = audio::CHANNELS)
{
    std::vector<double> periods;
    std::optional<double> lastRise;
    for (qsizetype i = channels; i < samples.size(); i += channels) {
        const float before = samples[i - channels] - 0.1F;
        const float now = samples[i] - 0.1F;
        if (before <= 0 && now > 0) {
            // A straight line between the two frames places the crossing: with before = -0.1 and
            // now = 0.3 at frame 10, it lies at 10 - 0.75 = 9.25.
            const double rise = double(i / channels) - now / (now - before);
            if (const auto previous = std::exchange(lastRise, rise))
                periods.push_back(rise - *previous);
        }
    }
    // The median ignores the few overlong periods that gaps leave, where a mean would shift.
    std::sort(periods.begin(), periods.end());
    return periods.empty() ? 0 : audio::SAMPLE_RATE / periods[periods.size() / 2];
}

inline QList<float> decodeMp3(const QByteArray& file)
{
    audio::Mp3Decoder decoder(file);
    // One second of room beyond frameCount() leaves space for a longer result; the unfilled rest
    // is cut off below.
    QList<float> samples((decoder.frameCount() + audio::SAMPLE_RATE) * audio::CHANNELS);
    return samples.first(decoder.read({samples.data(), size_t(samples.size())}) * audio::CHANNELS);
}

} // namespace support
