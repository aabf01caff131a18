#pragma once

#include <QList>
#include <QObject>

#include <functional>

namespace audio {

/// The device's default sound input.
class Microphone : public QObject {
    Q_OBJECT

public:
    /// Whether this kind of device can have a microphone at all.
    virtual bool isSupported() const { return true; }
    /// Empty while there is no input device.
    virtual QString name() const = 0;
    /// The device is there but refuses to give sound.
    virtual bool isMuted() const = 0;

    virtual bool isPermitted() const { return true; }
    /// Asks the learner; `permissionAnswered` follows.
    virtual void requestPermission() {}
    /// Opens the system's settings of which applications may listen, where the system has them; elsewhere
    /// it says so in the log.
    virtual void showPrivacySettings();

    /// From 0 to 100: a block quieter than this is not delivered, so 0 delivers every block.
    void setSilenceLevel(double level) { m_silenceLevel = level; }
    double silenceLevel() const { return m_silenceLevel; }
    /// The capture rate as the platforms code it, in whole kilohertz: 44 is 44.1 kHz. The samples are
    /// delivered at `SAMPLE_RATE` whatever the capture rate.
    void setRate(unsigned rate) { m_rate = rate; }
    unsigned rate() const { return m_rate; }

    virtual void start() = 0;
    virtual void stop() = 0;

signals:
    /// Mono, at `SAMPLE_RATE`, between `start` and `stop`.
    void samplesCaptured(const QList<float>& samples);
    void mutedChanged();
    void permissionAnswered();

protected:
    /// Delivers a block unless it is below the silence level.
    void deliver(const QList<float>& samples);
    /// In hertz.
    int captureRate() const;

private:
    double m_silenceLevel = 0;
    unsigned m_rate = 44;
};

/// Hears whatever a test says into it.
class SimulatedMicrophone final : public Microphone {
public:
    bool isSupported() const override { return supported; }
    QString name() const override { return deviceName; }
    bool isMuted() const override { return m_muted; }
    bool isPermitted() const override { return permitted; }
    void start() override { m_capturing = true; }
    void stop() override { m_capturing = false; }

    void showPrivacySettings() override { ++privacySettingsShown; }

    bool isCapturing() const { return m_capturing; }
    void hear(const QList<float>& samples)
    {
        if (m_capturing)
            deliver(samples);
    }
    void setMuted(bool muted)
    {
        m_muted = muted;
        emit mutedChanged();
    }

    bool supported = true;
    bool permitted = true;
    int privacySettingsShown = 0;
    QString deviceName = "Simulated microphone";

private:
    bool m_muted = false;
    bool m_capturing = false;
};

} // namespace audio
