#pragma once

#include "platform/base/Connect.h"

#include <QPointer>
#include <QQuickItem>

#include <typeindex>

namespace device {
struct Device;
}

namespace ui {

class CopySource;
class Stage;

/// The base of every view and control that has its state and rules in C++. Its look is a QML skin, which
/// the style sheet chooses and which fills the component; the skin's implicit size is the component's.
///
/// A component is on the stage while it is in the stage's item tree, visible or not. Parents arrive and
/// leave before their children. On arrival: the stage reports it (so its mediator is made), then, the first
/// time, the skin and its parts (unless `prepareSkin` made them earlier or `holdSkin` holds them back), then
/// `onAddedToStage`; the property pass and creation complete follow in the same turn of the event loop. On
/// leaving: the stage reports it, then `onRemovedFromStage`.
///
/// Dispose of a component with `deleteLater`, never with `delete`.
class SkinnableComponent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY stylesChanged)
    Q_PROPERTY(QVariant styles READ styles NOTIFY stylesChanged)
    Q_PROPERTY(bool copyLoaded READ isCopyLoaded NOTIFY copyChanged)
    /// The code of the language of the copy texts; empty while they are not loaded.
    Q_PROPERTY(QString copyLanguage READ copyLanguage NOTIFY copyChanged)

public:
    /// Takes no parent: a component given one at construction would miss its own arrival.
    SkinnableComponent();
    ~SkinnableComponent() override;

    bool isOnStage() const { return m_onStage; }
    /// Takes this subtree off the stage although it is still drawn, as a view is while it slides away.
    void retire();

    /// The stage that this component is on or was last on. Both throw before its first arrival.
    Stage& stage() const;
    bool hasBeenOnStage() const { return !m_stage.isNull(); }
    device::Device& device() const;

    const QString& currentState() const { return m_currentState; }
    void setCurrentState(const QString& state);

    /// Takes part in choosing the skin, so set it before the first arrival.
    const QString& styleName() const { return m_styleName; }
    void setStyleName(const QString& name);
    /// The values set on this component alone.
    const QVariantMap& styles() const { return m_styles; }
    void setStyle(const QString& name, const QVariant& value);
    /// This component's value, else the style sheet's; invalid when neither has one.
    Q_INVOKABLE QVariant getStyle(const QString& name) const;

    /// A text from the nearest copy source at or above this component; empty while there is none or it is
    /// not loaded. A QML binding that calls this follows `copyChanged`.
    Q_INVOKABLE QString copy(const QString& id, const QVariantMap& values = {}) const;
    /// A copy text that lists its items between commas, such as the names of the months.
    Q_INVOKABLE QStringList copyList(const QString& id) const { return copy(id).split(','); }
    /// The address that a copy text holds; empty while that text is missing or not loaded, so that a link
    /// left out of the texts opens nothing rather than its own id.
    Q_INVOKABLE QString copyLink(const QString& id, const QVariantMap& values = {}) const;
    /// Opens the address of `copyLink`, when there is one.
    void openCopyLink(const QString& id, const QString& target = "_blank",
                      const QVariantMap& values = {}) const;
    bool isCopyLoaded() const;
    QString copyLanguage() const;
    void setCopySource(const CopySource* source);

    /// Asks for one `commitProperties` in this turn of the event loop, or after the next arrival.
    void invalidateProperties();
    bool isCreationComplete() const { return m_creationComplete; }

    /// Makes the skin on `stage` ahead of the first arrival, for a screen that is about to be shown, so that
    /// the arrival need not wait for it. The components inside the skin still arrive with this one.
    void prepareSkin(Stage& stage);
    /// Null before the first arrival or `prepareSkin`, for a component that the style sheet gives no skin,
    /// and while the skin is held back.
    QQuickItem* skin() const { return m_skin; }
    /// The object of the skin with that `objectName`; null when the skin has none of that class.
    template <class Part = QQuickItem>
    Part* part(const QString& name) const
    {
        return qobject_cast<Part*>(m_parts.value(name).data());
    }
    /// Looks for parts again, once the skin has made more of them, as a loader does on demand.
    void findNewParts();

    /// Calls `handler` with each `Event` that bubbles through this component, while `owner` lives.
    template <class Event, class Handler>
    void listen(QObject* owner, Handler handler)
    {
        addListener(typeid(Event), owner,
                    [handler](const void* event) { handler(*static_cast<const Event*>(event)); });
    }
    /// Bubbles `event`, any plain struct, from `origin` up the item tree.
    template <class Event>
    static void dispatch(QQuickItem& origin, const Event& event)
    {
        bubble(origin, typeid(Event), &event);
    }

signals:
    void addedToStage();
    void removedFromStage();
    /// Once, after the first property pass.
    void creationComplete();
    void currentStateChanged();
    void stylesChanged();
    void copyChanged();

protected:
    /// Keeps the first arrival from making the skin, until `attachHeldSkin`: for a control of which a screen
    /// holds dozens but shows a few at a time. Call it before the first arrival.
    void holdSkin() { m_isSkinHeld = true; }
    bool isSkinHeld() const { return m_isSkinHeld; }
    /// Makes the skin that was held back, at once if this is on the stage, else on its next arrival.
    void attachHeldSkin();

    /// "print" selects a printing skin.
    virtual QString skinMedia() const { return "screen"; }
    /// Once: `part` works from here on. The components inside the skin arrive afterwards.
    virtual void onSkinAttached() {}
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    virtual void commitProperties() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    bool event(QEvent* event) override;

private:
    friend class Stage;
    struct Listener {
        std::type_index type;
        QPointer<QObject> owner;
        std::function<void(const void*)> handler;
    };

    void addListener(std::type_index type, QObject* owner, std::function<void(const void*)> handler);
    static void bubble(QQuickItem& origin, std::type_index type, const void* event);

    SkinnableComponent* enclosingComponent() const;
    bool belongsOnStage() const;
    void updateMembership();
    void enterStage();
    void leaveStage();
    void attachSkin();
    void runPropertyPass();
    void inheritCopySource();

    QPointer<Stage> m_stage;
    QPointer<QQuickItem> m_skin;
    QHash<QString, QPointer<QObject>> m_parts;
    QList<Listener> m_listeners;
    QString m_currentState;
    QString m_styleName;
    QVariantMap m_styles;
    const CopySource* m_ownCopySource = nullptr;
    const CopySource* m_copySource = nullptr;
    bool m_onStage = false;
    /// Its own arrival is over, so the components inside it may arrive.
    bool m_admitsChildren = false;
    bool m_retired = false;
    bool m_skinRequested = false;
    bool m_isSkinHeld = false;
    bool m_passQueued = false;
    bool m_creationComplete = false;
};

} // namespace ui
