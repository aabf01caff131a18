#pragma once

#include "framework/lumio/vo/content/Exercise.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "platform/text/FlowElement.h"

namespace lumio {

/// The base of the behaviours of an exercise's sections. Every section carries all of them, and each binds
/// only what its own section has rendered.
class ExerciseBehaviour : public textLayout::AbstractXHTMLBehaviour {
public:
    using AbstractXHTMLBehaviour::AbstractXHTMLBehaviour;

    void onImportComplete(const std::shared_ptr<textLayout::XHTML>& xhtml,
                          textLayout::FlowElementXmlBiMap& map) final;

protected:
    /// After each import of a node of an exercise.
    virtual void bind() = 0;

    Exercise& exercise() const { return *m_exercise; }
    /// Null for a node that this section does not show.
    text::FlowElement* elementOf(const xml::Node& node) const;

    /// Whether the node is this section's own or lies within it.
    bool isInSection(const xml::Node& node) const;

    /// Logs an error, and binds nothing, for a paragraph or a box; `context` ends the message.
    void onClick(text::FlowElement& element, std::function<void()> handler, const QString& context = {});
    /// Shows `cursor` over the element whenever `condition` holds.
    void showCursorOver(text::FlowElement& element, Qt::CursorShape cursor, std::function<bool()> condition);

    template <class Event>
    void dispatch(const Event& event) const
    {
        ui::SkinnableComponent::dispatch(container(), event);
    }

private:
    std::shared_ptr<Exercise> m_exercise;
};

} // namespace lumio
