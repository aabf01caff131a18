#pragma once

#include "framework/textLayout/components/behaviours/IXHTMLBehaviour.h"

namespace text {
class FlowElement;
}

namespace textLayout {

class IComponentElement;

/// Creates the controls of gaps, drop-downs, audio and video, and keeps each over the room that its element
/// reserves. Once the answers are seen, the marking classes decide which of them show.
class OverlayBehaviour final : public AbstractXHTMLBehaviour {
public:
    using AbstractXHTMLBehaviour::AbstractXHTMLBehaviour;

    void onImportComplete(const std::shared_ptr<XHTML>& xhtml, FlowElementXmlBiMap& map) override;
    void onTextFlowUpdate(FloatableTextFlow& flow) override;
    void onTextFlowClear(FloatableTextFlow& flow) override;

private:
    void place(IComponentElement& element, FloatableTextFlow& flow);
    bool isHeldBack(const text::FlowElement& element) const;
    void onSeeAnswers();

    std::shared_ptr<FlowElementXmlBiMap> m_xmlBiMap;
    QMetaObject::Connection m_seeAnswers;
    bool m_areAnswersSeen = false;
};

} // namespace textLayout
