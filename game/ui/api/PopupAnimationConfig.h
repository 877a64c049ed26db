#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Sequence.h"
#include "game/ui/api/TweenAnimationSteps.h"

namespace Game::UI {

// How a popup shows and hides (a configuration asset): the view's scale steps when it
// opens and when it closes, and the background colour of the visible and of the hidden
// popup. An entry of a sequence may be empty; it is skipped.
//
// The defaults are the game's plain popup until a content asset says otherwise: the view
// overshoots a little and settles in 0.2 s, shrinks away in 0.1 s, and the background
// dims to 60 % black in 0.2 s and clears again.
struct PopupAnimationConfig {
    std::vector<std::optional<TweenAnimationVector3Step>> PopupOpenAnimationSequence{
        Step({1.05f, 1.05f, 1.05f}, 0.12f, Platform::Tween::Ease::OutQuad),
        Step({1.0f, 1.0f, 1.0f}, 0.08f, Platform::Tween::Ease::InOutQuad)};
    std::vector<std::optional<TweenAnimationVector3Step>> PopupCloseAnimationSequence{
        Step({0.9f, 0.9f, 0.9f}, 0.1f, Platform::Tween::Ease::InQuad)};
    TweenAnimationColorStep OpenBackgroundColorAnimation = Fade({0.0f, 0.0f, 0.0f, 0.6f});
    TweenAnimationColorStep HiddenBackgroundColorAnimation = Fade({0.0f, 0.0f, 0.0f, 0.0f});

    // The open sequence when visible, else the close one: one scale tween of the
    // transform per present step, in list order, each starting from the scale the one
    // before left. Started on the current tween manager.
    std::shared_ptr<Platform::Tween::Sequence> DoPopupScaleAnimation(Platform::Engine::Transform& transform,
                                                                     bool visible) const;
    // The last present step of that sequence, whose target is where the animation ends;
    // null when it has none.
    const TweenAnimationVector3Step* FinalScaleStep(bool visible) const;

private:
    static TweenAnimationVector3Step Step(Platform::Engine::Vector3 target, float duration,
                                          Platform::Tween::Ease ease) {
        TweenAnimationVector3Step step;
        step.TargetValue = target;
        step.Duration = duration;
        step.Ease = ease;
        return step;
    }
    static TweenAnimationColorStep Fade(Platform::Engine::Color target) {
        TweenAnimationColorStep step;
        step.TargetValue = target;
        step.Duration = 0.2f;
        step.Ease = Platform::Tween::Ease::Linear;
        return step;
    }
};

}  // namespace Game::UI
