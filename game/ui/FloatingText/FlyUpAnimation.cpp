/*
 * Runs two tweens as one clip, a rise and a late fade; Play starts them and Stop ends both, also
 * when the object is disabled.
 */
#include "game/ui/FloatingText/FlyUpAnimation.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "game/ui/GraphicTweens.h"

namespace Game::UI {

bool FlyUpAnimation::IsPlaying() const { return (_rise && _rise->IsActive()) || (_fade && _fade->IsActive()); }

void FlyUpAnimation::Play() {
    // Ends an earlier run first, so that two rises do not pull at the same object.
    Stop();
    Platform::Tween::TweenManager* tweens = Platform::Tween::TweenManager::TryCurrent();
    if (!tweens || !GetGameObject().IsActiveInHierarchy()) return;
    const float length = ClipLength();
    Platform::Engine::Transform& transform = GetGameObject().GetTransform();
    Platform::Engine::Vector3 top = transform.GetLocalPosition();
    top.y += riseHeight;
    _rise = Platform::Tween::TransformTweens::LocalMove(transform, top, length);
    _rise->SetEase(Platform::Tween::Ease::OutQuad);

    Platform::Ui::Graphic* graphic = fadedGraphic.Get();
    if (!graphic) return;
    // Half the length is delay and half is duration: for a 1-second clip the fade runs from 0.5 to
    // 1 and ends with the rise.
    _fade = GraphicTweens::Fade(*tweens, *graphic, 0.0f, length * 0.5f);
    _fade->SetDelay(length * 0.5f);
    _fade->SetEase(Platform::Tween::Ease::InQuad);
}

void FlyUpAnimation::Stop() {
    if (_rise) _rise->Kill();
    if (_fade) _fade->Kill();
    _rise.reset();
    _fade.reset();
}

}  // namespace Game::UI
