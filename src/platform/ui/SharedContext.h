#pragma once

namespace ui {

/// Makes, on a thread of its own, the graphics context that every window's context shares, which the web view
/// needs. Making it starts the graphics driver, tens of milliseconds, during which the first window's skins
/// begin to compile. Needs the application object, which must outlive this, and whose child the context
/// becomes.
class SharedContext {
public:
    SharedContext();
    /// Waits for the context, where no window has.
    ~SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;
};

/// Waits for what a `SharedContext` began, if anything. A window must not be made before: making one asks the
/// driver whether it may draw on a thread of its own, and a second thread that reaches the driver while it
/// starts pays for starting it again.
void awaitSharedContext();

} // namespace ui
