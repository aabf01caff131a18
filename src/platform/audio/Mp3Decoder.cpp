#include "platform/audio/Mp3Decoder.h"

#include "platform/audio/Speaker.h"
#include "platform/base/Error.h"

#include <mpg123.h>

#include <algorithm>

namespace audio {

namespace {

ssize_t readFile(void* file, void* bytes, size_t size)
{
    return static_cast<QBuffer*>(file)->read(static_cast<char*>(bytes), static_cast<qint64>(size));
}

off_t seekFile(void* handle, off_t offset, int whence)
{
    auto* file = static_cast<QBuffer*>(handle);
    const qint64 target = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file->pos() : file->size());
    return target >= 0 && target <= file->size() && file->seek(target) ? target : -1;
}

} // namespace

Mp3Decoder::Mp3Decoder(const QByteArray& file) : m_handle(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    m_file.setData(file);
    m_file.open(QIODevice::ReadOnly);

    mpg123_handle* handle = m_handle.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
    mpg123_param(handle, MPG123_FORCE_RATE, SAMPLE_RATE, 0);
    mpg123_format_none(handle);
    mpg123_format(handle, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(handle, readFile, seekFile, nullptr);

    if (mpg123_open_handle(handle, &m_file) == MPG123_OK && mpg123_scan(handle) == MPG123_OK)
        m_frameCount = mpg123_length(handle);
    if (m_frameCount <= 0)
        throw base::Error("The file holds no MP3 sound");
}

void Mp3Decoder::seek(qint64 frame)
{
    mpg123_seek(m_handle.get(), std::clamp<qint64>(frame, 0, m_frameCount), SEEK_SET);
}

qsizetype Mp3Decoder::read(std::span<float> samples)
{
    const auto bytes = std::as_writable_bytes(samples);
    size_t filled = 0;
    for (int result = MPG123_OK;
         filled < bytes.size() && (result == MPG123_OK || result == MPG123_NEW_FORMAT);) {
        size_t done = 0;
        result = mpg123_read(m_handle.get(), bytes.data() + filled, bytes.size() - filled, &done);
        filled += done;
    }
    return static_cast<qsizetype>(filled / (CHANNELS * sizeof(float)));
}

} // namespace audio
