/*
 * Renders the selected node of a document as a tree of render flows and tells the behaviours of
 * each stage in its life. A new document or selector only marks the rendering stale;
 * `commitProperties` then clears the old tree and, once the style sheets are there, imports the
 * new one. A finished layout reports back through `renderFlowUpdateComplete`, which sets the
 * implicit height. Leaving the stage releases the document and the behaviours but keeps the last
 * tree in sight.
 */
#include "framework/textLayout/components/XHTMLRichText.h"

#include "framework/textLayout/conversion/XHTMLImporter.h"
#include "framework/textLayout/css/StyleSheetCache.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/device/Device.h"
#include "platform/text/InlineGraphicElement.h"
#include "platform/ui/Stage.h"

namespace textLayout {

namespace {

/// Controls reach a little beyond their lines.
constexpr double ROOM_ABOVE = 1;
// Text 100 high thus gets an implicit height of 1 + 100 + 2 = 103.
constexpr double ROOM_BELOW = 2;

} // namespace

XHTMLRichText::XHTMLRichText() = default;

void XHTMLRichText::setXhtml(std::shared_ptr<XHTML> xhtml)
{
    if (xhtml == m_xhtml)
        return;
    m_xhtml = std::move(xhtml);
    invalidateRendering();
    if (isOnStage())
        loadStyleLinks();
}

void XHTMLRichText::setNodeId(const QString& selector)
{
    if (std::exchange(m_selector, selector) != selector)
        invalidateRendering();
}

void XHTMLRichText::invalidateRendering()
{
    m_isRenderingStale = true;
    invalidateProperties();
}

void XHTMLRichText::loadStyleLinks()
{
    disconnect(m_waitForSheets);
    if (!m_xhtml)
        return;
    // Connected before the load starts, so that sheets which arrive during that call are not
    // missed.
    m_waitForSheets =
        base::on(m_xhtml.get(), &XHTML::externalStylesheetsLoaded, this, [this] { invalidateProperties(); });
    m_xhtml->loadStyleLinks(*device().http, *device().scheduler);
}

void XHTMLRichText::addBehaviour(AbstractXHTMLBehaviour* behaviour)
{
    behaviour->setParent(this);
    m_behaviours.append(behaviour);
}

void XHTMLRichText::forEachBehaviour(const std::function<void(IXHTMLBehaviour&)>& call)
{
    // A call may take the rich text off the stage, which empties `m_behaviours`. The loop
    // therefore walks a copy and skips whatever the list no longer holds.
    for (const auto& behaviour : QList(m_behaviours)) {
        if (m_behaviours.contains(behaviour))
            base::guarded([&] { call(*behaviour); });
    }
}

void XHTMLRichText::onSkinAttached()
{
    forEachBehaviour([](IXHTMLBehaviour& behaviour) { behaviour.onCreateChildren(); });
}

void XHTMLRichText::onAddedToStage()
{
    loadStyleLinks();
}

void XHTMLRichText::onRemovedFromStage()
{
    // The tree and its controls stay in sight, since the screen may still be sliding away.
    releaseRendering();
    disconnect(m_waitForSheets);
    m_xhtml.reset();
    m_hasBehaviours = false;
    for (const auto& behaviour : std::exchange(m_behaviours, {}))
        behaviour->deleteLater();
}

void XHTMLRichText::commitProperties()
{
    if (!m_isRenderingStale)
        return;
    clearRendering();
    if (!m_xhtml || !m_xhtml->isExternalStylesheetsLoaded())
        return;

    // Reached only with the sheets loaded: until then the flag stays set, so that the pass
    // requested on their arrival still does the import.
    m_isRenderingStale = false;
    if (const xml::Node node = m_xhtml->selectOne(m_selector))
        import(node);
}

void XHTMLRichText::clearRendering()
{
    if (!m_renderFlow)
        return;
    // Behaviours hear of each flow while the map still holds its elements, hence before
    // `releaseRendering`.
    for (const RenderFlow* renderFlow : m_renderFlow->tree())
        forEachBehaviour([&](IXHTMLBehaviour& behaviour) { behaviour.onTextFlowClear(renderFlow->flow()); });
    releaseRendering();
    m_renderFlow->setParentItem(nullptr);
    std::exchange(m_renderFlow, nullptr)->deleteLater();
    setImplicitHeight(0);
}

/// Makes way in the document's map for the next rendering of the same nodes.
void XHTMLRichText::releaseRendering()
{
    m_css.reset();
    // Takes effect once per rendering: after the stage was left, `m_map` is null, and a later
    // `clearRendering` has nothing more to remove.
    if (const auto map = std::exchange(m_map, nullptr)) {
        m_renderFlow->freeze();
        for (const RenderFlow* renderFlow : m_renderFlow->tree())
            map->remove(renderFlow->flow());
    }
}

void XHTMLRichText::import(const xml::Node& node)
{
    // The exercise view shows these pictures behind the text.
    for (const xml::Node& child : node.elements()) {
        if (child.attribute("class") == "background")
            child.remove();
    }

    // Held locally because a behaviour called below may cause `m_xhtml` to be reset.
    const std::shared_ptr<XHTML> xhtml = m_xhtml;
    XHTMLImporter importer(stage().shared<RichTextSettings>(), stage().shared<StyleSheetCache>(),
                           *device().random);
    m_node = node;
    m_renderFlow = importer.importToRenderFlow(*xhtml, node).release();
    m_css = importer.getCSS();
    m_map = xhtml->flowElementXmlBiMap();

    for (RenderFlow* renderFlow : m_renderFlow->tree())
        adopt(*renderFlow);
    base::on(m_renderFlow, &RenderFlow::renderFlowUpdateComplete, this, [this](const RenderFlowEvent& event) {
        setImplicitHeight(ROOM_ABOVE + m_renderFlow->height() + ROOM_BELOW);
        forEachBehaviour([&](IXHTMLBehaviour& behaviour) { behaviour.onTextFlowUpdate(*event.textFlow); });
    });
    m_renderFlow->setY(ROOM_ABOVE);
    m_renderFlow->setParent(this);
    m_renderFlow->setParentItem(this);

    // Comes before the first layout, since a behaviour such as `OverlayBehaviour` keeps the map
    // from this call and reads it in `onTextFlowUpdate`.
    forEachBehaviour([&](IXHTMLBehaviour& behaviour) {
        behaviour.onImportComplete(xhtml, *xhtml->flowElementXmlBiMap());
    });
    layOut();
    emit cssParsed({XHTMLEvent::CSS_PARSED});
}

void XHTMLRichText::adopt(RenderFlow& renderFlow)
{
    renderFlow.flow().setHostFormat({{"color", m_color.name()}});
    for (text::InlineGraphicElement* graphic :
         renderFlow.flow().getElementsByClass<text::InlineGraphicElement>())
        graphic->load(*device().http);

    base::on(&renderFlow, &RenderFlow::linkActivated, this,
             [this](const QString& href, const QString& target) { device().urlOpener->open(href, target); });
    base::on(&renderFlow, &RenderFlow::clicked, this,
             [this, &renderFlow](QPointF scenePosition, bool isOnText) {
                 emit clicked({&renderFlow.flow(), mapFromScene(scenePosition), isOnText});
             });
}

void XHTMLRichText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SkinnableComponent::geometryChange(newGeometry, oldGeometry);
    // A layout sets the implicit height, so reacting to the height as well would lay the text out
    // again for nothing.
    if (newGeometry.width() != oldGeometry.width())
        base::guarded([this] { layOut(); });
}

void XHTMLRichText::layOut()
{
    // Tests `m_map` rather than `m_renderFlow`: a tree that was frozen on leaving the stage still
    // exists but is not laid out again. Without a width, the layout waits for `geometryChange`.
    if (m_map && width() > 0)
        m_renderFlow->setLayoutWidth(width());
}

QImage XHTMLRichText::snapshot(const QRectF& rectangle) const
{
    // The tree lies `ROOM_ABOVE` lower than this item's top, so a rectangle at y 10 here is at y 9
    // within it.
    return m_renderFlow ? m_renderFlow->snapshot(mapRectToItem(m_renderFlow, rectangle)) : QImage();
}

} // namespace textLayout
