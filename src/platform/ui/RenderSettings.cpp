#include "platform/ui/RenderSettings.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

void applyRenderSettings()
{
    // The pictures that share a texture are a few small icons; the atlas that Qt sizes by the screen would
    // hold megabytes of them, in graphics memory that a tablet shares with everything else.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    // Qt's wait of 5 ms before it draws a frame that a window asks for, where the platform has no frame clock
    // of its own, stays as it is: without it, a video in the web view failed to show while the processor was
    // busy, as the web view's graphics process could not start its drawing.
}

} // namespace ui
