#include "framework/textLayout/components/behaviours/OverlayBehaviour.h"

#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/elements/IComponentElement.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "framework/textLayout/vo/XHTML.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace textLayout {

namespace {

std::vector<IComponentElement*> componentElements(FloatableTextFlow& flow)
{
    std::vector<IComponentElement*> elements = flow.getElementsByClass<IComponentElement>();
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto* a, const auto* b) { return a->componentKind() < b->componentKind(); });
    return elements;
}

} // namespace

void OverlayBehaviour::onImportComplete(const std::shared_ptr<XHTML>& xhtml, FlowElementXmlBiMap& /*map*/)
{
    m_xmlBiMap = xhtml->flowElementXmlBiMap();
    m_areAnswersSeen = false;
    disconnect(m_seeAnswers);
    m_seeAnswers = base::on(xhtml.get(), &XHTML::seeAnswers, this, [this] { onSeeAnswers(); });
}

void OverlayBehaviour::onTextFlowUpdate(FloatableTextFlow& flow)
{
    // One control that cannot be made must not cost the learner the others.
    for (IComponentElement* element : componentElements(flow))
        base::guarded([&] { place(*element, flow); });
}

void OverlayBehaviour::place(IComponentElement& element, FloatableTextFlow& flow)
{
    if (!element.hasComponent())
        element.createComponent(container().stage());
    ui::SkinnableComponent* control = element.getComponent();
    if (!control)
        return;

    const auto& leaf = dynamic_cast<const text::FlowElement&>(element);
    control->setStyle("fontFamily", leaf.computedFormat().fontFamily());
    control->setStyle("fontSize", leaf.computedFormat().fontSize);
    // By the family that the text is set in: a font that only lists families reaches QML as the default one,
    // whose wider letters would not fit the room measured for them.
    QFont font = leaf.computedFormat().font;
    font.setFamily(QFontInfo(font).family());
    control->setStyle("font", font);
    control->setStyle("color", leaf.computedFormat().color);

    const std::optional<QRectF> bounds = element.getElementBounds();
    if (bounds) {
        if (!std::isnan(bounds->width()))
            control->setWidth(bounds->width());
        if (!std::isnan(bounds->height()))
            control->setHeight(bounds->height() + 1);
        control->setPosition({bounds->x(), bounds->y() - 1});
        // The control sets its letters on the line's baseline, as the text around it.
        const QRectF letters = TxlUtil::getFlowElementBounds(leaf).value_or(*bounds);
        control->setBaselineOffset(letters.top() - control->y() +
                                   QFontMetricsF(leaf.computedFormat().font).ascent());
    }
    // Only now, so that a new control's skin is made at the size and on the baseline that it keeps, and its
    // bindings are not worked out a second time.
    control->setParent(flow.container());
    control->setParentItem(flow.container());
    // A paragraph that has just changed is laid out again at once; hiding its gaps would take their focus.
    if (bounds || !flow.isDamaged())
        control->setVisible(bounds && !element.hideChrome() && !isHeldBack(leaf));
}

bool OverlayBehaviour::isHeldBack(const text::FlowElement& element) const
{
    const xml::Node node = m_xmlBiMap ? m_xmlBiMap->getXML(element) : xml::Node();
    const bool isFeedback = XHTML::hasClass(node, "audio-feedback");
    const bool isForLater = XHTML::hasClass(node, "display-after-marking");
    if (!m_areAnswersSeen)
        return isFeedback || isForLater;
    return XHTML::hasClass(node, "hide-after-marking") ||
           (isFeedback && !isForLater && !node.hasName("audio"));
}

void OverlayBehaviour::onSeeAnswers()
{
    m_areAnswersSeen = true;
    if (RenderFlow* root = container().renderFlow()) {
        for (const RenderFlow* renderFlow : root->tree())
            onTextFlowUpdate(renderFlow->flow());
    }
}

void OverlayBehaviour::onTextFlowClear(FloatableTextFlow& flow)
{
    for (IComponentElement* element : componentElements(flow)) {
        if (element->hasComponent())
            element->removeComponent();
    }
}

} // namespace textLayout
