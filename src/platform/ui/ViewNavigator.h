#pragma once

#include "platform/ui/View.h"
#include "platform/ui/ViewTransition.h"

namespace ui {

/// A stack of views under an action bar. Only the front view exists: a covered one, and the front one of a
/// navigator that left the stage, is made again from its class and data when it returns.
///
/// The stack changes at once; the screen follows in the next property pass, or when the running slide is
/// over. Skin parts: `contentGroup`, which fills the navigator, and optionally `actionBar`, along its top.
class ViewNavigator : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER m_label NOTIFY tabChanged)
    /// The name of the tab's icon.
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY tabChanged)
    /// A drawing that the tab shows as its icon, in place of the named one; null for none.
    Q_PROPERTY(QQuickItem* iconGraphic MEMBER m_iconGraphic NOTIFY tabChanged)
    Q_PROPERTY(int length READ length NOTIFY stackChanged)
    Q_PROPERTY(QQuickItem* navigationContent MEMBER m_navigationContent NOTIFY barsChanged)
    Q_PROPERTY(QQuickItem* titleContent MEMBER m_titleContent NOTIFY barsChanged)
    Q_PROPERTY(QQuickItem* actionContent MEMBER m_actionContent NOTIFY barsChanged)
    /// For the skin: the front view's content where it has any, else the navigator's.
    Q_PROPERTY(QQuickItem* shownNavigationContent READ shownNavigationContent NOTIFY barsChanged)
    Q_PROPERTY(QQuickItem* shownActionContent READ shownActionContent NOTIFY barsChanged)
    Q_PROPERTY(bool actionBarVisible READ isActionBarVisible NOTIFY barsChanged)

public:
    using Transition = std::shared_ptr<ViewTransition>;

    ViewNavigator();

    /// Starts the stack afresh.
    void setFirstView(ViewClass viewClass, std::any data = {});

    void pushView(ViewClass viewClass, std::any data = {}, Transition transition = {});
    /// The first view is never popped.
    Q_INVOKABLE void popView();
    Q_INVOKABLE void popToFirstView();
    /// Swaps the top view for another, with the pop transition.
    void replaceView(ViewClass viewClass, std::any data = {});

    int length() const { return static_cast<int>(m_stack.size()); }
    /// The class `depth` places below the top of the stack; null when the stack is not that deep.
    ViewClass viewClassAt(int depth = 0) const;
    /// The view on the screen, which may be a step behind the stack.
    View* activeView() const { return m_active; }
    bool isSliding() const { return m_running != nullptr; }
    /// Ends the running slide at once. A slide puts the bars back where it found them, so it must not
    /// outlast a change of size.
    void finishSlide();

    QQuickItem* shownNavigationContent() const;
    QQuickItem* shownActionContent() const;
    /// A bar stays while the view that has it slides away.
    bool isActionBarVisible() const;
    bool isTabBarVisible() const;
    /// Whether the front view leaves room for the tab bar.
    bool reservesTabBar() const { return !m_active || m_active->tabBarVisible; }
    /// The tab bar that slides along with a view when the other view hides it.
    void setTabBar(QQuickItem* tabBar) { m_tabBar = tabBar; }

    /// Without one, the change is immediate.
    Transition defaultPushTransition;
    Transition defaultPopTransition;

signals:
    void tabChanged();
    void stackChanged();
    void barsChanged();

protected:
    void onSkinAttached() override;
    void onRemovedFromStage() override;
    void commitProperties() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Entry {
        ViewClass viewClass;
        std::any data;
        int id;
    };

    void keepBottom(size_t count, const Transition& transition);
    void retireActiveView();
    void slide(const Transition& transition);
    void endSlide();
    void layOutActiveView();

    std::vector<Entry> m_stack;
    int m_lastId = 0;
    int m_activeId = 0;
    QPointer<View> m_active;
    QPointer<View> m_leaving;
    Transition m_requested;
    Transition m_running;
    QQuickItem* m_viewport = nullptr;
    QQuickItem* m_shield;
    QPointer<QQuickItem> m_tabBar;
    QString m_label;
    QString m_icon;
    QPointer<QQuickItem> m_iconGraphic;
    QQuickItem* m_navigationContent = nullptr;
    QQuickItem* m_titleContent = nullptr;
    QQuickItem* m_actionContent = nullptr;
};

} // namespace ui
