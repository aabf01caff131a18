#pragma once

#include <QByteArray>

#include <memory>
#include <span>

namespace media {
class Mp3Stream;
}

namespace audio {

/// Decodes an MP3 file of any rate and channel count, piece by piece, into the application's sound format.
class Mp3Decoder {
public:
    /// Throws `base::Error` when `file` holds no MP3 sound.
    explicit Mp3Decoder(const QByteArray& file);
    ~Mp3Decoder();

    qint64 frameCount() const;
    void seek(qint64 frame);
    /// Fills the front of `samples` and gives the number of frames: fewer than fit only at the end.
    qsizetype read(std::span<float> samples);

private:
    std::unique_ptr<media::Mp3Stream> m_stream;
};

} // namespace audio
