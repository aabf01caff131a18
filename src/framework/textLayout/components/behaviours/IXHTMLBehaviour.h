#pragma once

#include <QObject>

#include <memory>

namespace textLayout {

class FloatableTextFlow;
class FlowElementXmlBiMap;
class XHTML;
class XHTMLRichText;

/// Adds interaction to what an `XHTMLRichText` has rendered. What a call throws is logged.
class IXHTMLBehaviour {
public:
    virtual ~IXHTMLBehaviour() = default;

    /// Once, when the rich text first arrives on the stage.
    virtual void onCreateChildren() {}
    /// A flow of the render tree, the root's or a box's, has been laid out.
    virtual void onTextFlowUpdate(FloatableTextFlow& /*flow*/) {}
    /// A node has been imported. The tree is laid out after all behaviours have heard of it.
    virtual void onImportComplete(const std::shared_ptr<XHTML>& /*xhtml*/, FlowElementXmlBiMap& /*map*/) {}
    /// A flow is about to go, because the rich text shows something else.
    virtual void onTextFlowClear(FloatableTextFlow& /*flow*/) {}
};

/// The base of every behaviour. Use the behaviour as the owner of its connections to flow elements: it is
/// deleted once its rich text has left the stage.
class AbstractXHTMLBehaviour : public QObject, public IXHTMLBehaviour {
public:
    explicit AbstractXHTMLBehaviour(XHTMLRichText& container) : m_container(container) {}

protected:
    /// Behaviours dispatch their bubbling events from here.
    XHTMLRichText& container() const { return m_container; }

private:
    XHTMLRichText& m_container;
};

} // namespace textLayout
