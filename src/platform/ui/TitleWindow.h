#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace ui {

/// Bubbles up from a window's content to close the window.
struct CloseEvent {};

/// A pop-up window with a title bar, by which it is dragged. Its style name chooses its skin.
///
/// Its skin state is "normal", "inactive" (another window lies in front of it) or "disabled", followed by
/// "WithControlBar" while it has control-bar content.
class TitleWindow : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QQuickItem* content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool closeButtonVisible READ isCloseButtonVisible NOTIFY closeButtonVisibleChanged)
    /// The front window of the stage, which the learner is working in.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    /// Buttons along the bottom edge; null for none.
    Q_PROPERTY(QQuickItem* controlBarContent READ controlBarContent NOTIFY controlBarContentChanged)

public:
    explicit TitleWindow(const QString& styleName = {});

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    /// Adopts `content`, whose implicit size sizes the window, and disposes of the content before it.
    /// A window that is already shown keeps its place.
    void setContent(QQuickItem* content);
    QQuickItem* content() const { return m_content; }

    bool isCloseButtonVisible() const { return m_closeButtonVisible; }
    void setCloseButtonVisible(bool visible);

    bool isActive() const { return m_active; }
    /// The pop-up manager's to call, as windows come and go.
    void setActive(bool active);

    /// Adopts `content` as the control bar, and disposes of the one before it.
    void setControlBarContent(QQuickItem* content);
    QQuickItem* controlBarContent() const { return m_controlBarContent; }

    /// Whether dragging stops at the edges of the stage.
    void setClamped(bool clamped) { m_clamped = clamped; }

    /// Keeps the window centred while its size settles, until it is dragged or given other content.
    void center();
    /// Where a drag of the title bar would put the window.
    Q_INVOKABLE void dragTo(qreal x, qreal y);
    /// Leaves the stage, emits `closed` and is deleted later. Further calls do nothing.
    Q_INVOKABLE void close();

signals:
    void closed();
    void titleChanged();
    void contentChanged();
    void closeButtonVisibleChanged();
    void activeChanged();
    void controlBarContentChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void updateState();

    QString m_title;
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_controlBarContent;
    bool m_active = true;
    bool m_closeButtonVisible = true;
    bool m_clamped = false;
    bool m_centered = false;
    bool m_closed = false;
};

} // namespace ui
