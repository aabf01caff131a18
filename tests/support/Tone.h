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

/// The frequency of the one tone in the first channel. Silence before and after it does not count.
inline double pitchOf(const QList<float>& samples, int channels = audio::CHANNELS)
{
    QList<qsizetype> rises;
    bool low = false;
    for (qsizetype i = 0; i < samples.size(); i += channels) {
        if (samples[i] > 0.1F && std::exchange(low, false))
            rises.append(i / channels);
        low = low || samples[i] < -0.1F;
    }
    return rises.size() < 2
               ? 0
               : double(rises.size() - 1) * audio::SAMPLE_RATE / double(rises.last() - rises.first());
}

inline QList<float> decodeMp3(const QByteArray& file)
{
    audio::Mp3Decoder decoder(file);
    QList<float> samples((decoder.frameCount() + audio::SAMPLE_RATE) * audio::CHANNELS);
    return samples.first(decoder.read({samples.data(), size_t(samples.size())}) * audio::CHANNELS);
}

} // namespace support
