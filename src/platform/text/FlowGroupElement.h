#pragma once

#include "platform/text/FlowElement.h"

#include <memory>
#include <vector>

namespace text {

class ParagraphLayout;

/// An element with children. Paragraphs, links and inline groups hold inline elements; all other groups
/// are containers, which hold paragraphs and containers.
class FlowGroupElement : public FlowElement {
    Q_OBJECT

public:
    const std::vector<std::unique_ptr<FlowElement>>& childElements() const { return m_children; }
    virtual bool isContainer() const { return !isInline(); }
    bool isInline() const override { return false; }

    /// Throws for an inline element in a container, and for any other element outside one.
    template <class Element>
    Element& addChild(std::unique_ptr<Element> child)
    {
        return static_cast<Element&>(adopt(std::move(child)));
    }
    /// Moves the children from position `first` on into `group`, which takes their place.
    void wrapChildren(size_t first, std::unique_ptr<FlowGroupElement> group);

    FlowLeafElement* getFirstLeaf() final;
    void formatChanged() final;

    /// This element and all below it that are of a class or have an interface, in document order.
    template <class Kind>
    std::vector<Kind*> getElementsByClass()
    {
        std::vector<FlowElement*> elements;
        collect(elements);
        std::vector<Kind*> matches;
        for (FlowElement* element : elements) {
            if (auto* match = dynamic_cast<Kind*>(element))
                matches.push_back(match);
        }
        return matches;
    }

protected:
    using FlowElement::FlowElement;

private:
    FlowElement& adopt(std::unique_ptr<FlowElement> child);
    void collect(std::vector<FlowElement*>& elements);

    std::vector<std::unique_ptr<FlowElement>> m_children;
};

class InlineGroupElement : public FlowGroupElement {
    Q_OBJECT

public:
    explicit InlineGroupElement(const QString& typeName = QStringLiteral("g")) : FlowGroupElement(typeName) {}

    bool isInline() const final { return true; }
};

class LinkElement : public InlineGroupElement {
    Q_OBJECT

public:
    LinkElement() : InlineGroupElement(QStringLiteral("a")) {}

    /// A link without an address is only a thing to tap.
    QString href;
    QString target;
};

class ParagraphElement : public FlowGroupElement {
    Q_OBJECT

public:
    ParagraphElement();
    ~ParagraphElement() override;

    bool isContainer() const final { return false; }

    /// Made on demand, and kept until something in the paragraph changes.
    ParagraphLayout& layout();
    /// Null until the paragraph is laid out, and again once it has changed.
    const ParagraphLayout* currentLayout() const { return m_layout.get(); }
    void discardLayout();

private:
    std::unique_ptr<ParagraphLayout> m_layout;
};

class DivElement : public FlowGroupElement {
    Q_OBJECT

public:
    DivElement() : FlowGroupElement(QStringLiteral("div")) {}
};

class ListElement : public FlowGroupElement {
    Q_OBJECT

public:
    ListElement() : FlowGroupElement(QStringLiteral("list")) {}
};

/// Indented, with the marker that its `listStyleType` asks for.
class ListItemElement : public FlowGroupElement {
    Q_OBJECT

public:
    ListItemElement() : FlowGroupElement(QStringLiteral("li")) {}
};

} // namespace text
