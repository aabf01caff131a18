/*
 * Loads an MP3 from a URL into the shared sample buffer, and turns that buffer back into an MP3
 * for the recorder adaptor to save. Loading goes from the request to a decoded list that replaces
 * the buffer. Saving goes through a short pause, a worker that encodes, and an outcome handed back
 * to the proxy, and it ends when the adaptor's event arrives. An edition number travels beside the
 * samples, so that a finished save can tell which state of the sound it covers.
 */
#include "framework/lumio/model/AudioProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/CopyProxy.h"
#include "platform/audio/Encoders.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/base/Connect.h"
#include "platform/base/Logger.h"

namespace lumio {

using namespace std::chrono_literals;
using namespace RecorderNotifications;

namespace {

const auto logger = base::Logger::of<AudioProxy>();

constexpr auto ENCODING_DELAY = 500ms;

/// Goes by what the file holds, not by the length that it claims.
QList<float> decode(const QByteArray& file)
{
    audio::Mp3Decoder decoder(file);
    QList<float> samples;
    // The decoder counts in frames and the list in single floats, so frame counts are multiplied
    // by the channel count. With two channels, 100 frames add 200 floats. A read of 0 frames ends
    // the loop.
    QList<float> block(audio::Channel::BLOCK_FRAMES * audio::CHANNELS);
    while (const qsizetype frames = decoder.read({block.data(), size_t(block.size())}))
        samples += block.first(frames * audio::CHANNELS);
    return samples;
}

} // namespace

void AudioProxy::loadMP3(const QString& url)
{
    sendNotification(MP3_LOAD_START);
    // Each load gets its own context object; the assignment destroys the one from the load before.
    m_download = std::make_unique<QObject>();
    const auto progressed = [](qint64 received, qint64 total) {
        // A length that is not known yet gives no share to show.
        if (total >= 0)
            base::guarded([&] { sendNotification(MP3_LOAD_PROGRESS, {received, total}); });
    };
    device().http->send({.url = QUrl(url), .progress = progressed}, m_download.get(),
                        [this](const net::Response& response) { onMp3Loaded(response); });
}

void AudioProxy::onMp3Loaded(const net::Response& response)
{
    QList<float> decoded;
    try {
        // A failed response is thrown so that it takes the same path as an error raised while
        // decoding. No member has changed by then, so the earlier samples stay in place.
        if (!response.ok())
            throw base::Error(response.error);
        decoded = decode(response.body);
    } catch (const base::Error& error) {
        logger.error("Error loading sound {0}", error.message());
        return sendNotification(MP3_LOAD_ERROR, error.message());
    }

    // A new list is made rather than the old one refilled, so whoever still holds the earlier
    // pointer keeps the samples it had.
    m_samples = std::make_shared<QList<float>>(std::move(decoded));
    sendNotification(MP3_LOAD_COMPLETE);
    sendNotification(AUDIO_BYTES_READY, m_samples, proxyName());
}

void AudioProxy::encodeSamplesToMP3()
{
    stop();
    if (m_samples->isEmpty())
        throw base::Error("Attempted to encode mp3 when there was no sample data loaded.");
    // The flag is set and tested in one step: a second call during the pause or the encoding ends
    // here. The check for empty samples comes first, because its exception would otherwise leave
    // the flag set.
    if (std::exchange(m_isEncoding, true))
        return;

    // What is saved is the sound as it is now, whatever happens to the buffer during the pause.
    sendNotification(WAV_ENCODE_START);
    device().scheduler->after(ENCODING_DELAY, this, [this, samples = *m_samples, edition = m_edition] {
        encode(samples, edition);
    });
}

void AudioProxy::encode(const QList<float>& samples, int edition)
{
    m_isEncoding = true;
    m_encodedEdition = edition;
    // The closure has its own samples and name, so the encoding does not depend on members that
    // may change meanwhile.
    m_encoder = std::make_unique<base::Worker>([this, samples, name = proxyName()](base::Worker& worker) {
        const auto announce = [&](const mvc::Notification& note) {
            worker.handBack([note] { sendNotification(note); });
        };
        const auto finish = [&](const mvc::Notification& note) {
            worker.handBack([this, note] { finishEncoding(note); });
        };

        const QByteArray wav = audio::writeWav({samples.constData(), size_t(samples.size())});
        announce(WAV_ENCODE_COMPLETE);
        announce(MP3_ENCODE_START);
        try {
            const QByteArray mp3 = audio::encodeMp3(wav, [&](int percent) {
                announce({MP3_ENCODE_PROGRESS, {percent, 100}, name});
                // This turns false once the worker has been cancelled.
                return !worker.isCancelled();
            });
            finish({MP3_ENCODE_COMPLETE, mp3, name});
        } catch (const base::Error& error) {
            finish({MP3_ENCODE_ERROR, error.message(), name});
        }
    });
}

void AudioProxy::finishEncoding(const mvc::Notification& outcome)
{
    m_isEncoding = false;
    // The worker handed back the call that is running now, so its deletion is left to the event
    // loop. Flag and pointer are cleared before the outcome is sent, so listeners find the proxy
    // ready for another encoding.
    m_encoder.release()->deleteLater();
    sendNotification(outcome);
    if (outcome.is(MP3_ENCODE_COMPLETE))
        saveMP3Data(outcome.body(MP3_ENCODE_COMPLETE));
}

void AudioProxy::saveMP3Data(const QByteArray& mp3)
{
    if (m_recorderAdaptor) {
        // Queued before the call, so that an answer arriving during it already finds its edition.
        // Answers are matched to saves purely by their order.
        m_editionsBeingSaved.append(m_encodedEdition);
        m_recorderAdaptor->saveMp3Data(mp3);
    }
}

void AudioProxy::listenToAdaptor()
{
    if (!m_recorderAdaptor)
        return;

    base::on(m_recorderAdaptor.get(), &IRecorderAdaptor::recorderEvent, this,
             [this](const RecorderEvent& event) {
                 if (event.is(RecorderEvent::SAVE_COMPLETE)) {
                     // The saved edition never falls: when it is 5, an answer for edition 4 leaves
                     // it at 5.
                     m_savedEdition = std::max(m_savedEdition, m_editionsBeingSaved.takeFirst());
                     emit mp3Saved(event.data.toString());
                 } else if (event.is(RecorderEvent::SAVE_ERROR)) {
                     // A failed save must leave the queue too, or the next answer would be matched
                     // with its edition.
                     m_editionsBeingSaved.removeFirst();
                     const auto failure = event.data.value<SaveFailure>();
                     const auto error = proxy<common::CopyProxy>().getLumioErrorForId(
                         "errorCantSaveFile", {{"message", failure.type + ' ' + failure.text}}, false);
                     sendNotification(common::CommonNotifications::LUMIO_ERROR, error, "warning");
                 }
             });
}

} // namespace lumio
