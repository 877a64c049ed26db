/*
 * Turns a popup's configured scale steps into one running sequence and tells which step it ends
 * on; both methods choose the list by the same flag and skip empty entries, so they agree on the
 * end scale.
 */
#include "game/ui/api/PopupAnimationConfig.h"

#include "Platform/Tween/TweenManager.h"

namespace Game::UI {

std::shared_ptr<Platform::Tween::Sequence> PopupAnimationConfig::DoPopupScaleAnimation(
    Platform::Engine::Transform& transform, bool visible) const {
    auto sequence = Platform::Tween::TweenManager::Current().CreateSequence();
    // Its steps die with the transform's object; so does the whole, hooks and all.
    sequence->SetLink(transform.GetGameObject());
    for (const auto& step : visible ? PopupOpenAnimationSequence : PopupCloseAnimationSequence) {
        if (step) sequence->Append(step->PlayScale(transform));
    }
    return sequence;
}

const TweenAnimationVector3Step* PopupAnimationConfig::FinalScaleStep(bool visible) const {
    const auto& steps = visible ? PopupOpenAnimationSequence : PopupCloseAnimationSequence;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // The first * gives the optional, the second its step. The pointer leads into the config's
        // own vector, so it is valid only while the config lives and that list is unchanged.
        if (*step) return &**step;
    }
    return nullptr;
}

}  // namespace Game::UI
