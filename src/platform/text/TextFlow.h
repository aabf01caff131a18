#pragma once

#include "platform/text/FlowComposer.h"
#include "platform/text/FlowGroupElement.h"

namespace text {

class FlowItem;

/// Gives elements their formats from outside the flow, such as from a style sheet.
class FormatResolver {
public:
    virtual ~FormatResolver() = default;

    virtual Format resolveFormat(const FlowElement& element) const = 0;
};

/// The root of a tree of elements: one rectangle of text.
class TextFlow : public FlowGroupElement {
    Q_OBJECT

public:
    TextFlow() : FlowGroupElement(QStringLiteral("TextFlow")) {}

    const FormatResolver* formatResolver() const { return m_resolver.get(); }
    void setFormatResolver(std::shared_ptr<const FormatResolver> resolver);
    /// What the flow itself inherits.
    void setHostFormat(const Format& format);
    /// The room between the flow's edges and its text.
    virtual QMarginsF padding() const { return computedFormat().padding; }

    /// Lays out what is damaged. Without a width no line wraps, and the flow is as wide as its content.
    void compose(std::optional<double> width);
    const FlowComposer& composer() const { return m_composer; }
    bool isDamaged() const { return m_isDamaged; }
    /// Of all its compositions: how many paragraphs broke their lines on several threads at once, before
    /// they were placed (see `FlowComposer`).
    int paragraphsLaidOutAhead() const { return m_paragraphsLaidOutAhead; }
    void markDamaged();

    /// The item that shows the flow, in whose coordinates all its geometry is given; null for none.
    FlowItem* container() const { return m_container; }
    /// Has the container lay out and show the flow at once.
    void update() { emit updateRequested(); }

signals:
    void damaged();
    void updateRequested();

private:
    friend class FlowItem;

    ComputedFormat inheritedFormat() const final { return ComputedFormat().derive(m_hostFormat); }

    std::shared_ptr<const FormatResolver> m_resolver;
    Format m_hostFormat;
    FlowComposer m_composer;
    FlowItem* m_container = nullptr;
    bool m_isDamaged = true;
    int m_paragraphsLaidOutAhead = 0;
};

} // namespace text
