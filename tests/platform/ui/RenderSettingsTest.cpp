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
/// next turn of the event loop, not after a wait that no frame clock asked for. The settings are those that
/// the test program applied before its first window, as the application does: Qt reads this one when a window
/// first asks for a frame, so applying it here would come too late after any other test's window.
TEST(RenderSettings, AFrameThatIsAskedForIsDeliveredAtTheNextTurnOfTheEventLoop)
{
    // The deletions that earlier tests left for an event loop stay posted, since a turn of processEvents()
    // does not carry them out; while any event is posted, Qt lets its timers, the frame's too, wait a turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
