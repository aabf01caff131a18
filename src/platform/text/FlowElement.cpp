/*
 * Finds an element's place in its tree by climbing parent pointers, and computes its format from
 * there. A format is computed on first request, recursing up to the root, and cached until
 * `formatChanged` drops it. Changes that affect layout end in `damage`, which discards the
 * paragraph's layout and marks the flow.
 */
#include "platform/text/FlowElement.h"

#include "platform/text/TextFlow.h"

#include <QMetaMethod>

namespace text {

TextFlow* FlowElement::getTextFlow() const
{
    const FlowElement* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return qobject_cast<TextFlow*>(const_cast<FlowElement*>(root));
}

// An inline element climbs to its nearest block. A block is tested itself, so a div yields null,
// as does a span outside any paragraph.
ParagraphElement* FlowElement::getParagraph() const
{
    const FlowElement* block = this;
    while (block && block->isInline())
        block = block->m_parent;
    return qobject_cast<ParagraphElement*>(const_cast<FlowElement*>(block));
}

void FlowElement::setStyle(const QString& name, const QString& value)
{
    m_format.insert(name, value);
    formatChanged();
}

const ComputedFormat& FlowElement::computedFormat() const
{
    if (!m_computedFormat) {
        // A copy, so that what the resolver supplies never enters the element's own declarations.
        Format declared = m_format;
        if (const TextFlow* flow = getTextFlow(); flow && flow->formatResolver())
            declared.insert(flow->formatResolver()->resolveFormat(*this));
        m_computedFormat = inheritedFormat().derive(declared);
    }
    return *m_computedFormat;
}

ComputedFormat FlowElement::inheritedFormat() const
{
    ComputedFormat format = m_parent ? m_parent->computedFormat() : ComputedFormat();
    // The flow's background fills its box; that of any other element highlights the text within.
    if (m_parent && !m_parent->parentElement())
        format.backgroundColor = QColor();
    return format;
}

void FlowElement::formatChanged()
{
    m_computedFormat.reset();
    damage();
}

bool FlowElement::hasClickListener() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&FlowElement::clicked));
}

void FlowElement::damage()
{
    if (ParagraphElement* paragraph = getParagraph())
        paragraph->discardLayout();
    if (TextFlow* flow = getTextFlow())
        flow->markDamaged();
}

void SpanElement::setText(const QString& text)
{
    // The exchange returns the old text, so setting an equal one keeps the layout.
    if (std::exchange(m_text, text) != text)
        damage();
}

void SpanElement::setRoom(const QMarginsF& room)
{
    if (std::exchange(m_room, room) != room)
        damage();
}

void SpanElement::setBreakable(bool breakable)
{
    m_isBreakable = breakable;
    damage();
}

} // namespace text
