/*
 * Names a finished MP3, passes it to the device's file saver and turns the saver's result into one
 * recorder event.
 */
#include "framework/lumio/model/RecorderAdaptor.h"

#include "framework/util/DateUtil.h"
#include "platform/device/Device.h"

namespace lumio {

void RecorderAdaptor::saveMp3Data(const QByteArray& mp3, const QString& fileName)
{
    // At five past two in the afternoon the name ends in "14.05"; a colon there would be illegal
    // in a Windows file name.
    const QString dated =
        "Recording " + util::DateUtil::formatDate(m_device.scheduler->now(), "yyyy-MM-dd HH.mm");
    m_device.fileSaver->save(
        fileName.isEmpty() ? dated + ".mp3" : fileName, mp3, this, [this](const auto& result) {
            if (result.fileName.isEmpty())
                emit recorderEvent({RecorderEvent::SAVE_ERROR,
                                    QVariant::fromValue(SaveFailure{result.errorType, result.errorText})});
            else
                emit recorderEvent({RecorderEvent::SAVE_COMPLETE, result.fileName});
        });
}

} // namespace lumio
