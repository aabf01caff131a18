#include "platform/ui/RenderSettings.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {

class FrameRequests : public QWindow {
public:
    int delivered = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++delivered;
        return QWindow::event(event);
    }
};

/// A frame that the window asks for, once the learner's action has changed what it shows, is drawn at the
/// next turn of the event loop, not after a wait that no frame clock asked for.
TEST(RenderSettings, AFrameThatIsAskedForIsDeliveredAtTheNextTurnOfTheEventLoop)
{
    ui::applyRenderSettings();
    FrameRequests window;
    window.create();

    window.requestUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.delivered, 1);

    window.requestUpdate();
    window.requestUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.delivered, 2) << "requests made in one turn are still drawn as one frame";
}

} // namespace
