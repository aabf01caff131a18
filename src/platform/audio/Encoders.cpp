/*
 * Packs interleaved float samples into a 16-bit PCM WAV file, and hands such a file to the media
 * services for MP3 encoding.
 */
#include "platform/audio/Encoders.h"

#include "platform/audio/Speaker.h"
#include "platform/base/Error.h"
#include "platform/media/Media.h"

#include <QDataStream>

#include <algorithm>

namespace audio {

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "WAV samples are written and read in place");

constexpr qsizetype WAV_HEADER_SIZE = 44;
constexpr int FRAME_SIZE = CHANNELS * sizeof(qint16);

} // namespace

QByteArray writeWav(std::span<const float> samples)
{
    const auto dataSize = static_cast<quint32>(samples.size() * sizeof(qint16));
    QByteArray wav;
    QDataStream header(&wav, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("RIFF", 4);
    // One second of stereo is 88200 samples, so `dataSize` is 176400 and this field is 176436: the
    // size leaves out the first 8 bytes of the file.
    header << quint32(WAV_HEADER_SIZE - 8 + dataSize);
    header.writeRawData("WAVEfmt ", 8);
    header << quint32(16) << quint16(1) << quint16(CHANNELS) << quint32(SAMPLE_RATE)
           << quint32(SAMPLE_RATE * FRAME_SIZE) << quint16(FRAME_SIZE) << quint16(16);
    header.writeRawData("data", 4);
    header << dataSize;

    // The fields above fill exactly `WAV_HEADER_SIZE` bytes, so the samples start right behind
    // them. A new header field would have to change that constant too.
    wav.resize(WAV_HEADER_SIZE + dataSize);
    std::transform(samples.begin(), samples.end(), reinterpret_cast<qint16*>(wav.data() + WAV_HEADER_SIZE),
                   toInt16);
    return wav;
}

QByteArray encodeMp3(const QByteArray& wav, const std::function<bool(int)>& progress)
{
    media::Services* services = media::services();
    if (!services)
        throw base::Error("There is no MP3 encoder");
    return services->encodeMp3(wav, progress);
}

} // namespace audio
