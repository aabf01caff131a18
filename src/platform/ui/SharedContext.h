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

/// Waits until the driver that a `SharedContext` starts has told whether it may draw on a thread of its own,
/// if one was begun. A window must not be made before: making one asks the driver just that, and a second
/// thread that reaches the driver while it starts pays for starting it again. The context itself is made
/// after the answer, while the window is made.
void awaitGraphicsDriver();

/// Waits for the context that a `SharedContext` began, if any, and lets every context made after share with
/// it. A window must not draw before, as its context is made with its first frame.
void awaitSharedContext();

} // namespace ui
