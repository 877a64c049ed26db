#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Character/Ability.h"
#include "Platform/Character/CharacterEvent.h"
#include "Platform/Character/CharacterLocomotionSettings.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Character/MovementType.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/Fwd.h"
#include "Platform/Physics/Fwd.h"

namespace Platform::Character {

// A position and rotation given to a character without walking there, as its listeners
// hear of it. ForceServer is the caller's word for a networked copy: the move is sent to
// the authority even where the authority would otherwise decide it.
struct TeleportEvent {
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
    bool SnapAnimator = true;
    bool StopAllAbilities = false;
    bool ForceServer = false;
};

// A third-person character's body and motor on the physics world: a kinematic capsule that
// walks by its movement type and abilities, slides along walls, climbs steps, stands on
// ground no steeper than its slope limit and falls under gravity otherwise. It moves in
// its Update (after the handler that reads the player input, when that was added first).
// inputs: the input vector, the look source, the active abilities, the colliders around;
// state:  the movement type in use, the active abilities, the vertical speed, grounded;
// output: the object's position and rotation, the animator's movement, the events below.
class CharacterLocomotion final : public Engine::Component {
public:
    CharacterLocomotionSettings Settings;

    // The body: the capsule on the object (one is made in Awake when there is none).
    Physics::Collider* MainCollider() const { return _mainCollider.Get(); }
    void SetMainCollider(Physics::Collider* collider);

    // Both must outlive the character or be taken away (null) first. Without a look source
    // the character's own facing is where the input is seen from. A new look source is
    // announced as the character's "OnCharacterAttachLookSource", and one announced there
    // is taken, so the parts that aim with it (a networked copy's look) meet through it.
    void SetLookSource(ILookSource* source);
    ILookSource* GetLookSource() const { return _lookSource; }
    void SetAnimator(ICharacterAnimator* animator) { _animator = animator; }
    ICharacterAnimator* GetAnimator() const { return _animator; }

    // x to the right, y forward, each -1..1; read by the movement type each frame.
    void SetInputVector(Engine::Vector2 input) { _input = input; }
    Engine::Vector2 GetInputVector() const { return _input; }

    // Movement types, in the order added; the first one added is in use until another is
    // set.
    template <class T, class... A>
    T& AddMovementType(A&&... args) {
        auto type = std::make_unique<T>(std::forward<A>(args)...);
        T& result = *type;
        AdoptMovementType(std::move(type));
        return result;
    }
    const std::vector<std::unique_ptr<MovementType>>& MovementTypes() const { return _movementTypes; }
    MovementType* GetMovementType() const { return _movementType; }
    // False (logged) for a type that is not this character's.
    bool SetMovementType(MovementType& type);
    // The first type in list order that is a T, or null.
    template <class T>
    T* GetMovementTypeOfType() const {
        for (const auto& type : _movementTypes) {
            if (auto* found = dynamic_cast<T*>(type.get())) return found;
        }
        return nullptr;
    }

    // Abilities and item abilities, each list in the order added (the ability's index).
    template <class T, class... A>
    T& AddAbility(A&&... args) {
        auto ability = std::make_unique<T>(std::forward<A>(args)...);
        T& result = *ability;
        AdoptAbility(std::move(ability), false);
        return result;
    }
    template <class T, class... A>
    T& AddItemAbility(A&&... args) {
        auto ability = std::make_unique<T>(std::forward<A>(args)...);
        T& result = *ability;
        AdoptAbility(std::move(ability), true);
        return result;
    }
    const std::vector<std::unique_ptr<Ability>>& Abilities() const { return _abilities; }
    const std::vector<std::unique_ptr<Ability>>& ItemAbilities() const { return _itemAbilities; }
    template <class T>
    T* GetAbility() const {
        for (const auto& ability : _abilities) {
            if (auto* found = dynamic_cast<T*>(ability.get())) return found;
        }
        return nullptr;
    }
    // In the order they started.
    const std::vector<Ability*>& ActiveAbilities() const { return _activeAbilities; }
    const std::vector<Ability*>& ActiveItemAbilities() const { return _activeItemAbilities; }

    // Starts an ability of this character: refused when it is active already, when an
    // active ability of higher priority in its list blocks it (ShouldBlockAbilityStart,
    // unless ignorePriority), when it may not start (CanStartAbility, unless
    // ignoreCanStart) or when a starting listener refuses it. Listeners of OnAbilityActive
    // hear of a start that happened, and so do those of the character's named events
    // "OnCharacterAbilityActive" and "OnCharacterItemAbilityActive" (Ability*, bool).
    bool TryStartAbility(Ability& ability, bool ignorePriority, bool ignoreCanStart);
    bool TryStartAbility(Ability& ability) { return TryStartAbility(ability, false, false); }
    // Stops an active ability; without force, refused when it may not stop now. Heard as a
    // start is, with false.
    bool TryStopAbility(Ability& ability, bool force = false);
    // Forced stops of every active ability and item ability, newest first.
    void StopAllAbilities();

