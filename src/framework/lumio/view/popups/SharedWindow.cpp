/*
 * Keeps one modeless window for successive requests and lets the keyboard or the end of its
 * subject close it. A request reuses the window while it exists; closing it clears the pointer, so
 * the next request makes another.
 */
#include "framework/lumio/view/popups/SharedWindow.h"

#include "platform/device/Device.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"

namespace lumio {

using namespace std::chrono_literals;

void dismissByKeyboard(ui::Stage& stage, QObject& owner, std::function<void()> dismiss)
{
    // The owner is the context of both the delay and the key connection, so its destruction ends
    // either one.
    stage.device().scheduler->after(300ms, &owner, [&stage, &owner, dismiss] {
        base::on(&stage, &ui::Stage::keyPressed, &owner, [&stage, dismiss](int key) {
            const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
            if (key == Qt::Key_Escape || (isEnter && !stage.isTextInputFocused()))
                dismiss();
        });
    });
}

ui::TitleWindow& SharedWindow::request(ui::Stage& stage, ui::PopUpManager::Layer layer,
                                       const QObject* subject)
{
    if (!m_window)
        create(stage, layer);
    // The window follows the latest subject: the previous one no longer closes it, and a null
    // subject leaves no such tie.
    QObject::disconnect(m_closeWithSubject);
    if (subject)
        m_closeWithSubject =
            QObject::connect(subject, &QObject::destroyed, m_window, &ui::TitleWindow::close);
    return *m_window;
}

void SharedWindow::create(ui::Stage& stage, ui::PopUpManager::Layer layer)
{
    auto* window = new ui::TitleWindow("feedbackTitleWindow");
    window->setObjectName(window->styleName());
    window->setParent(&stage.root());
    window->setClamped(true);
    m_window = window;

    // Serves as the context of the delayed opening. Closing deletes it, so a window closed after
    // 100 ms is never shown by the call due at 150 ms.
    auto* opening = new QObject(window);
    QObject::connect(window, &ui::TitleWindow::closed, window, [this, opening] {
        m_window = nullptr;
        delete opening;
    });
    stage.device().scheduler->after(150ms, opening, [&stage, window, layer] {
        stage.popUps().show(window, ui::PopUpManager::Modality::Modeless, layer);
        // Its own wait starts now, so keys begin to work about 450 ms after the window was
        // created.
        dismissByKeyboard(stage, *window, [window] { window->close(); });
    });
}

} // namespace lumio
