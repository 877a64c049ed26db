#pragma once

#include <memory>

#include "Platform/Character/HumanoidRig.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// A character a person can see without a modelled avatar: one skinned mesh (a capsule
// body, a round head and capsule limbs, each part following its bone of a procedural
// humanoid rig) on the object's child "Body", standing on its object's origin. It walks as its animator says: while
// the animator's Moving parameter is on, the legs swing and the arms swing against them
// at a pace that follows its Speed; standing, the limbs settle back. A snap of the
// animator starts the stride again from a standing pose.
class CharacterFigure final : public Engine::Component {
public:
    // Metres covered by one full stride (both legs), and the swing of a leg at full pace.
    float strideLength = 1.4f;
    float swingDegrees = 32.0f;
    // The speed (units per second) from which the swing is full; slower walks swing less.
    float fullSwingSpeed = 2.0f;
    // How fast standing limbs settle back, as a share of the swing per second.
    float settleRate = 6.0f;

    // Adds the animator and the locomotion's AnimatorMonitor (when the object has
    // none), the rig, the figure's meshes in the colours given and this component to the
    // object; a second call returns the first figure.
    static constexpr Engine::Color DefaultBodyColor{0.2f, 0.45f, 0.85f, 1.0f};
    static constexpr Engine::Color DefaultLimbColor{0.93f, 0.76f, 0.6f, 1.0f};
    static CharacterFigure& Build(Engine::GameObject& character, Engine::Color bodyColor = DefaultBodyColor,
                                  Engine::Color limbColor = DefaultLimbColor,
                                  const HumanoidProportions& proportions = {});

    Engine::Animator* GetAnimator() const { return _animator.Get(); }
    // Where the stride is: 0 standing, a full stride every 2 pi.
    float WalkPhase() const { return _phase; }
    // The legs' current swing in degrees (the left leg forward when positive).
    float Swing() const { return _swing; }

protected:
    void Update() override;

private:
    void Pose();

    Engine::ObjectHandle<Engine::Animator> _animator;
    float _phase = 0.0f;
    float _swing = 0.0f;
    int _snaps = 0;
};

}  // namespace Platform::Character
