/*
 * Keeps pop-ups as children of two layer items under the stage's root, and reads them back from
 * there: the layers' child lists are the only record of what is open. A change of a layer's
 * children emits popUpsChanged, which in turn makes one title window active and the others
 * inactive. A modal pop-up gets a cover in the same layer, put in just before it, which watches
 * the keyboard focus and goes when the pop-up loses its parent item.
 */
#include "platform/ui/PopUpManager.h"

#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"

namespace ui {

PopUpManager::PopUpManager(Stage& stage)
    : m_stage(stage), m_applicationLayer(makeLayer(1)), m_popUpLayer(makeLayer(2))
{
    connect(this, &PopUpManager::popUpsChanged, this, &PopUpManager::activateFrontWindow);
}

void PopUpManager::activateFrontWindow()
{
    // The front window is the top one of the pop-up layer, else the top one of the application layer.
    const QList<TitleWindow*> windows = titleWindows();
    const auto inPopUpLayer = [this](const TitleWindow* window) {
        return window->parentItem() == m_popUpLayer;
    };
    // The list holds the pop-up layer first, so its top window is found from the end. With A and B
    // in the pop-up layer and C in the application layer, the list is A, B, C; the search passes C
    // and stops at B.
    const auto lastInPopUpLayer = std::find_if(windows.rbegin(), windows.rend(), inPopUpLayer);
    const TitleWindow* front = lastInPopUpLayer != windows.rend() ? *lastInPopUpLayer
                               : windows.isEmpty()                ? nullptr
                                                                  : windows.last();
    for (TitleWindow* window : windows)
        window->setActive(window == front);
}

// Runs in the constructor's initialiser list, so m_stage must stay declared ahead of the two
// layers.
QQuickItem* PopUpManager::makeLayer(qreal z)
{
    auto* layer = new QQuickItem;
    layer->setZ(z);
    fillWith(m_stage.root(), layer);
    connect(layer, &QQuickItem::childrenChanged, this, &PopUpManager::popUpsChanged);
    return layer;
}

void PopUpManager::addPopUp(QQuickItem* popUp, Modality modality, Layer layer)
{
    QQuickItem& target = layer == Layer::PopUp ? *m_popUpLayer : *m_applicationLayer;
    // The cover goes in first, since among siblings of equal z the later one is drawn on top and
    // gets the input first.
    if (modality == Modality::Modal)
        coverBelow(*popUp, target);
    // setParentItem() only places the item in the scene. The QObject parent makes the layer its
    // owner, and clear() finds it through that.
    popUp->setParent(&target);
    popUp->setParentItem(&target);
    if (modality == Modality::Modal)
        popUp->forceActiveFocus(Qt::PopupFocusReason);
}

void PopUpManager::coverBelow(QQuickItem& popUp, QQuickItem& layer)
{
    auto* cover = new SkinnableComponent;
    cover->setObjectName("modalCover");
    cover->setStyleName("modalCover");
    fillWith(*cover, new InputShield);
    fillWith(layer, cover);

    // Tab must not carry the keyboard to the controls under the cover.
    connect(
        &m_stage, &QQuickWindow::activeFocusItemChanged, cover,
        [this, &popUp, cover] {
            const QList<QQuickItem*> stack = m_popUpLayer->childItems();
            QQuickItem* focused = m_stage.activeFocusItem();
            const auto holdsFocus = [focused](QQuickItem* item) {
                return item == focused || item->isAncestorOf(focused);
            };
            // With the stack A, cover, B the position is 1: focus inside the cover or B stays
            // where it is, while focus inside A goes back to the pop-up.
            const qsizetype position = stack.indexOf(cover);
            if (position >= 0 && focused && std::none_of(stack.begin() + position, stack.end(), holdsFocus))
                popUp.forceActiveFocus(Qt::PopupFocusReason);
        },
        Qt::QueuedConnection);

    connect(&popUp, &QQuickItem::parentChanged, cover, [cover](const QQuickItem* parent) {
        if (!parent)
            dispose(cover);
    });
}

void PopUpManager::show(TitleWindow* window, Modality modality, Layer layer)
{
    addPopUp(window, modality, layer);
    window->center();
}

QList<TitleWindow*> PopUpManager::titleWindows() const
{
    QList<TitleWindow*> windows;
    for (QQuickItem* item : m_popUpLayer->childItems() + m_applicationLayer->childItems()) {
        if (auto* window = qobject_cast<TitleWindow*>(item))
            windows.append(window);
    }
    return windows;
}

bool PopUpManager::hasPopUps() const
{
    return !m_popUpLayer->childItems().isEmpty() || !m_applicationLayer->childItems().isEmpty();
}

void PopUpManager::clear()
{
    // The child list is read afresh in each round, as deleting one pop-up may change it.
    for (const QQuickItem* layer : {m_popUpLayer, m_applicationLayer}) {
        while (!layer->children().isEmpty())
            delete layer->children().last();
    }
}

} // namespace ui
