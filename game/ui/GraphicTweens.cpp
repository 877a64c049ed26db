/*
 * Builds a tween that drives only the alpha of a graphic, through a getter and a setter that share
 * a handle to it.
 */
#include "game/ui/GraphicTweens.h"

#include "Platform/Engine/ObjectHandle.h"

namespace Game::UI {

std::shared_ptr<Platform::Tween::Tweener<float>> GraphicTweens::Fade(Platform::Tween::TweenManager& tweens,
                                                                     Platform::Ui::Graphic& graphic, float endValue,
                                                                     float duration) {
    Platform::Engine::ObjectHandle<Platform::Ui::Graphic> target(&graphic);
    auto fade = tweens.To<float>(
        [target] {
            Platform::Ui::Graphic* alive = target.Get();
            return alive ? alive->GetColor().a : 0.0f;
        },
        [target](float alpha) {
            if (Platform::Ui::Graphic* alive = target.Get()) {
                // The colour is read afresh on each write, so a change made to red, green or blue
                // during the fade is kept.
                Platform::Engine::Color color = alive->GetColor();
                color.a = alpha;
                alive->SetColor(color);
            }
        },
        endValue, duration);
    fade->SetLink(graphic);
    return fade;
}

}  // namespace Game::UI
