/*
 * Puts a guard in front of the base monitor's parameter setters and reports snaps to the
 * character's own monitor. Each setter asks AnimatorActive first and reaches the base class only
 * when it answers true. SnapAnimator is not guarded: it runs the base snap and then passes on the
 * ability index.
 */
#include "game/multiplayer/Character/NetworkAnimatorMonitor.h"

#include "Platform/Engine/GameObject.h"
#include "game/multiplayer/Character/NetworkCharacterAnimatorMonitor.h"

namespace Game::Multiplayer {

// May find nothing if the model is not yet under its character; SnapAnimator then searches again.
void NetworkAnimatorMonitor::Awake() {
    _characterMonitor = GetComponentInParent<NetworkCharacterAnimatorMonitor>(true);
}

// Asked afresh on each set, so a model switched off or on takes effect with the next parameter,
// without any notice to this class.
bool NetworkAnimatorMonitor::AnimatorActive() const {
    const Platform::Engine::Animator* animator = GetAnimator();
    return animator != nullptr && animator->IsActiveAndEnabled();
}

// The && keeps the base setter from running at all while the animator is off, so the base class is
// not handed a value that the animator did not take. The setters below work the same way.
bool NetworkAnimatorMonitor::SetHorizontalMovementParameter(float value, float timeScale, float dampingTime) {
    return AnimatorActive() && AnimatorMonitor::SetHorizontalMovementParameter(value, timeScale, dampingTime);
}
bool NetworkAnimatorMonitor::SetForwardMovementParameter(float value, float timeScale, float dampingTime) {
    return AnimatorActive() && AnimatorMonitor::SetForwardMovementParameter(value, timeScale, dampingTime);
}
bool NetworkAnimatorMonitor::SetPitchParameter(float value, float timeScale, float dampingTime) {
    return AnimatorActive() && AnimatorMonitor::SetPitchParameter(value, timeScale, dampingTime);
}
bool NetworkAnimatorMonitor::SetYawParameter(float value, float timeScale, float dampingTime) {
    return AnimatorActive() && AnimatorMonitor::SetYawParameter(value, timeScale, dampingTime);
}
bool NetworkAnimatorMonitor::SetSpeedParameter(float value, float timeScale, float dampingTime) {
    return AnimatorActive() && AnimatorMonitor::SetSpeedParameter(value, timeScale, dampingTime);
}
bool NetworkAnimatorMonitor::SetAbilityFloatDataParameter(float value, float timeScale, float dampingTime) {
    return AnimatorActive() && AnimatorMonitor::SetAbilityFloatDataParameter(value, timeScale, dampingTime);
}
bool NetworkAnimatorMonitor::SetHeightParameter(float value) {
    return AnimatorActive() && AnimatorMonitor::SetHeightParameter(value);
}
bool NetworkAnimatorMonitor::SetMovingParameter(bool value) {
    return AnimatorActive() && AnimatorMonitor::SetMovingParameter(value);
}
bool NetworkAnimatorMonitor::SetAimingParameter(bool value) {
    return AnimatorActive() && AnimatorMonitor::SetAimingParameter(value);
}
bool NetworkAnimatorMonitor::SetMovementSetIDParameter(int value) {
    return AnimatorActive() && AnimatorMonitor::SetMovementSetIDParameter(value);
}
bool NetworkAnimatorMonitor::SetAbilityIndexParameter(int value) {
    return AnimatorActive() && AnimatorMonitor::SetAbilityIndexParameter(value);
}
bool NetworkAnimatorMonitor::SetAbilityIntDataParameter(int value) {
    return AnimatorActive() && AnimatorMonitor::SetAbilityIntDataParameter(value);
}
bool NetworkAnimatorMonitor::SetItemIDParameter(int slot, int value) {
    return AnimatorActive() && AnimatorMonitor::SetItemIDParameter(slot, value);
}
// forceChange is only passed on to the base class; it does not get a value past the guard.
bool NetworkAnimatorMonitor::SetItemStateIndexParameter(int slot, int value, bool forceChange) {
    return AnimatorActive() && AnimatorMonitor::SetItemStateIndexParameter(slot, value, forceChange);
}
bool NetworkAnimatorMonitor::SetItemSubstateIndexParameter(int slot, int value, bool forceChange) {
    return AnimatorActive() && AnimatorMonitor::SetItemSubstateIndexParameter(slot, value, forceChange);
}

// The base snap comes first, so the ability index reported afterwards is the one that holds once
// the snap is done.
void NetworkAnimatorMonitor::SnapAnimator(bool executeEvent) {
    AnimatorMonitor::SnapAnimator(executeEvent);
    // Covers a monitor that was missing at Awake or has gone since; if there is still none, the
    // snap stays local and nothing is reported.
    if (!_characterMonitor) _characterMonitor = GetComponentInParent<NetworkCharacterAnimatorMonitor>(true);
    if (NetworkCharacterAnimatorMonitor* monitor = _characterMonitor.Get()) monitor->AnimatorSnapped(AbilityIndex());
}

}  // namespace Game::Multiplayer
