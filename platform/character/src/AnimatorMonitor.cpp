/*
 * Keeps its own copy of the character's animation parameters and passes changes on to the
 * animator. Integers, flags and the height are written as soon as they differ from the copy. The
 * other floats are damped: a setter stores a target, and Update moves the current value towards it
 * frame by frame, unless no damping is asked for or SnapAnimator ends the wait. Item parameters
 * live in numbered slots, which must be made with SetParameterSlotCount before they can be set.
 */
#include "Platform/Character/AnimatorMonitor.h"

#include <cmath>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

namespace {

// Closer than this a damped float takes its value: the figure cannot show the difference.
constexpr float SettledDifference = 0.0001f;

}  // namespace

// The slot number is part of the name: slot 1 gives "Slot1ItemID".
std::string AnimatorMonitor::ItemIdParameter(int slot) { return "Slot" + std::to_string(slot) + "ItemID"; }
std::string AnimatorMonitor::ItemStateIndexParameter(int slot) {
    return "Slot" + std::to_string(slot) + "ItemStateIndex";
}
std::string AnimatorMonitor::ItemSubstateIndexParameter(int slot) {
    return "Slot" + std::to_string(slot) + "ItemSubstateIndex";
}

const char* AnimatorMonitor::FloatName(int index) {
    switch (index) {
        case HorizontalIndex:
            return HorizontalMovementParameter;
        case ForwardIndex:
            return ForwardMovementParameter;
        case PitchIndex:
            return PitchParameter;
        case YawIndex:
            return YawParameter;
        case SpeedIndex:
            return SpeedParameter;
        default:
            // Covers AbilityFloatIndex, the one damped float without a case of its own.
            return AbilityFloatDataParameter;
    }
}

Engine::Animator* AnimatorMonitor::GetAnimator() const {
    // An animator given explicitly wins; otherwise the one on this object is looked up again on
    // each call, so one added later is found.
    if (Engine::Animator* given = _animator.Get()) return given;
    return GetComponent<Engine::Animator>();
}

// A negative count means no slots. Growing keeps the values of the existing slots, while shrinking
// drops those of the slots cut off.
void AnimatorMonitor::SetParameterSlotCount(int count) { _slots.resize(static_cast<std::size_t>(std::max(count, 0))); }

int AnimatorMonitor::ItemSlotID(int slot) const {
    // An unknown slot reads as -1, while the two state getters below answer 0 for one.
    return slot >= 0 && slot < ParameterSlotCount() ? _slots[static_cast<std::size_t>(slot)].itemId : -1;
}
int AnimatorMonitor::ItemSlotStateIndex(int slot) const {
    return slot >= 0 && slot < ParameterSlotCount() ? _slots[static_cast<std::size_t>(slot)].stateIndex : 0;
}
int AnimatorMonitor::ItemSlotSubstateIndex(int slot) const {
    return slot >= 0 && slot < ParameterSlotCount() ? _slots[static_cast<std::size_t>(slot)].substateIndex : 0;
}

void AnimatorMonitor::WriteFloat(int index) {
    // Writes the damped value reached so far, not the target.
    if (Engine::Animator* animator = GetAnimator())
        animator->SetFloat(FloatName(index), _floats[static_cast<std::size_t>(index)].current);
}

// Returns true when the call changed something, which under damping means a new target: the
// animator's float then follows in Update.
bool AnimatorMonitor::SetDamped(int index, float value, float timeScale, float dampingTime) {
    DampedFloat& f = _floats[static_cast<std::size_t>(index)];
    // A NaN or infinite target would spread into the current value through the damping step, so it
    // is refused before anything is stored.
    if (!std::isfinite(value)) return false;
    // Stored ahead of the equality check, so that repeating a target can still change the pace at
    // which it is approached.
    f.timeScale = timeScale;
    f.dampingTime = dampingTime;
    // A repeated target is no change while damping. Without damping the current value must have
    // arrived too: with target 1 and current 0.4, a call with 1 and damping time 0 goes on and
    // jumps to 1.
    if (f.target == value && (dampingTime > 0.0f || f.current == value)) return false;
    f.target = value;
    if (dampingTime <= 0.0f || timeScale <= 0.0f) {
        f.current = value;
        WriteFloat(index);
    }
    return true;
}

bool AnimatorMonitor::SetHorizontalMovementParameter(float value, float timeScale, float dampingTime) {
    return SetDamped(HorizontalIndex, value, timeScale, dampingTime);
}
bool AnimatorMonitor::SetForwardMovementParameter(float value, float timeScale, float dampingTime) {
    return SetDamped(ForwardIndex, value, timeScale, dampingTime);
}
bool AnimatorMonitor::SetPitchParameter(float value, float timeScale, float dampingTime) {
    return SetDamped(PitchIndex, value, timeScale, dampingTime);
}
bool AnimatorMonitor::SetYawParameter(float value, float timeScale, float dampingTime) {
    return SetDamped(YawIndex, value, timeScale, dampingTime);
}
bool AnimatorMonitor::SetSpeedParameter(float value, float timeScale, float dampingTime) {
    return SetDamped(SpeedIndex, value, timeScale, dampingTime);
}
bool AnimatorMonitor::SetAbilityFloatDataParameter(float value, float timeScale, float dampingTime) {
    return SetDamped(AbilityFloatIndex, value, timeScale, dampingTime);
}

bool AnimatorMonitor::SetHeightParameter(float value) {
    // NaN differs from itself, so without the finite check it would count as a change on each
    // call.
    if (!std::isfinite(value) || value == _height) return false;
    _height = value;
    if (Engine::Animator* animator = GetAnimator()) animator->SetFloat(HeightParameter, value);
    return true;
}

