#pragma once

#include <QObject>
#include <QQmlEngine>

#include <atomic>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace ui {

/// Tells an item whether a frame that shows it has reached the screen since it was last hidden, for what
/// should wait on that, as an animation that would otherwise hold up the frame that first draws it:
///
///     NumberAnimation on rotation { running: spinner.Drawn.shown }
///
/// The first frame of a screen makes the graphics ready to draw what it holds, which can take the renderer
/// longer than a frame; each step of an animation that runs meanwhile makes the main thread wait on it.
class Drawn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Drawn is an attached property")
    QML_ATTACHED(ui::Drawn)
    /// A frame in which the item was visible, at an opacity above none, has been drawn and swapped.
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    explicit Drawn(QQuickItem& item);
    ~Drawn() override;

    static Drawn* qmlAttachedProperties(QObject* object);

    bool isShown() const { return m_shown; }

signals:
    void shownChanged();

private:
    void follow(QQuickWindow* window);
    void setShown(bool shown);
    bool isInFrame() const;

    /// What the thread that renders keeps of the frames of one window, which this may outlive or leave.
    struct Watch {
        /// Set while the scene is synchronised for a frame that shows the item, taken when that frame has
        /// been swapped.
        std::atomic<bool> inFrame = false;
    };

    QQuickItem& m_item;
    bool m_shown = false;
    std::shared_ptr<Watch> m_watch;
    QMetaObject::Connection m_sync;
    QMetaObject::Connection m_swap;
};

} // namespace ui
