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

std::future<QOpenGLContext*>& starting()
{
    static std::future<QOpenGLContext*> context;
    return context;
}

} // namespace

SharedContext::SharedContext()
{
    if (qt_gl_global_share_context() || starting().valid())
        return;
    starting() = std::async(std::launch::async, [gui = QThread::currentThread()] {
        // What Qt learns here of the driver, it keeps for every window.
        QOpenGLContext::supportsThreadedOpenGL();
        auto* context = new QOpenGLContext;
        context->setFormat(QSurfaceFormat::defaultFormat());
        context->create();
        context->moveToThread(gui);
        return context;
    });
}

SharedContext::~SharedContext()
{
    awaitSharedContext();
}

void awaitSharedContext()
{
    if (!starting().valid())
        return;
    QOpenGLContext* context = starting().get();
    qt_gl_set_global_share_context(context);
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
    context->setParent(qApp);
}

} // namespace ui
