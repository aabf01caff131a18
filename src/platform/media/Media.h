#pragma once

#include "platform/audio/Speaker.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QUrl>

#include <functional>
#include <memory>
#include <span>

/// Qt Multimedia and the MP3 codecs take milliseconds to load, which the start cannot spare, so they live in
/// a module of their own that is loaded when the application first makes a sound, listens, plays a video or
/// reads or writes an MP3 file. Everything here is abstract or inline: the module and the application share
/// only Qt.
namespace media {

/// A stream from the default sound input. It stops when it is destroyed.
class Capture {
public:
    virtual ~Capture() = default;

    virtual QAudioFormat format() const = 0;
};

/// One file or stream, shown by a video output. Times are in milliseconds.
class Player {
public:
    enum class Status { Loading, Playable, Ended, Invalid };
    struct Events {
        /// Each change, through the event loop: the back end does not survive being told what to do from
        /// inside its own signals.
        std::function<void(Status)> status;
        /// Through the event loop, too.
        std::function<void(const QString& reason)> failed;
        std::function<void()> progressed;
    };

    virtual ~Player() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(qint64 position) = 0;
    virtual void setVolume(float volume) = 0;
    virtual void mute() = 0;

    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual double loadedFraction() const = 0;
    virtual QString errorString() const = 0;
};

/// The frames of an MP3 file in the application's sound format.
class Mp3Stream {
public:
    virtual ~Mp3Stream() = default;

    virtual qint64 frameCount() const = 0;
    virtual void seek(qint64 frame) = 0;
    virtual qsizetype read(std::span<float> samples) = 0;
};

class Services {
public:
    virtual ~Services() = default;

    /// Null while there is no output device.
    virtual std::unique_ptr<audio::Output> openSpeaker() = 0;

    /// Empty while there is no input device.
    virtual QString inputName() const = 0;
    /// `changed` hears each change of the list of inputs for as long as the watch lives. Null while there is
    /// no sound server to watch.
    virtual std::unique_ptr<QObject> watchInputs(std::function<void()> changed) = 0;
    /// `stopped` hears, through the event loop, that the device has stopped giving sound, or never began.
    /// The device captures at `rate` hertz where it can, else at its own rate.
    virtual std::unique_ptr<Capture> capture(int rate, std::function<void(const QByteArray& bytes)> captured,
                                             std::function<void()> stopped) = 0;

    /// The player and its sound output are children of `parent`, so that they can be found from it.
    virtual std::unique_ptr<Player> openPlayer(const QUrl& url, QObject* videoOutput, QObject* parent,
                                               Player::Events events) = 0;

    /// Both throw `base::Error`, as `audio::encodeMp3` and `audio::Mp3Decoder` describe.
    virtual QByteArray encodeMp3(const QByteArray& wav, const std::function<bool(int percent)>& progress) = 0;
    virtual std::unique_ptr<Mp3Stream> decodeMp3(const QByteArray& file) = 0;
};

/// Loads the module at the first call, from any thread. Null, and logged, when it is missing.
Services* services();

/// Whether a sound server may answer: false only where the sound server's client library would find none to
/// ask, as on a desktop where nothing gives its address and no server has made its socket. Asked anew each
/// time, so that a server that starts later is found; the module is not loaded to answer it.
bool soundServerMayAnswer();

} // namespace media

/// The module's entry point.
extern "C" media::Services* bandwiseMediaServices();
