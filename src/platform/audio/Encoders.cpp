#include "platform/audio/Encoders.h"

#include "platform/audio/Speaker.h"
#include "platform/base/Error.h"

#include <QDataStream>

#include <lame/lame.h>

#include <algorithm>
#include <array>

namespace audio {

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "WAV samples are written and read in place");

constexpr qsizetype WAV_HEADER_SIZE = 44;
constexpr int FRAME_SIZE = CHANNELS * sizeof(qint16);
constexpr qsizetype CHUNK_FRAMES = 8192;

int checked(int result)
{
    if (result < 0)
        throw base::Error(QString("The MP3 encoder failed with code %1").arg(result));
    return result;
}

} // namespace

QByteArray writeWav(std::span<const float> samples)
{
    const auto dataSize = static_cast<quint32>(samples.size() * sizeof(qint16));
    QByteArray wav;
    QDataStream header(&wav, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("RIFF", 4);
    header << quint32(WAV_HEADER_SIZE - 8 + dataSize);
    header.writeRawData("WAVEfmt ", 8);
    header << quint32(16) << quint16(1) << quint16(CHANNELS) << quint32(SAMPLE_RATE)
           << quint32(SAMPLE_RATE * FRAME_SIZE) << quint16(FRAME_SIZE) << quint16(16);
    header.writeRawData("data", 4);
    header << dataSize;

    wav.resize(WAV_HEADER_SIZE + dataSize);
    std::transform(samples.begin(), samples.end(), reinterpret_cast<qint16*>(wav.data() + WAV_HEADER_SIZE),
                   toInt16);
    return wav;
}

QByteArray encodeMp3(const QByteArray& wav, const std::function<bool(int)>& progress)
{
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    checked(lame ? 0 : -1);
    lame_set_in_samplerate(lame, SAMPLE_RATE);
    lame_set_out_samplerate(lame, SAMPLE_RATE);
    lame_set_num_channels(lame, CHANNELS);
    lame_set_brate(lame, MP3_KILOBITS_PER_SECOND);
    lame_set_quality(lame, MP3_QUALITY);
    checked(lame_init_params(lame));

    QByteArray mp3;
    std::array<unsigned char, CHUNK_FRAMES * 5 / 4 + 7200> chunk; // LAME's documented worst case.
    const auto chunkOf = [&](qsizetype size) { return QByteArrayView(chunk.data(), size); };

    // LAME only reads the samples, but does not say so in its signature.
    auto* samples = reinterpret_cast<short*>(const_cast<char*>(wav.constData()) + WAV_HEADER_SIZE);
    const qsizetype frames = (wav.size() - WAV_HEADER_SIZE) / FRAME_SIZE;
    int percent = 0;
    for (qsizetype done = 0; done < frames;) {
        const int count = static_cast<int>(std::min(CHUNK_FRAMES, frames - done));
        mp3.append(chunkOf(checked(lame_encode_buffer_interleaved(lame, samples + done * CHANNELS, count,
                                                                  chunk.data(), chunk.size()))));
        done += count;
        const int reached = static_cast<int>(100 * done / frames);
        if (std::exchange(percent, reached) != reached && !progress(percent))
            return {};
    }
    mp3.append(chunkOf(checked(lame_encode_flush(lame, chunk.data(), chunk.size()))));

    // The first frame was left blank for the tag that gives decoders the exact length.
    const auto tagSize = static_cast<qsizetype>(lame_get_lametag_frame(lame, chunk.data(), chunk.size()));
    return mp3.replace(0, tagSize, chunkOf(tagSize));
}

} // namespace audio
