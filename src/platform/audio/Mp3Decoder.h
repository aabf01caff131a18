#pragma once

#include <QBuffer>

#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace audio {

/// Decodes an MP3 file of any rate and channel count, piece by piece, into the application's sound format.
class Mp3Decoder {
public:
    /// Throws `base::Error` when `file` holds no MP3 sound.
    explicit Mp3Decoder(const QByteArray& file);

    qint64 frameCount() const { return m_frameCount; }
    void seek(qint64 frame);
    /// Fills the front of `samples` and gives the number of frames: fewer than fit only at the end.
    qsizetype read(std::span<float> samples);

private:
    QBuffer m_file;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> m_handle;
    qint64 m_frameCount = 0;
};

} // namespace audio
