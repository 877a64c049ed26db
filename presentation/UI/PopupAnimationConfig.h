#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Sequence.h"
#include "presentation/UI/TweenAnimationColorStep.h"
#include "presentation/UI/TweenAnimationVector3Step.h"

namespace Runtime::UI {

// How a popup shows and hides (a configuration asset): the view's scale steps when it
// opens and when it closes, and the background colour of the visible and of the hidden
// popup. An entry of a sequence may be empty; it is skipped.
struct PopupAnimationConfig {
    std::vector<std::optional<TweenAnimationVector3Step>> PopupOpenAnimationSequence;
    std::vector<std::optional<TweenAnimationVector3Step>> PopupCloseAnimationSequence;
    TweenAnimationColorStep OpenBackgroundColorAnimation;
    TweenAnimationColorStep HiddenBackgroundColorAnimation;

    // The open sequence when visible, else the close one: one scale tween of the
    // transform per present step, in list order, each starting from the scale the one
    // before left. Started on the current tween manager.
    std::shared_ptr<Platform::Tween::Sequence> DoPopupScaleAnimation(Platform::Engine::Transform& transform,
                                                                     bool visible) const;
    // The last present step of that sequence, whose target is where the animation ends;
    // null when it has none.
    const TweenAnimationVector3Step* FinalScaleStep(bool visible) const;
};

}  // namespace Runtime::UI
