#pragma once

#include <QByteArray>

#include <functional>
#include <span>

/// Both take long enough to belong on a worker.
namespace audio {

inline constexpr int MP3_KILOBITS_PER_SECOND = 128;
/// On LAME's scale, from 0 (best and slowest) to 9.
inline constexpr int MP3_QUALITY = 5;

/// A 16-bit WAV file of sound in the application's format.
QByteArray writeWav(std::span<const float> samples);

/// Encodes a file made by `writeWav`. `progress` hears each new percentage and answers whether to go on;
/// after a no the result is empty. Throws `base::Error` when the encoder fails.
QByteArray encodeMp3(const QByteArray& wav, const std::function<bool(int percent)>& progress);

} // namespace audio
