#pragma once

#include <QString>

namespace lumio {

/// What a screen tells of its document: that its reference changed, or that it has applied a new document.
/// It goes to whoever listens to the screen itself, and no further.
struct LumioEvent {
    /// The mediator must load the screen's new reference.
    static constexpr char HREF_CHANGED[] = "hrefChanged";
    /// Others may now read what the screen made of its new document.
    static constexpr char XHTML_READY[] = "xhtmlReady";

    QString type;
    bool bubbles = false;
    bool cancelable = false;
};

} // namespace lumio
