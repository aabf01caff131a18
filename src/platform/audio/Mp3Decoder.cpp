/*
 * Forwards decoding to a stream from the media services, and throws from the constructor when
 * there are no such services.
 */
#include "platform/audio/Mp3Decoder.h"

#include "platform/base/Error.h"
#include "platform/media/Media.h"

namespace audio {

namespace {

std::unique_ptr<media::Mp3Stream> open(const QByteArray& file)
{
    media::Services* services = media::services();
    if (!services)
        throw base::Error("There is no MP3 decoder");
    return services->decodeMp3(file);
}

} // namespace

Mp3Decoder::Mp3Decoder(const QByteArray& file) : m_stream(open(file)) {}

// Defined here because the header only declares `Mp3Stream`, and `unique_ptr` needs the full type
// to delete it.
Mp3Decoder::~Mp3Decoder() = default;

qint64 Mp3Decoder::frameCount() const
{
    return m_stream->frameCount();
}

void Mp3Decoder::seek(qint64 frame)
{
    m_stream->seek(frame);
}

qsizetype Mp3Decoder::read(std::span<float> samples)
{
    return m_stream->read(samples);
}

} // namespace audio
