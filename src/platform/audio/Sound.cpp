/*
 * Fetches an MP3 once, keeps its decoder and plays it through a channel. `play` starts the channel
 * at once if the decoder exists, and otherwise loads first; `m_request` is set while a fetch is
 * under way.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mp3Decoder.h"
#include "platform/base/Error.h"
#include "platform/device/Device.h"

namespace audio {

Sound::Sound(device::Device& device, QUrl url)
    : m_device(device), m_url(std::move(url)), m_channel(*device.speaker, *device.scheduler)
{
}

Sound::~Sound() = default;

void Sound::play(device::Milliseconds from)
{
    // Stored first, because a `play` during loading starts no second fetch but still moves the
    // start.
    m_start = from;
    if (m_decoder)
        startChannel();
    else if (!m_request)
        load();
}

void Sound::stop()
{
    m_request.reset();
    m_channel.stop();
}

device::Milliseconds Sound::position() const
{
    return m_start + m_channel.position();
}

device::Milliseconds Sound::length() const
{
    return durationOf(m_decoder ? m_decoder->frameCount() : 0);
}

void Sound::load()
{
    m_request = std::make_unique<QObject>();
    m_device.http->get(m_url, m_request.get(), [this](const net::Response& response) {
        // Clears `m_request`, so a later `play` can retry after a failure; deletion waits because
        // this callback is still running.
        m_request.release()->deleteLater();
        try {
            if (!response.ok())
                throw base::Error(response.error);
            m_decoder = std::make_unique<Mp3Decoder>(response.body);
        } catch (const base::Error& error) {
            emit failed(error.message());
            return;
        }
        startChannel();
        emit loaded();
    });
}

void Sound::startChannel()
{
    // The decoder is kept between plays and stands wherever the last one left it.
    m_decoder->seek(framesIn(m_start));
    m_channel.start([this](std::span<float> block) { return m_decoder->read(block); },
                    [this] { emit completed(); });
}

} // namespace audio
