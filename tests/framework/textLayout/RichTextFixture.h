/*
 * Builds a document from markup, shows one of its nodes in a rich text, and finds elements, boxes
 * and bounds by id. The path runs from render() through documentOf() and showNode(), which leave
 * their results in `document` and `richText`. The lookups read those two fields, so a test must
 * show something before it calls them. After a second showNode(), root() means the newer rich
 * text.
 */
#pragma once

#include "framework/lumio/vo/Href.h"
#include "framework/textLayout/RichTextSettings.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/xml/Parser.h"
#include "tests/support/StageTest.h"

namespace textLayout {

/// Shows small documents in rich texts on an empty stage.
class RichTextFixture : public support::StageTest {
protected:
    static inline const QString ROOT = "http://127.0.0.1:1/course";

    static std::shared_ptr<XHTML> documentOf(const QString& markup)
    {
        return std::make_shared<XHTML>(xml::parse(markup),
                                       std::make_shared<lumio::Href>(lumio::Href::XHTML, "page.xml", ROOT));
    }

    template <class... Behaviours>
    XHTMLRichText& showNode(const QString& selector, double width = 600)
    {
        richText = new XHTMLRichText;
        richText->setBehaviours<Behaviours...>();
        richText->setWidth(width);
        richText->setXhtml(document);
        richText->setNodeId(selector);
        return show(richText);
    }

    /// Shows `content` as a section, in lines of 20 pixels.
    template <class... Behaviours>
    XHTMLRichText& render(const QString& css, const QString& content, double width = 600)
    {
        // The line height comes first, so a rule of equal specificity in `css` overrides it.
        document = documentOf("<html><head><style>* { line-height: 20px }" + css +
                              "</style></head><body><section id='s'>" + content + "</section></body></html>");
        return showNode<Behaviours...>("#s", width);
    }

    RichTextSettings& settings() { return stage().shared<RichTextSettings>(); }
    RenderFlow& root() const { return *richText->renderFlow(); }

    text::FlowElement& element(const QString& id) const
    {
        // For a node that is shown twice, this is its first rendering that is still shown, which
        // need not lie in `richText`.
        text::FlowElement* found =
            document->flowElementXmlBiMap()->getFlowElement(document->getElementById(id));
        if (!found)
            throw base::Error("No flow element for #" + id);
        return *found;
    }
    RenderFlow& box(const QString& id) const { return *RenderFlow::of(element(id)); }
    /// Of a box, in the box around it.
    QRectF placeOf(const QString& id) const { return {box(id).position(), box(id).size()}; }
    // In the coordinates of the element's box. An element whose format has changed has no bounds
    // until its flow is updated, and value() then throws.
    QRectF boundsOf(const QString& id) const { return TxlUtil::getFlowElementBounds(element(id)).value(); }
    QPointF centreOfText(const QString& id) const { return box(id).mapToScene(boundsOf(id).center()); }

    std::shared_ptr<XHTML> document;
    XHTMLRichText* richText = nullptr;
};

} // namespace textLayout
