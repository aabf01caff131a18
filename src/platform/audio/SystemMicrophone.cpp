/*
 * Captures from the system's sound input and delivers mono floats at `SAMPLE_RATE`. `start` opens
 * a capture whose bytes pass through `MonoConverter` to `deliver`; failures and signs of recovery
 * go through `setFailed`. The converter carries a partial frame, the last value and a phase from
 * block to block, so blocks must reach it in order.
 */
#include "platform/audio/SystemMicrophone.h"

#include "platform/audio/Speaker.h"
#include "platform/media/Media.h"

#include <QGuiApplication>
#if defined(Q_OS_IOS)
#include <QDesktopServices>
#include <QUrl>
#elif defined(Q_OS_ANDROID)
#include <QCoreApplication>
#include <QJniObject>
#endif

#include <cmath>
#include <cstring>
#include <limits>

namespace audio {

namespace {

template <class Sample>
float scaled(const char* bytes, float offset = 0)
{
    Sample sample;
    std::memcpy(&sample, bytes, sizeof sample);
    // An unsigned byte is divided by 127 and lowered by 1: 0 gives -1, 127 gives 0 and 254 gives
    // 1.
    return float(sample) / float(std::numeric_limits<std::make_signed_t<Sample>>::max()) - offset;
}

} // namespace

float MonoConverter::valueAt(const char* sample) const
{
    switch (m_format.sampleFormat()) {
    case QAudioFormat::UInt8:
        return scaled<quint8>(sample, 1);
    case QAudioFormat::Int16:
        return scaled<qint16>(sample);
    case QAudioFormat::Int32:
        return scaled<qint32>(sample);
    case QAudioFormat::Float: {
        float value;
        std::memcpy(&value, sample, sizeof value);
        return value;
    }
    default:
        return 0;
    }
}

QList<float> MonoConverter::convert(const QByteArray& bytes)
{
    // A block may end inside a frame. With 4-byte frames, 10 bytes give two frames, and the last 2
    // bytes wait for the next block.
    const QByteArray input = m_partialFrame + bytes;
    const qsizetype frameSize = m_format.bytesPerFrame();
    const double step = double(m_format.sampleRate()) / SAMPLE_RATE;

    QList<float> output;
    qsizetype offset = 0;
    for (; offset + frameSize <= input.size(); offset += frameSize) {
        float sum = 0;
        for (qsizetype sample = 0; sample < frameSize; sample += m_format.bytesPerSample())
            sum += valueAt(input.constData() + offset + sample);
        const float current = sum / float(m_format.channelCount());

        // `m_phase` is the place of the next output between the previous frame (0) and the current
        // one (1). At 22050 Hz the step is 0.5: from phase 0.5 it appends at 0.5 and 1, then
        // carries 1.5 - 1 = 0.5 over. At higher rates a phase above 1 makes a frame yield nothing.
        for (; m_phase <= 1; m_phase += step)
            output.append(std::lerp(m_previous, current, float(m_phase)));
        m_phase -= 1;
        m_previous = current;
    }
    m_partialFrame = input.mid(offset);
    return output;
}

SystemMicrophone::SystemMicrophone() = default;

SystemMicrophone::~SystemMicrophone() = default;

QString SystemMicrophone::name() const
{
    const media::Services* services = media::soundServerMayAnswer() ? media::services() : nullptr;
    return services ? services->inputName() : QString();
}

void SystemMicrophone::start()
{
    stop();
    media::Services* services = media::soundServerMayAnswer() ? media::services() : nullptr;
    if (!services) {
        // Queued, so that `mutedChanged` comes after `start` has returned, and not at all if the
        // microphone is destroyed before then.
        QMetaObject::invokeMethod(
            this, [this] { setFailed(true); }, Qt::QueuedConnection);
        return;
    }
    // The flag makes the connection once, however often capture starts.
    if (!std::exchange(m_isWatching, true))
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { setFailed(false); });
    // There is no list of devices to watch until a sound server has been found.
    if (!m_devices)
        m_devices = services->watchInputs([this] { setFailed(false); });

    m_capture = services->capture(
        captureRate(),
        [this](const QByteArray& bytes) {
            if (const QList<float> samples = m_converter->convert(bytes); !samples.isEmpty())
                deliver(samples);
        },
        [this] { setFailed(true); });
    // The format is known only once the capture exists, so the converter comes second. Replacing
    // it also drops the leftover bytes and phase of an earlier capture.
    m_converter.emplace(m_capture->format());
}

void SystemMicrophone::showPrivacySettings()
{
#if defined(Q_OS_IOS)
    QDesktopServices::openUrl(QUrl("app-settings:"));
#elif defined(Q_OS_ANDROID)
    // The application's own page of the settings, where its permissions are.
    const QJniObject context = QNativeInterface::QAndroidApplication::context();
    const QJniObject package = context.callObjectMethod("getPackageName", "()Ljava/lang/String;");
    const QJniObject uri = QJniObject::callStaticObjectMethod(
        "android/net/Uri", "fromParts",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Landroid/net/Uri;",
        QJniObject::fromString("package").object<jstring>(), package.object<jstring>(), nullptr);
    QJniObject intent(
        "android/content/Intent", "(Ljava/lang/String;Landroid/net/Uri;)V",
        QJniObject::fromString("android.settings.APPLICATION_DETAILS_SETTINGS").object<jstring>(),
        uri.object());
    // Android demands this flag when an activity is started from a context that is not itself an
    // activity.
    constexpr jint FLAG_ACTIVITY_NEW_TASK = 0x10000000;
    intent.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", FLAG_ACTIVITY_NEW_TASK);
    context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", intent.object());
#else
    Microphone::showPrivacySettings();
#endif
}

void SystemMicrophone::stop()
{
    m_capture.reset();
}

void SystemMicrophone::setFailed(bool failed)
{
    // Signals only real changes, so repeated reports of the same state stay quiet.
    if (std::exchange(m_failed, failed) != failed)
        emit mutedChanged();
}

} // namespace audio
