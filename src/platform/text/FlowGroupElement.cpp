/*
 * Keeps the tree consistent as children are added, wrapped or restyled, and builds paragraph
 * layouts on demand. Every child enters through `adopt`, which checks its kind, sets its parent
 * and then drops its cached formats and the layout around it.
 */
#include "platform/text/FlowGroupElement.h"

#include "platform/base/Error.h"
#include "platform/text/ParagraphLayout.h"

namespace text {

FlowElement& FlowGroupElement::adopt(std::unique_ptr<FlowElement> child)
{
    if (child->isInline() == isContainer())
        throw base::Error("Unexpected element " + child->typeName() + " within " + typeName());

    child->m_parent = this;
    FlowElement& adopted = *m_children.emplace_back(std::move(child));
    adopted.formatChanged();
    return adopted;
}

void FlowGroupElement::wrapChildren(size_t first, std::unique_ptr<FlowGroupElement> group)
{
    // Added first, because growing the vector would invalidate the iterators below. With four
    // children and `first` at 1, the wrapper lands at index 4, takes 1 to 3, and ends at 1 once
    // the emptied slots are erased.
    FlowGroupElement& wrapper = addChild(std::move(group));
    const auto begin = m_children.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = m_children.end() - 1;
    for (auto child = begin; child != end; ++child)
        wrapper.adopt(std::move(*child));
    m_children.erase(begin, end);
}

FlowLeafElement* FlowGroupElement::getFirstLeaf()
{
    for (const auto& child : m_children) {
        if (FlowLeafElement* leaf = child->getFirstLeaf())
            return leaf;
    }
    return nullptr;
}

void FlowGroupElement::formatChanged()
{
    FlowElement::formatChanged();
    // Their formats derive from this one's.
    for (const auto& child : m_children)
        child->formatChanged();
}

void FlowGroupElement::collect(std::vector<FlowElement*>& elements)
{
    elements.push_back(this);
    for (const auto& child : m_children) {
        if (auto* group = qobject_cast<FlowGroupElement*>(child.get()))
            group->collect(elements);
        else
            elements.push_back(child.get());
    }
}

ParagraphElement::ParagraphElement() : FlowGroupElement(QStringLiteral("p")) {}

// Defined here, where `ParagraphLayout` is complete, as `unique_ptr` needs to delete it.
ParagraphElement::~ParagraphElement() = default;

ParagraphLayout& ParagraphElement::layout()
{
    if (!m_layout)
        m_layout = std::make_unique<ParagraphLayout>(*this);
    return *m_layout;
}

void ParagraphElement::discardLayout()
{
    m_layout.reset();
}

} // namespace text
