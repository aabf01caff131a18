#pragma once

#include "framework/lumio/view/xhtmlexercise/components/behaviours/ExerciseBehaviour.h"

/// The behaviours that open a window when something in the text is tapped.
namespace lumio {

/// The nodes that the model's pop-ups name.
class PopupableBehaviour final : public ExerciseBehaviour {
public:
    using ExerciseBehaviour::ExerciseBehaviour;

private:
    void bind() override;
};

/// Pictures with a `largeWidth` and a `largeHeight`.
class EnlargeImageBehaviour final : public ExerciseBehaviour {
public:
    using ExerciseBehaviour::ExerciseBehaviour;

private:
    void bind() override;
};

/// Elements of the class "recorder-button".
class RecorderButtonBehaviour final : public ExerciseBehaviour {
public:
    using ExerciseBehaviour::ExerciseBehaviour;

private:
    void bind() override;
};

} // namespace lumio
