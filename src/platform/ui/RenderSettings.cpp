#include "platform/ui/RenderSettings.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

namespace {

void setUnlessSet(const char* name, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

} // namespace

void applyRenderSettings()
{
    // The pictures that share a texture are a few small icons; the atlas that Qt sizes by the screen would
    // hold megabytes of them, in graphics memory that a tablet shares with everything else.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    // Where the platform has no frame clock of its own to ask, as under X11 and on Android, Qt waits 5 ms
    // before it draws a frame that the window asks for, to gather the changes of that time into it. The
    // window's render thread already paces the frames of animations, so the wait only comes after the
    // learner's own actions: a tap, a key, a screen that has come from the server.
    setUnlessSet("QT_QPA_UPDATE_IDLE_TIME", "0");
}

} // namespace ui
