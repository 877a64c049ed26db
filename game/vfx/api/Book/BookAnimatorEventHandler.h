#pragma once

#include <string_view>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "base/collections/ListenerList.h"

namespace Game::Vfx {

// Put on a character's animator object by the book it holds: hears the character's
// "Swipe" animation event and pulls the left hand onto the book. During the animator's
// inverse-kinematics pass, while this is enabled and the animator lives, the left hand's
// position and rotation weights are the IK weight and its position goal is the world
// position of the left-hand target. The animator keeps its goals until they are set
// again, so disabled the handler lets the hand go (both weights 0), and removed it does
// too (position weight 0).
class BookAnimatorEventHandler final : public Platform::Engine::Component,
                                       public Platform::Engine::IAnimatorIKHandler,
                                       public Platform::Engine::IAnimationEventReceiver {
public:
    static constexpr const char* SwipeEventName = "Swipe";

    // Raised by every swipe of the character's animation.
    Base::Collections::ListenerList<> OnSwipe;

    void Swipe() { OnSwipe.Raise(); }
    void SetReferences(Platform::Engine::Animator* animator, Platform::Engine::Transform* leftHandPosition);
    // 0 lets the hand go, 1 holds it on the target.
    void SetIKWeight(float weight) { _ikWeight = weight; }
    float IKWeight() const { return _ikWeight; }
    Platform::Engine::Animator* GetAnimator() const { return _animator.Get(); }

    void OnAnimatorIK(int layerIndex) override;
    void ReceiveAnimationEvent(std::string_view name) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> _animator;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _leftHandPosition;
    float _ikWeight = 0.0f;
};

}  // namespace Game::Vfx
