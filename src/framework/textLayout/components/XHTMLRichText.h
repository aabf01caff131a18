#pragma once

#include "framework/textLayout/components/behaviours/IXHTMLBehaviour.h"
#include "framework/textLayout/events/RichTextEvents.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/xml/Node.h"

#include <QColor>

namespace textLayout {

class RenderFlow;
class XHTMLCSS;

/// Shows one node of a document as laid-out rich text. It takes its width from its parent and offers the
/// height of the text as its implicit height. It has no skin. When it leaves the stage, it forgets its
/// document, its behaviours and its style sheets.
class XHTMLRichText : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)

public:
    XHTMLRichText();

    /// Changes of the document and the selector lead to one import, in the next property pass after the
    /// document's style sheet has arrived.
    void setXhtml(std::shared_ptr<XHTML> xhtml);
    /// A CSS selector: "#body", "body > header".
    void setNodeId(const QString& selector);

    /// Makes one behaviour of each class; they are always called in this order. Only the first call counts.
    template <class... Behaviours>
    void setBehaviours()
    {
        if (!std::exchange(m_hasBehaviours, true))
            (addBehaviour(new Behaviours(*this)), ...);
    }

    /// The style sheets of the last import, which can style any node; null before `cssParsed`.
    const XHTMLCSS* css() const { return m_css.get(); }
    /// The root of the render tree; null while nothing is shown.
    RenderFlow* renderFlow() const { return m_renderFlow; }
    /// The node that is shown; null while nothing is.
    xml::Node node() const { return m_renderFlow ? m_node : xml::Node(); }
    /// The text and boxes within `rectangle`, on white and without controls.
    QImage snapshot(const QRectF& rectangle) const;

signals:
    /// After each import, when the text has been laid out if the rich text has a width.
    void cssParsed(const textLayout::XHTMLEvent& event);
    /// A tap anywhere on the text's boxes.
    void clicked(const textLayout::RenderFlowMouseEvent& event);
    /// The colour of text for which the style sheets declare none; it is read at each import.
    void colorChanged();

protected:
    void commitProperties() override;
    void onSkinAttached() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void addBehaviour(AbstractXHTMLBehaviour* behaviour);
    void forEachBehaviour(const std::function<void(IXHTMLBehaviour&)>& call);
    void invalidateRendering();
    void loadStyleLinks();
    void clearRendering();
    void releaseRendering();
    void import(const xml::Node& node);
    void adopt(RenderFlow& renderFlow);
    void layOut();

    std::shared_ptr<XHTML> m_xhtml;
    QString m_selector;
    bool m_isRenderingStale = false;
    QMetaObject::Connection m_waitForSheets;
    QColor m_color = Qt::black;
    RenderFlow* m_renderFlow = nullptr;
    xml::Node m_node;
    /// The map that holds the elements of `m_renderFlow`, for as long as they can be interacted with.
    std::shared_ptr<FlowElementXmlBiMap> m_map;
    std::shared_ptr<const XHTMLCSS> m_css;
    QList<QPointer<AbstractXHTMLBehaviour>> m_behaviours;
    bool m_hasBehaviours = false;
};

} // namespace textLayout
