#pragma once

#include "platform/base/SharedState.h"

#include <QPointer>
#include <QQuickWindow>

#include <deque>

class QQmlComponent;
class QQmlEngine;

namespace device {
struct Device;
}

namespace ui {

class CopySource;
class PopUpManager;
class SkinnableComponent;
class SkinStyleSheet;
class StartFonts;
class Tweens;

/// The application's window, and what all components in it share. Stage coordinates are authored pixels,
/// those of `root()`.
class Stage : public QQuickWindow {
    Q_OBJECT
    Q_MOC_INCLUDE("platform/ui/SkinnableComponent.h")

public:
    /// Throws when the style sheet, a QML file, cannot be loaded. The skins of `firstViews` begin to compile
    /// before the window is made, as by `prepareSkin`.
    Stage(device::Device& device, const QUrl& styleSheet, const QList<const QMetaObject*>& firstViews = {});
    ~Stage() override;

    /// Null for an item that is not in a stage's tree.
    static Stage* of(const QQuickItem& item);

    device::Device& device() const { return m_device; }
    QQmlEngine& engine() const { return *m_engine; }
    SkinStyleSheet& styleSheet() const { return *m_styleSheet; }
    PopUpManager& popUps() const { return *m_popUps; }
    Tweens& tweens() const { return *m_tweens; }
    QQuickItem& root() const { return *m_root; }

    /// State that all instances of a view class share, for the life of the stage.
    template <class State>
    State& shared()
    {
        return m_sharedState.get<State>();
    }

    /// Starts compiling the skin of a view class on the engine's loader thread, so that the view, once
    /// made, only has to instantiate it.
    void prepareSkin(const QMetaObject& viewClass, const QString& styleName = {},
                     const QString& media = "screen");

    /// Shows the window for the first time. Its first frame holds up this thread until it has been drawn,
    /// while the graphics start, so it is drawn bare, and what is on the stage follows with the next frame:
    /// this thread meanwhile goes on with the work of the start, such as the answers of the server.
    void present();

    /// Adopts `content` and lets it fill the stage, below the pop-ups.
    void setContent(QQuickItem* content);
    /// Deletes the content and the pop-ups without reporting that they leave.
    void clear();

    /// For the components, such as windows, that have no copy source at or above them.
    const CopySource* defaultCopySource = nullptr;

    /// Once the next frame has laid out its items, looks again at what a still mouse pointer is over. Where
    /// Qt draws on a thread of its own, it looks before it lays out a frame's new items, and again only in a
    /// frame in which items change; so content that comes under a pointer that does not move could keep
    /// showing the hover of an item that its layout then moved away. A finger leaves no pointer behind.
    void hoverAfterLayout();

    /// `rule` gives the device pixels for each authored pixel, from the window's width in device pixels.
    void setScaleRule(std::function<qreal(int)> rule);

    /// While it is on, the content gives up the height that the soft keyboard covers.
    bool resizesForSoftKeyboard() const { return m_resizesForSoftKeyboard; }
    void setResizeForSoftKeyboard(bool resize);

    bool isCtrlDown() const { return m_controlKeyDown; }
    /// Counts the key as released until it is pressed again.
    void clearControlKey() { m_controlKeyDown = false; }
    bool isTextInputFocused() const;

signals:
    void viewAdded(ui::SkinnableComponent* view);
    void viewRemoved(ui::SkinnableComponent* view);

    /// These observe without consuming, after the target has acted. `position` is in stage coordinates.
    void tapped(QPointF position);
    void keyPressed(int key);
    /// -1 to the left, 1 to the right, 0 up or down.
    void swiped(int offsetX);
    /// Before a press is delivered, so that an item can make the control that is to take it. `position` is
    /// in window coordinates.
    void pressing(QPointF scenePosition);
    /// The window is being closed, by the learner or the system, and the run ends without a word more: the
    /// last moment at which the application can tell others that it leaves.
    void windowClosing();

protected:
    bool event(QEvent* event) override;

private:
    friend class SkinnableComponent;
    /// What is made before the window exists.
    struct Prepared {
        std::unique_ptr<QQmlEngine> engine;
        std::unique_ptr<SkinStyleSheet> styleSheet;
        QHash<QUrl, QQmlComponent*> skins;
        std::unique_ptr<StartFonts> startFonts;
    };
    static Prepared prepare(device::Device& device, const QUrl& styleSheet,
                            const QList<const QMetaObject*>& firstViews);
    Stage(device::Device& device, Prepared prepared);

    struct Press {
        QPointF position;
        quint64 timestamp;
    };

    void queuePropertyPass(SkinnableComponent* component);
    void runPropertyPasses();
    QQuickItem* createSkin(SkinnableComponent& host, const QString& media);
    void layOut();
    /// Keeps the start's fonts so far, and once no view has arrived for a while, gives the heap's freed pages
    /// back to the system and ends the start.
    void settleAfterArrival();
    bool deliverPointerEvent(QPointerEvent* event);
    void notePointer(const QPointerEvent& event);
    bool deliverKeyEvent(QKeyEvent* event);
    /// `grabber` took the press that this tap ends.
    void releaseTextFocusOutside(QPointF scenePosition, const QQuickItem* grabber);

    device::Device& m_device;
    quint64 m_arrivals = 0;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<SkinStyleSheet> m_styleSheet;
    std::unique_ptr<Tweens> m_tweens;
    std::unique_ptr<PopUpManager> m_popUps;
    base::SharedState m_sharedState;
    QHash<QUrl, QQmlComponent*> m_skins;
    /// Notes the fonts of the skins made until the first screen has settled.
    std::unique_ptr<StartFonts> m_startFonts;
    QQuickItem* m_root;
    QPointer<QQuickItem> m_content;
    std::function<qreal(int)> m_scaleRule;
    std::deque<QPointer<SkinnableComponent>> m_propertyPasses;
    std::optional<Press> m_press;
    /// Where a mouse or touchpad pointer stands, in window coordinates, while it is over the window.
    std::optional<QPointF> m_mousePointer;
    QMetaObject::Connection m_hoverAfterLayout;
    bool m_passesScheduled = false;
    bool m_controlKeyDown = false;
    bool m_resizesForSoftKeyboard = false;
    QMetaObject::Connection m_keyboardWatch;
};

} // namespace ui
