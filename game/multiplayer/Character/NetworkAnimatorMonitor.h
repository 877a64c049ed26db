#pragma once

#include "Platform/Character/AnimatorMonitor.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Game::Multiplayer {

class NetworkCharacterAnimatorMonitor;

// The animator monitor of a networked character's model: its setters act only while its
// animator is active and enabled (otherwise they change nothing and answer false), and a
// snap tells the character's NetworkCharacterAnimatorMonitor which ability it showed.
class NetworkAnimatorMonitor final : public Platform::Character::AnimatorMonitor {
public:
    using AnimatorMonitor::SnapAnimator;

    bool SetHorizontalMovementParameter(float value, float timeScale, float dampingTime) override;
    bool SetForwardMovementParameter(float value, float timeScale, float dampingTime) override;
    bool SetPitchParameter(float value, float timeScale, float dampingTime) override;
    bool SetYawParameter(float value, float timeScale, float dampingTime) override;
    bool SetSpeedParameter(float value, float timeScale, float dampingTime) override;
    bool SetAbilityFloatDataParameter(float value, float timeScale, float dampingTime) override;
    bool SetHeightParameter(float value) override;
    bool SetMovingParameter(bool value) override;
    bool SetAimingParameter(bool value) override;
    bool SetMovementSetIDParameter(int value) override;
    bool SetAbilityIndexParameter(int value) override;
    bool SetAbilityIntDataParameter(int value) override;
    bool SetItemIDParameter(int slot, int value) override;
    bool SetItemStateIndexParameter(int slot, int value, bool forceChange) override;
    bool SetItemSubstateIndexParameter(int slot, int value, bool forceChange) override;
    void SnapAnimator(bool executeEvent) override;

protected:
    void Awake() override;

private:
    bool AnimatorActive() const;

    Platform::Engine::ObjectHandle<NetworkCharacterAnimatorMonitor> _characterMonitor;
};

}  // namespace Game::Multiplayer
