#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Tween/Fwd.h"

namespace Game::Character {

// Drives a character's animator over time: layer weights eased to a target, and integer
// parameters held for a while and then put back to 0. One running tween per layer and
// one running pulse per parameter: a new one replaces the old, and all of them stop when
// the component is disabled.
class MultiLayerAnimatorController final : public Platform::Engine::Component {
public:
    // This object's animator unless another was set.
    Platform::Engine::Animator* GetAnimator() const { return _animator.Get(); }
    // Only a different animator is taken.
    void SetAnimator(Platform::Engine::Animator* animator);

    // From the layer's current weight to targetWeight over `duration` seconds, easing in
    // and out.
    void TweenLayerWeight(int layerIndex, float targetWeight, float duration);
    void StopLayerTween(int layerIndex);
    bool IsTweeningLayer(int layerIndex) const;

    // Sets the integer now and back to 0 after `duration` seconds.
    void SetInteger(const std::string& name, int value, float duration);
    bool IsPulsing(std::string_view name) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void KillAll();

    Platform::Engine::ObjectHandle<Platform::Engine::Animator> _animator;
    std::map<int, std::shared_ptr<Platform::Tween::Tween>> _layerTweens;
    std::map<std::string, std::shared_ptr<Platform::Tween::Tween>, std::less<>> _pulses;
};

}  // namespace Game::Character
