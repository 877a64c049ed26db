#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Character/ICharacterAnimator.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// Owns the character's animator parameters: the movement, look and ability values and,
// per item slot, the item id with its state and substate index. It writes them into the
// engine Animator (the one given, else the one on its own object), whose parameters the
// clips or the procedural figure play; the locomotion writes its movement through it as
// its ICharacterAnimator.
//
// A float set with a damping time approaches its value on the engine's clock: each frame
// it covers 1 - e^(-deltaTime x timeScale / dampingTime) of what is left, and takes the
// value once within 1/10000 of it; a damping time of 0 sets it at once. Every setter
// answers whether it took the value (false when nothing changed); the subclass a
// networked copy uses refuses them while its animator is off.
class AnimatorMonitor : public Engine::Component, public ICharacterAnimator {
public:
    static constexpr const char* HorizontalMovementParameter = "HorizontalMovement";
    static constexpr const char* ForwardMovementParameter = "ForwardMovement";
    static constexpr const char* PitchParameter = "Pitch";
    static constexpr const char* YawParameter = "Yaw";
    static constexpr const char* SpeedParameter = "Speed";
    static constexpr const char* HeightParameter = "Height";
    static constexpr const char* MovingParameter = "Moving";
    static constexpr const char* AimingParameter = "Aiming";
    static constexpr const char* MovementSetIdParameter = "MovementSetID";
    static constexpr const char* AbilityIndexParameter = "AbilityIndex";
    static constexpr const char* AbilityIntDataParameter = "AbilityIntData";
    static constexpr const char* AbilityFloatDataParameter = "AbilityFloatData";
    static constexpr const char* GroundedParameter = "Grounded";
    // "Slot<n>ItemID", "Slot<n>ItemStateIndex", "Slot<n>ItemSubstateIndex".
    static std::string ItemIdParameter(int slot);
    static std::string ItemStateIndexParameter(int slot);
    static std::string ItemSubstateIndexParameter(int slot);

    // The damping the locomotion's own movement is written with (0: at once).
    float movementDampingTime = 0.0f;

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    Engine::Animator* GetAnimator() const;

    // The item slots whose parameters exist (0: none).
    void SetParameterSlotCount(int count);
    int ParameterSlotCount() const { return static_cast<int>(_slots.size()); }
    bool HasItemParameters() const { return !_slots.empty(); }

    // The current values (a damped float as far as it got).
    float HorizontalMovement() const { return _floats[HorizontalIndex].current; }
    float ForwardMovement() const { return _floats[ForwardIndex].current; }
    float Pitch() const { return _floats[PitchIndex].current; }
    float Yaw() const { return _floats[YawIndex].current; }
    float Speed() const { return _floats[SpeedIndex].current; }
    float AbilityFloatData() const { return _floats[AbilityFloatIndex].current; }
    float Height() const { return _height; }
    bool Moving() const { return _moving; }
    bool Aiming() const { return _aiming; }
    int MovementSetID() const { return _movementSetId; }
    int AbilityIndex() const { return _abilityIndex; }
    int AbilityIntData() const { return _abilityIntData; }
    // -1 / 0 for a slot out of range.
    int ItemSlotID(int slot) const;
    int ItemSlotStateIndex(int slot) const;
    int ItemSlotSubstateIndex(int slot) const;

    virtual bool SetHorizontalMovementParameter(float value, float timeScale, float dampingTime);
    virtual bool SetForwardMovementParameter(float value, float timeScale, float dampingTime);
    virtual bool SetPitchParameter(float value, float timeScale, float dampingTime);
    virtual bool SetYawParameter(float value, float timeScale, float dampingTime);
    virtual bool SetSpeedParameter(float value, float timeScale, float dampingTime);
    virtual bool SetAbilityFloatDataParameter(float value, float timeScale, float dampingTime);
    virtual bool SetHeightParameter(float value);
    virtual bool SetMovingParameter(bool value);
    virtual bool SetAimingParameter(bool value);
    virtual bool SetMovementSetIDParameter(int value);
    virtual bool SetAbilityIndexParameter(int value);
    virtual bool SetAbilityIntDataParameter(int value);
    // False (logged) for a slot out of range.
    virtual bool SetItemIDParameter(int slot, int value);
    virtual bool SetItemStateIndexParameter(int slot, int value, bool forceChange);
    virtual bool SetItemSubstateIndexParameter(int slot, int value, bool forceChange);

    // Puts every damped float at its value and the animator in its state at once; with
    // executeEvent the character hears "OnCharacterSnapAnimator" (true).
    virtual void SnapAnimator(bool executeEvent);

    // ICharacterAnimator: the locomotion's movement, with movementDampingTime.
    void SetMovement(float horizontal, float forward, float speed, bool moving, bool grounded) override;
    void SnapAnimator() override { SnapAnimator(true); }

protected:
    void Update() override;

private:
    enum FloatIndex { HorizontalIndex, ForwardIndex, PitchIndex, YawIndex, SpeedIndex, AbilityFloatIndex, FloatCount };
    struct DampedFloat {
        float current = 0.0f;
        float target = 0.0f;
        float timeScale = 1.0f;
        float dampingTime = 0.0f;
    };
    struct Slot {
        int itemId = -1;
        int stateIndex = 0;
        int substateIndex = 0;
    };
    static const char* FloatName(int index);
    bool SetDamped(int index, float value, float timeScale, float dampingTime);
    bool SetInt(int& field, int value, const char* name);
    bool SetSlotInt(int slot, int Slot::*field, int value, bool forceChange, std::string (*name)(int slot));
    void WriteFloat(int index);
    // The character the monitor belongs to: the object of the locomotion above it, else
    // its own.
    Engine::GameObject& Character() const;

    Engine::ObjectHandle<Engine::Animator> _animator;
    std::array<DampedFloat, FloatCount> _floats{};
    float _height = 0.0f;
    bool _moving = false;
    bool _aiming = false;
    int _movementSetId = 0;
    int _abilityIndex = 0;
    int _abilityIntData = 0;
    std::vector<Slot> _slots;
};

}  // namespace Platform::Character
