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

    virtual void start() = 0;
    virtual void stop() = 0;

signals:
    /// Mono, at `SAMPLE_RATE`, between `start` and `stop`.
    void samplesCaptured(const QList<float>& samples);
    void mutedChanged();
    void permissionAnswered();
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

    bool isCapturing() const { return m_capturing; }
    void hear(const QList<float>& samples)
    {
        if (m_capturing)
            emit samplesCaptured(samples);
    }
    void setMuted(bool muted)
    {
        m_muted = muted;
        emit mutedChanged();
    }

    bool supported = true;
    bool permitted = true;
    QString deviceName = "Simulated microphone";

private:
    bool m_muted = false;
    bool m_capturing = false;
};

} // namespace audio
