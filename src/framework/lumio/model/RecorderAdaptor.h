#pragma once

#include "framework/lumio/view/recorder/events/RecorderEvents.h"

#include <QObject>

class QQuickItem;

namespace device {
struct Device;
}

namespace lumio {

/// Hands a finished MP3 file to the platform.
class IRecorderAdaptor : public QObject {
    Q_OBJECT

public:
    /// Offers menu items on `target`, where the platform has context menus; no platform of ours has.
    virtual void setContextMenuItems(QQuickItem* /*target*/, const QStringList& /*items*/) {}
    /// Chooses a name when none is given. After this has returned, exactly one `recorderEvent` follows:
    /// "recorder/save_complete" with the file's name, or "recorder/save_error" with a `SaveFailure`.
    virtual void saveMp3Data(const QByteArray& mp3, const QString& fileName = {}) = 0;

signals:
    void recorderEvent(const lumio::RecorderEvent& event);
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
