#pragma once

#include "framework/lumio/view/xhtmlexercise/components/behaviours/ExerciseBehaviour.h"

namespace lumio {

/// Lets the learner pick up the boxes that are marked `draggable`. A drop target starts the drag of the word
/// that it holds by itself.
class DraggableBehaviour final : public ExerciseBehaviour {
public:
    using ExerciseBehaviour::ExerciseBehaviour;

private:
    void bind() override;
    bool canDrag(const xml::Node& node) const;
    /// Runs on a press on the first leaf of the box.
    void onFlowElementMouseMove(const xml::Node& node, textLayout::FloatableTextFlow& box,
                                QPointF scenePosition);
};

} // namespace lumio
