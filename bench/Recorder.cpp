/*
 * Defines three benchmark figures: the cost of saving a recording as MP3, the longest stall while
 * saving, and the growth of waveform drawing with the length of the sound. The first two record a
 * noisy tone once through a fake device and then save it repeatedly; the first divides the saving
 * time by that of the bare LAME library on the same samples. Each figure yields a ratio, so the
 * speed of the machine largely cancels out.
 */
#include "bench/Figure.h"
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/view/recorder/WaveformRenderer.h"
#include "platform/audio/Encoders.h"
#include "platform/mvc/Facade.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Tone.h"

#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <lame/lame.h>

namespace {

/// A tone with noise, which keeps the encoder as busy as a voice does.
QList<float> noisyTone(double seconds)
{
    // The fixed seed gives the same samples on each run, so that results can be compared.
    QRandomGenerator noise(1);
    QList<float> samples = support::tone(seconds, 220, 0.3F);
    for (float& sample : samples)
        sample += static_cast<float>(noise.bounded(0.1));
    return samples;
}

/// A record proxy that holds two minutes.
struct Studio {
    // Both values are in seconds; `longestStall` is the longest gap between two beats of the event
    // loop.
    struct Saving {
        double seconds;
        double longestStall;
    };

    Studio()
    {
        recorder.record();
        device.mic.hear(noisyTone(120));
        recorder.stop();
    }

    // The connection is made before encoding starts. `mp3Saved` must come once `exec()` is
    // running, because a `quit()` before that has no effect and the loop would go on waiting.
    Saving save()
    {
        QEventLoop loop;
        QObject::connect(&recorder, &lumio::AudioProxy::mp3Saved, &loop, &QEventLoop::quit);

        QElapsedTimer sinceBeat;
        qint64 longest = 0;
        // A blocked event loop delays the 1 ms timer, so the gap between two beats shows how long
        // it was blocked.
        const auto beat = [&] {
            longest = std::max(longest, sinceBeat.nsecsElapsed());
            sinceBeat.start();
        };
        QTimer heart;
        heart.setTimerType(Qt::PreciseTimer);
        heart.callOnTimeout(beat);
        heart.start(1);

        // Started before encoding, so that the work done inside `encodeWav()` itself counts
        // towards the first gap.
        sinceBeat.start();
        const double seconds = bench::timed([&] {
            recorder.encodeWav();
            loop.exec();
            // Closes the last gap, which would otherwise miss a stall just before the loop ends.
            beat();
        });
        return {seconds, static_cast<double>(longest) / 1e9};
    }

    // The order matters: the facade is built on the device, and the recorder is registered in the
    // facade.
    support::FakeDevice device;
    mvc::Facade facade{device};
    lumio::AudioProxy& recorder =
        facade.registerProxy<lumio::AudioProxy>(lumio::RecorderNotifications::RECORD_PROXY_NAME, true,
                                                std::make_unique<lumio::RecorderAdaptor>(device));
};

/// The encoder alone, on the same 16-bit samples with the same settings: all that saving could cost.
double encodedByLibrary(const QList<float>& sound)
{
    // Converted outside the timed part, so that only the library's work is measured.
    std::vector<short> samples(sound.size());
    std::transform(sound.begin(), sound.end(), samples.begin(), audio::toInt16);
    return bench::timed([&] {
        const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
        lame_t lame = encoder.get();
        lame_set_in_samplerate(lame, audio::SAMPLE_RATE);
        lame_set_out_samplerate(lame, audio::SAMPLE_RATE);
        lame_set_num_channels(lame, audio::CHANNELS);
        lame_set_brate(lame, audio::MP3_KILOBITS_PER_SECOND);
        lame_set_quality(lame, audio::MP3_QUALITY);
        if (lame_init_params(lame) < 0)
            throw base::Error("The MP3 encoder did not start");
        const auto frames = static_cast<int>(samples.size() / audio::CHANNELS);
        // Room for LAME's worst case: 48000 frames get 48000 * 5 / 4 + 7200 = 67200 bytes.
        std::vector<unsigned char> mp3(frames * 5 / 4 + 7200);
        const int size = lame_encode_buffer_interleaved(lame, samples.data(), frames, mp3.data(),
                                                        static_cast<int>(mp3.size()));
        // The flush appends after the `size` bytes already written and may use only the room left.
        if (size < 0 || lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size()) - size) < 0)
            throw base::Error("The MP3 encoder failed");
        // Called for its cost alone: the buffer is discarded, so overwriting its start does no
        // harm.
        lame_get_lametag_frame(lame, mp3.data(), mp3.size());
    });
}

const bench::Figure mp3("mp3", 1.1, [] {
    Studio studio;
    const QList<float>& samples = *studio.recorder.samples();
    return bench::medianRatio([&] { return studio.save().seconds; },
                              [&] { return encodedByLibrary(samples); }, 5);
});

const bench::Figure stall("mp3-stall", 0.02, [] {
    Studio studio;
    std::vector<double> shares;
    for (int round = 0; round < 5; ++round) {
        const Studio::Saving saving = studio.save();
        // A stall of 0.03 s in a saving of 2 s gives 0.015, within the target of 0.02.
        shares.push_back(saving.longestStall / saving.seconds);
    }
    return bench::median(shares);
});

/// Setting the data is timed with the drawing, so that neither can grow with the length of the sound.
const bench::Figure growth("waveform-growth", 2, [] {
    support::VirtualScheduler time;
    QImage image(716, 128, QImage::Format_RGB32);
    const auto drawing = [&](double seconds) {
        const auto display = std::make_shared<lumio::WaveformRenderer>(time);
        display->setSize(image.size());
        display->sampleRate = audio::SAMPLE_RATE;
        const auto samples = std::make_shared<QList<float>>(noisyTone(seconds * audio::CHANNELS));
        // The display and the samples are shared with the closure because they must outlive this
        // call; the image outlives both closures.
        return [display, samples, &image] {
            QPainter painter(&image);
            return bench::timed([&] {
                display->setData(samples);
                display->paint(&painter);
            });
        };
    };
    // The sound is 60 times as long, yet may take at most twice the time.
    return bench::medianRatio(drawing(600), drawing(10), 51);
});

} // namespace
