/*
 * Registers three callbacks through which the host page can ask about unsaved work, and only logs
 * when there is no host page. The proxies are looked up at each call, so the answers follow the
 * state at that moment.
 */
#include "framework/lumio/model/ExternalInterfaceProxy.h"

#include "framework/common/model/LoginProxy.h"
#include "framework/common/model/ProgressProxy.h"
#include "framework/lumio/model/ExerciseProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "platform/base/Logger.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<ExternalInterfaceProxy>();

} // namespace

ExternalInterfaceProxy::ExternalInterfaceProxy() : Proxy(NAME)
{
    device::HostPage* page = device().hostPage.get();
    if (!page) {
        logger.debug("The container offers no host bridge");
        return;
    }

    logger.debug("Binding the host page's callbacks");
    page->addCallback("isDirty", this, [] { return proxy<LumioProxy>().isDirty(); });
    page->addCallback("getDirtyMessage", this, [] {
        const std::optional<QString> message = proxy<LumioProxy>().getDirtyMessage();
        // With nothing unsaved the page gets an explicit null rather than an empty text.
        return message ? QVariant(*message) : QVariant::fromValue(nullptr);
    });
    page->addCallback("isExerciseDirty", this, [] {
        // While an exercise runs, its own flag is the whole answer and the session is not updated.
        if (const ExerciseProxy* running = ExerciseProxy::current())
            return running->exerciseDirty;
        // The page asks when it is about to close, so this is the session's last sign of life.
        if (proxy<common::LoginProxy>().isSignedIn())
            proxy<common::ProgressProxy>().updateSession();
        return false;
    });
}

} // namespace lumio
