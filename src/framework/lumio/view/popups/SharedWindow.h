#pragma once

#include "platform/ui/PopUpManager.h"

#include <QPointer>

#include <functional>

namespace lumio {

/// From a moment after now, and while `owner` lives, Escape calls `dismiss`; so does Enter outside a text
/// field. The wait keeps the key that caused a pop-up from closing it.
void dismissByKeyboard(ui::Stage& stage, QObject& owner, std::function<void()> dismiss);

/// The one window, not modal, in which all requests of a kind are shown.
class SharedWindow {
public:
    ~SharedWindow() { QObject::disconnect(m_closeWithSubject); }

    /// The window that exists, or else a new one, which appears shortly afterwards. It closes when `subject`
    /// is destroyed, also if it has not appeared by then.
    ui::TitleWindow& request(ui::Stage& stage, ui::PopUpManager::Layer layer, const QObject* subject);

private:
    void create(ui::Stage& stage, ui::PopUpManager::Layer layer);

    QPointer<ui::TitleWindow> m_window;
    QMetaObject::Connection m_closeWithSubject;
};

} // namespace lumio
