#include "bench/Figure.h"
#include "framework/lumio/model/AudioProxy.h"
#include "framework/lumio/view/recorder/WaveformRenderer.h"
#include "platform/audio/Encoders.h"
#include "platform/mvc/Facade.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Tone.h"

#include <QEventLoop>
#include <QPainter>
#include <QProcess>
#include <QTimer>

namespace {

/// A tone with noise, which keeps the encoder as busy as a voice does.
QList<float> noisyTone(double seconds)
{
    QRandomGenerator noise(1);
    QList<float> samples = support::tone(seconds, 220, 0.3F);
    for (float& sample : samples)
        sample += static_cast<float>(noise.bounded(0.1));
    return samples;
}

/// A record proxy that holds two minutes.
struct Studio {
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

    Saving save()
    {
        QEventLoop loop;
        QObject::connect(&recorder, &lumio::AudioProxy::mp3Saved, &loop, &QEventLoop::quit);

        QElapsedTimer sinceBeat;
        qint64 longest = 0;
        const auto beat = [&] {
            longest = std::max(longest, sinceBeat.nsecsElapsed());
            sinceBeat.start();
        };
        QTimer heart;
        heart.setTimerType(Qt::PreciseTimer);
        heart.callOnTimeout(beat);
        heart.start(1);

        sinceBeat.start();
        const double seconds = bench::timed([&] {
            recorder.encodeWav();
            loop.exec();
            beat();
        });
        return {seconds, static_cast<double>(longest) / 1e9};
    }

    support::FakeDevice device;
    mvc::Facade facade{device};
    lumio::AudioProxy& recorder =
        facade.registerProxy<lumio::AudioProxy>(lumio::RecorderNotifications::RECORD_PROXY_NAME, true,
                                                std::make_unique<lumio::RecorderAdaptor>(device));
};

const bench::Figure mp3("mp3", 1.15, [] {
    Studio studio;
    const QList<float>& samples = *studio.recorder.samples();
    QFile wav(studio.device.musicFolder.filePath("recording.wav"));
    wav.open(QIODevice::WriteOnly);
    wav.write(audio::writeWav({samples.constData(), size_t(samples.size())}));
    wav.close();

    const QStringList arguments{"--quiet",     "--noreplaygain",
                                "-b",          QString::number(audio::MP3_KILOBITS_PER_SECOND),
                                "-q",          QString::number(audio::MP3_QUALITY),
                                wav.fileName()};
    const auto runLame = [&] {
        if (QProcess::execute("lame", arguments) != 0)
            qFatal("The lame program failed");
    };
    return bench::medianRatio([&] { return studio.save().seconds; }, [&] { return bench::timed(runLame); },
                              5);
});

const bench::Figure stall("mp3-stall", 0.02, [] {
    Studio studio;
    std::vector<double> shares;
    for (int round = 0; round < 5; ++round) {
        const Studio::Saving saving = studio.save();
        shares.push_back(saving.longestStall / saving.seconds);
    }
    return bench::median(shares);
});

const bench::Figure growth("waveform-growth", 2, [] {
    support::VirtualScheduler time;
    QImage image(716, 128, QImage::Format_RGB32);
    const auto drawing = [&](double seconds) {
        auto display = std::make_shared<lumio::WaveformRenderer>(time);
        display->setSize(image.size());
        display->sampleRate = audio::SAMPLE_RATE;
        display->setData(std::make_shared<QList<float>>(noisyTone(seconds * audio::CHANNELS)));
        return [display, &image] {
            QPainter painter(&image);
            return bench::timed([&] { display->paint(&painter); });
        };
    };
    return bench::medianRatio(drawing(600), drawing(10), 51);
});

} // namespace
