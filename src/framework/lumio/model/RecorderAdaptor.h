#pragma once

#include <QObject>

namespace device {
struct Device;
}

namespace lumio {

/// Hands a finished MP3 file to the platform.
class IRecorderAdaptor : public QObject {
    Q_OBJECT

public:
    /// Chooses a name when none is given. Exactly one of the two signals follows, after this has returned.
    virtual void saveMp3Data(const QByteArray& mp3, const QString& fileName = {}) = 0;

signals:
    void saveComplete(const QString& fileName);
    void saveError(const QString& type, const QString& text);
};

/// Saves through the device's file saver, under a name made of the date and time.
class RecorderAdaptor final : public IRecorderAdaptor {
public:
    explicit RecorderAdaptor(device::Device& device) : m_device(device) {}

    void saveMp3Data(const QByteArray& mp3, const QString& fileName) override;

private:
    device::Device& m_device;
};

} // namespace lumio