    // Asked before each start; answering false refuses it (the others are not asked).
    [[nodiscard]] Engine::EventConnection OnAbilityStarting(std::function<bool(Ability&)> handler) {
        return _starting.Connect([handler = std::move(handler)](Ability& ability, bool& allowed) {
            if (allowed && !handler(ability)) allowed = false;
        });
    }
    // true: the ability became active; false: it stopped. Abilities and item abilities
    // each have their own.
    [[nodiscard]] Engine::EventConnection OnAbilityActive(std::function<void(Ability&, bool)> handler) {
        return _abilityActive.Connect(std::move(handler));
    }
    [[nodiscard]] Engine::EventConnection OnItemAbilityActive(std::function<void(Ability&, bool)> handler) {
        return _itemAbilityActive.Connect(std::move(handler));
    }
    [[nodiscard]] Engine::EventConnection OnTeleport(std::function<void(const TeleportEvent&)> handler) {
        return _teleported.Connect(std::move(handler));
    }

    // Puts the character there without walking: the vertical speed is dropped, the
    // navigation agent on the object is warped along, the animator snapped when asked,
    // and the active abilities keep running unless stopAllAbilities.
    void SetPositionAndRotation(Engine::Vector3 position, Engine::Quaternion rotation, bool snapAnimator = true,
                                bool stopAllAbilities = false, bool forceServer = false);
    void SetPosition(Engine::Vector3 position, bool snapAnimator = true, bool forceServer = false);

    // What the engine runs before the first Update, open to whoever enables a disabled
    // character and wants it placed at once: finds the body's parts, whether it stands on
    // ground, and starts the fall ability (when it has one) if it does not.
    void RunStartStep();

    // Upwards positive, metres per second; a jump sets it, gravity takes it down.
    float VerticalSpeed() const { return _verticalSpeed; }
    void SetVerticalSpeed(float metresPerSecond) { _verticalSpeed = metresPerSecond; }

    bool IsGrounded() const { return _grounded; }
    // Whether the last frame moved the character across the ground.
    bool IsMoving() const { return _moving; }
    // Of the last frame, world units per second.
    Engine::Vector3 Velocity() const { return _velocity; }

protected:
    void Awake() override;
    void Start() override { RunStartStep(); }
    void Update() override;
    // The active abilities' late step, in their start order.
    void LateUpdate() override;

private:
    void AdoptMovementType(std::unique_ptr<MovementType> type);
    void AdoptAbility(std::unique_ptr<Ability> ability, bool itemAbility);
    bool Owns(const Ability& ability) const;
    bool IsBlockedByPriority(const Ability& ability) const;
    void RaiseActive(Ability& ability, bool active);
    // Airborne and not rising starts the fall ability; ground under the feet stops it.
    void UpdateFall();
    // One frame's move of the capsule: a slide across the ground, then the step down or
    // the fall.
    void Move(Engine::Vector3 horizontal, float deltaTime);
    Engine::Vector3 Slide(Engine::Vector3 position, Engine::Vector3 move);
    // The nearest contact of the body moved from position along the direction; the
    // distance it can go before touching, skin kept.
    std::optional<float> Sweep(Engine::Vector3 position, Engine::Vector3 direction, float distance,
                               Engine::Vector3* normal = nullptr) const;
    bool IsWalkable(Engine::Vector3 normal) const;
    float BodyRadius() const;
    float BodyHeight() const;

    Engine::ObjectHandle<Physics::Collider> _mainCollider;
    Engine::ObjectHandle<Navigation::NavMeshAgent> _agent;
    ILookSource* _lookSource = nullptr;
    Engine::EventConnection _lookSourceAttached;
    ICharacterAnimator* _animator = nullptr;
    Engine::Vector2 _input;
    std::vector<std::unique_ptr<MovementType>> _movementTypes;
    MovementType* _movementType = nullptr;
    std::vector<std::unique_ptr<Ability>> _abilities;
    std::vector<std::unique_ptr<Ability>> _itemAbilities;
    std::vector<Ability*> _activeAbilities;
    std::vector<Ability*> _activeItemAbilities;
    CharacterEvent<Ability&, bool&> _starting;
    CharacterEvent<Ability&, bool> _abilityActive;
    CharacterEvent<Ability&, bool> _itemAbilityActive;
    CharacterEvent<const TeleportEvent&> _teleported;
    float _verticalSpeed = 0.0f;
    bool _grounded = false;
    bool _moving = false;
    Engine::Vector3 _velocity;
};

}  // namespace Platform::Character