bool AnimatorMonitor::SetMovingParameter(bool value) {
    if (value == _moving) return false;
    _moving = value;
    if (Engine::Animator* animator = GetAnimator()) animator->SetBool(MovingParameter, value);
    return true;
}

bool AnimatorMonitor::SetAimingParameter(bool value) {
    if (value == _aiming) return false;
    _aiming = value;
    if (Engine::Animator* animator = GetAnimator()) animator->SetBool(AimingParameter, value);
    return true;
}

// Shared by the integer parameters outside the slots: the field is both the stored copy and the
// test for a change, so it must belong to the parameter that is named.
bool AnimatorMonitor::SetInt(int& field, int value, const char* name) {
    if (value == field) return false;
    field = value;
    if (Engine::Animator* animator = GetAnimator()) animator->SetInteger(name, value);
    return true;
}

bool AnimatorMonitor::SetMovementSetIDParameter(int value) {
    return SetInt(_movementSetId, value, MovementSetIdParameter);
}
bool AnimatorMonitor::SetAbilityIndexParameter(int value) {
    return SetInt(_abilityIndex, value, AbilityIndexParameter);
}
bool AnimatorMonitor::SetAbilityIntDataParameter(int value) {
    return SetInt(_abilityIntData, value, AbilityIntDataParameter);
}

// The member pointer picks which of the slot's integers to set, and the name function builds the
// matching parameter name; the two must be passed as a pair. With forceChange an equal value is
// written again and reported as a change.
bool AnimatorMonitor::SetSlotInt(int slot, int Slot::*field, int value, bool forceChange,
                                 std::string (*name)(int slot)) {
    if (slot < 0 || slot >= ParameterSlotCount()) {
        Log::Debug::LogWarning("The animator has no item slot " + std::to_string(slot) + " (it has " +
                               std::to_string(ParameterSlotCount()) + "); " + name(slot) + " stays");
        return false;
    }
    int& current = _slots[static_cast<std::size_t>(slot)].*field;
    // Each frame repeats most values: the parameter's name is made only for a change.
    if (current == value && !forceChange) return false;
    current = value;
    if (Engine::Animator* animator = GetAnimator()) animator->SetInteger(name(slot), value);
    return true;
}

bool AnimatorMonitor::SetItemIDParameter(int slot, int value) {
    return SetSlotInt(slot, &Slot::itemId, value, false, &ItemIdParameter);
}
bool AnimatorMonitor::SetItemStateIndexParameter(int slot, int value, bool forceChange) {
    return SetSlotInt(slot, &Slot::stateIndex, value, forceChange, &ItemStateIndexParameter);
}
bool AnimatorMonitor::SetItemSubstateIndexParameter(int slot, int value, bool forceChange) {
    return SetSlotInt(slot, &Slot::substateIndex, value, forceChange, &ItemSubstateIndexParameter);
}

void AnimatorMonitor::SnapAnimator(bool executeEvent) {
    for (int i = 0; i < FloatCount; ++i) {
        DampedFloat& f = _floats[static_cast<std::size_t>(i)];
        // Ends the damping at once: the floats are at their targets before the animator itself
        // snaps, and listeners to the event run after both.
        f.current = f.target;
        WriteFloat(i);
    }
    if (Engine::Animator* animator = GetAnimator()) animator->Snap();
    if (executeEvent) CharacterEvents::Of(Character()).Execute<bool>("OnCharacterSnapAnimator", true);
}

void AnimatorMonitor::SetMovement(float horizontal, float forward, float speed, bool moving, bool grounded) {
    SetHorizontalMovementParameter(horizontal, 1.0f, movementDampingTime);
    SetForwardMovementParameter(forward, 1.0f, movementDampingTime);
    SetSpeedParameter(speed, 1.0f, movementDampingTime);
    SetMovingParameter(moving);
    // Grounded has no stored copy here, so it is written on each call, unlike the values above.
    if (Engine::Animator* animator = GetAnimator()) animator->SetBool(GroundedParameter, grounded);
}

// Inputs: each damped float's target, time scale and damping time; state: its current
// value; output: the animator's float, once a frame while it moves.
void AnimatorMonitor::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    for (int i = 0; i < FloatCount; ++i) {
        DampedFloat& f = _floats[static_cast<std::size_t>(i)];
        // A settled float costs no animator write.
        if (f.current == f.target) continue;
        const float left = f.target - f.current;
        // The damping time is tested here so that the division below never sees zero.
        if (std::fabs(left) <= SettledDifference || f.dampingTime <= 0.0f) {
            f.current = f.target;
        } else {
            // Covers a share of the remaining distance that depends on elapsed time, not on the
            // number of frames. With time scale 1 and damping time 0.1, a frame of 0.1 s takes 0
            // towards 1 to about 0.63, and two frames of 0.05 s end at the same value. It
            // approaches the target without overshooting, hence the settling test above.
            f.current += left * (1.0f - std::exp(-deltaTime * f.timeScale / f.dampingTime));
        }
        WriteFloat(i);
    }
}

Engine::GameObject& AnimatorMonitor::Character() const {
    // The monitor may sit on a child of the character, so the event goes to the object that
    // carries the locomotion, or to this one when there is none.
    if (auto* locomotion = GetComponentInParent<CharacterLocomotion>(true)) return locomotion->GetGameObject();
    return GetGameObject();
}

}  // namespace Platform::Character
