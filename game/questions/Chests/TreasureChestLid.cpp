/*
 * Moves the lid's angle toward its open or closed target by a limited step each frame and writes
 * it to the hinge.
 */
#include "game/questions/Chests/TreasureChestLid.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Questions {

void TreasureChestLid::OnDisable() {
    _angle = 0.0f;
    Apply();
}

void TreasureChestLid::Update() {
    const Platform::Engine::Animator* chestAnimator = animator.Get();
    const float target = chestAnimator && chestAnimator->GetBool(openParameter) ? openAngle : 0.0f;
    // With the defaults a full swing of 110 degrees at 360 per second takes about 0.31 s.
    _angle =
        Platform::Engine::Mathf::MoveTowards(_angle, target, degreesPerSecond * Platform::Engine::Time::DeltaTime());
    Apply();
}

void TreasureChestLid::Apply() {
    if (Platform::Engine::Transform* lid = hinge.Get()) lid->SetLocalEulerAngles({_angle, 0.0f, 0.0f});
}

}  // namespace Game::Questions
