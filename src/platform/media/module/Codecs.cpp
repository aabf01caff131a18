/*
 * Turns WAV bytes into MP3 with LAME, and MP3 bytes into float samples with mpg123. Encoding
 * happens within one call, chunk by chunk, and stops early when the progress callback returns
 * false. Decoding gives a stream with its own file buffer: the constructor opens and measures it,
 * then seek and read share the position that mpg123 holds.
 */
#include "platform/audio/Encoders.h"
#include "platform/base/Error.h"
#include "platform/media/module/Parts.h"

#include <QBuffer>

#include <lame/lame.h>
#include <mpg123.h>

#include <algorithm>
#include <array>

namespace media {

namespace {

constexpr qsizetype WAV_HEADER_SIZE = 44;
constexpr int FRAME_SIZE = audio::CHANNELS * sizeof(qint16);
constexpr qsizetype CHUNK_FRAMES = 8192;

int checked(int result)
{
    if (result < 0)
        throw base::Error(QString("The MP3 encoder failed with code %1").arg(result));
    return result;
}

ssize_t readFile(void* file, void* bytes, size_t size)
{
    return static_cast<QBuffer*>(file)->read(static_cast<char*>(bytes), static_cast<qint64>(size));
}

off_t seekFile(void* handle, off_t offset, int whence)
{
    auto* file = static_cast<QBuffer*>(handle);
    // In a file of 1000 bytes, -128 from the end gives 872. A target before the start or past the
    // end gives -1, which tells mpg123 that the seek failed.
    const qint64 target = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->pos() : file->size());
    return target >= 0 && target <= file->size() && file->seek(target) ? target : -1;
}

class Mpg123Stream final : public Mp3Stream {
public:
    explicit Mpg123Stream(const QByteArray& file) : m_handle(mpg123_new(nullptr, nullptr), mpg123_delete)
    {
        m_file.setData(file);
        m_file.open(QIODevice::ReadOnly);

        mpg123_handle* handle = m_handle.get();
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
        mpg123_param(handle, MPG123_FORCE_RATE, audio::SAMPLE_RATE, 0);
        // Clearing the list first leaves one permitted output format, so read gets stereo floats
        // at the application's rate whatever the file holds.
        mpg123_format_none(handle);
        mpg123_format(handle, audio::SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        mpg123_replace_reader_handle(handle, readFile, seekFile, nullptr);

        // The scan goes through the whole file, so the length is exact and not an estimate. A
        // failure here leaves the count at 0 and leads to the throw below.
        if (mpg123_open_handle(handle, &m_file) == MPG123_OK && mpg123_scan(handle) == MPG123_OK)
            m_frameCount = mpg123_length(handle);
        if (m_frameCount <= 0)
            throw base::Error("The file holds no MP3 sound");
    }

    qint64 frameCount() const override { return m_frameCount; }

    void seek(qint64 frame) override
    {
        mpg123_seek(m_handle.get(), std::clamp<qint64>(frame, 0, m_frameCount), SEEK_SET);
    }

    qsizetype read(std::span<float> samples) override
    {
        const auto bytes = std::as_writable_bytes(samples);
        size_t filled = 0;
        // A new format is announced through the result code and is not the end, so reading goes
        // on. The end of the sound or an error stops the loop, and the result may be short.
        for (int result = MPG123_OK;
             filled < bytes.size() && (result == MPG123_OK || result == MPG123_NEW_FORMAT);) {
            size_t done = 0;
            result = mpg123_read(m_handle.get(), bytes.data() + filled, bytes.size() - filled, &done);
            filled += done;
        }
        return static_cast<qsizetype>(filled / (audio::CHANNELS * sizeof(float)));
    }

private:
    // Declared before the handle so that it is destroyed after it: mpg123 reads through a pointer
    // to this buffer.
    QBuffer m_file;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> m_handle;
    qint64 m_frameCount = 0;
};

} // namespace

QByteArray encodeWithLame(const QByteArray& wav, const std::function<bool(int)>& progress)
{
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    checked(lame ? 0 : -1);
    lame_set_in_samplerate(lame, audio::SAMPLE_RATE);
    lame_set_out_samplerate(lame, audio::SAMPLE_RATE);
    lame_set_num_channels(lame, audio::CHANNELS);
    lame_set_brate(lame, audio::MP3_KILOBITS_PER_SECOND);
    lame_set_quality(lame, audio::MP3_QUALITY);
    checked(lame_init_params(lame));

    QByteArray mp3;
    std::array<unsigned char, CHUNK_FRAMES * 5 / 4 + 7200> chunk; // LAME's documented worst case.
    const auto chunkOf = [&](qsizetype size) { return QByteArrayView(chunk.data(), size); };

    // LAME only reads the samples, but does not say so in its signature.
    auto* samples = reinterpret_cast<short*>(const_cast<char*>(wav.constData()) + WAV_HEADER_SIZE);
    // A last incomplete frame is dropped. With no frames the loop is skipped, so the percentage is
    // never divided by zero.
    const qsizetype frames = (wav.size() - WAV_HEADER_SIZE) / FRAME_SIZE;
    int percent = 0;
    for (qsizetype done = 0; done < frames;) {
        const int count = static_cast<int>(std::min(CHUNK_FRAMES, frames - done));
        mp3.append(chunkOf(checked(lame_encode_buffer_interleaved(lame, samples + done * audio::CHANNELS,
                                                                  count, chunk.data(), chunk.size()))));
        done += count;
        const int reached = static_cast<int>(100 * done / frames);
        // Reports only a changed whole percentage: of 1,000,000 frames, 8192 give 0 and no call,
        // 16,384 give 1 and a call.
        if (std::exchange(percent, reached) != reached && !progress(percent))
            return {};
    }
    mp3.append(chunkOf(checked(lame_encode_flush(lame, chunk.data(), chunk.size()))));

    // The first frame was left blank for the tag that gives decoders the exact length.
    const auto tagSize = static_cast<qsizetype>(lame_get_lametag_frame(lame, chunk.data(), chunk.size()));
    // The tag is fetched after the flush, when the totals are known. It replaces as many bytes as
    // it has, so the later frames stay in place.
    return mp3.replace(0, tagSize, chunkOf(tagSize));
}

std::unique_ptr<Mp3Stream> decodeWithMpg123(const QByteArray& file)
{
    return std::make_unique<Mpg123Stream>(file);
}

} // namespace media
