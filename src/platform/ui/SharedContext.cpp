/*
 * Builds the OpenGL context that Qt shares globally on a worker thread, and installs it from the
 * thread that waits for it. The worker reports in two stages, first that the driver has answered,
 * then the finished context, and each await function blocks on one of them. The state lies in a
 * function-local static, so the free functions need no SharedContext object.
 */
#include "platform/ui/SharedContext.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QThread>

#include <future>

// Qt's own, exported for its modules, which find the shared context through them.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace ui {

namespace {

struct Starting {
    std::shared_future<void> driverKnown;
    std::future<QOpenGLContext*> context;
};

Starting& starting()
{
    static Starting state;
    return state;
}

} // namespace

SharedContext::SharedContext()
{
    Starting& state = starting();
    if (qt_gl_global_share_context() || state.context.valid())
        return;
    auto known = std::make_shared<std::promise<void>>();
    state.driverKnown = known->get_future().share();
    state.context = std::async(std::launch::async, [gui = QThread::currentThread(), known] {
        // What Qt learns here of the driver, it keeps for every window.
        QOpenGLContext::supportsThreadedOpenGL();
        known->set_value();
        auto* context = new QOpenGLContext;
        context->setFormat(QSurfaceFormat::defaultFormat());
        context->create();
        // Only the thread that an object lives in can move it away, so the worker does this
        // itself. Without it the context could not become a child of the application object.
        context->moveToThread(gui);
        return context;
    });
}

SharedContext::~SharedContext()
{
    awaitSharedContext();
}

void awaitGraphicsDriver()
{
    if (starting().driverKnown.valid())
        starting().driverKnown.wait();
}

void awaitSharedContext()
{
    Starting& state = starting();
    if (!state.context.valid())
        return;
    // get() empties the future, so a later call, such as the destructor's, returns at the check
    // above.
    QOpenGLContext* context = state.context.get();
    qt_gl_set_global_share_context(context);
    // Keeps Qt from holding a dangling pointer once the application object deletes the context.
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
    context->setParent(qApp);
}

} // namespace ui
