/*
 * Moves a character's capsule through the physics world and runs its abilities. Update lets active
 * abilities act, asks the movement type for a direction, lets abilities alter that frame, then
 * sweeps the body, updates falling, turns it and feeds the animator. Starts and stops go through
 * TryStartAbility and TryStopAbility, which keep an ability's active flag in step with the active
 * lists. _grounded and _verticalSpeed carry over between frames and link Move with UpdateFall.
 */
#include "Platform/Character/CharacterLocomotion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/Fall.h"
#include "Platform/Character/ICharacterAnimator.h"
#include "Platform/Character/ILookSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform::Character {

namespace {

using Engine::Vector3;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Moves shorter than this are not swept: the body stays where it is.
constexpr float MinMove = 0.00001f;

}  // namespace

void CharacterLocomotion::Awake() {
    if (!_mainCollider) {
        auto* capsule = GetComponent<Physics::CapsuleCollider>();
        if (!capsule) {
            capsule = GetGameObject().AddComponent<Physics::CapsuleCollider>();
            capsule->SetRadius(Settings.Radius);
            capsule->SetHeight(Settings.Height);
            // The centre sits at half the height so that the capsule stands on the transform's
            // position: a height of 2 puts it at y = 1.
            capsule->SetCenter({0.0f, Settings.Height * 0.5f, 0.0f});
        }
        _mainCollider = capsule;
    }
    _agent = GetComponent<Navigation::NavMeshAgent>();
    // Listening to the event keeps _lookSource right when other code raises it without calling
    // SetLookSource.
    _lookSourceAttached =
        CharacterEvents::Of(GetGameObject())
            .Register<ILookSource*>(
                "OnCharacterAttachLookSource",
                std::function<void(ILookSource*)>([this](ILookSource* source) { _lookSource = source; }));
}

void CharacterLocomotion::SetLookSource(ILookSource* source) {
    if (_lookSource == source) return;
    // Stored before the event goes out, so that listeners asking for the look source already get
    // the new one.
    _lookSource = source;
    CharacterEvents::Of(GetGameObject()).Execute<ILookSource*>("OnCharacterAttachLookSource", source);
}

void CharacterLocomotion::RunStartStep() {
    if (!_mainCollider) Awake();
    if (!_agent) _agent = GetComponent<Navigation::NavMeshAgent>();
    Vector3 normal;
    // A sweep of one skin width settles _grounded before the first Update, so a character placed
    // on the floor does not begin by falling.
    const auto free = Sweep(GetTransform().GetPosition(), Vector3::Down(), Settings.SkinWidth, &normal);
    // Without a physics world nothing holds the character up, and nothing makes it fall.
    _grounded = !Physics::PhysicsWorld::TryCurrent() || (free && IsWalkable(normal));
    UpdateFall();
}

void CharacterLocomotion::UpdateFall() {
    Fall* fall = GetAbility<Fall>();
    if (!fall) return;
    // A character still rising is off the ground but not falling, so Fall waits until the vertical
    // speed is zero or less.
    if (!_grounded && _verticalSpeed <= 0.0f && !fall->IsActive()) {
        TryStartAbility(*fall);
    } else if (_grounded && fall->IsActive()) {
        TryStopAbility(*fall);
    }
}

void CharacterLocomotion::SetMainCollider(Physics::Collider* collider) { _mainCollider = collider; }

void CharacterLocomotion::AdoptMovementType(std::unique_ptr<MovementType> type) {
    // The reference is taken first because the move leaves type empty. The first type adopted
    // becomes the current one.
    MovementType& adopted = *type;
    _movementTypes.push_back(std::move(type));
    adopted.Initialize(*this);
    if (!_movementType) _movementType = &adopted;
}

bool CharacterLocomotion::SetMovementType(MovementType& type) {
    // _movementType is a plain pointer into the owned list, so a type from elsewhere is refused:
    // nothing here would keep it alive.
    const bool ours = std::any_of(_movementTypes.begin(), _movementTypes.end(),
                                  [&type](const auto& owned) { return owned.get() == &type; });
    if (!ours) {
        Log::Debug::LogError("CharacterLocomotion.SetMovementType: the movement type " +
                                 std::string(type.GetTypeName()) + " is not one of this character's",
                             this);
        return false;
    }
    _movementType = &type;
    return true;
}

void CharacterLocomotion::AdoptAbility(std::unique_ptr<Ability> ability, bool itemAbility) {
    auto& list = itemAbility ? _itemAbilities : _abilities;
    Ability& adopted = *ability;
    // The index is the place in its own list and serves as priority: lower goes first. Item
    // abilities are counted separately.
    adopted._index = static_cast<int>(list.size());
    adopted._itemAbility = itemAbility;
    list.push_back(std::move(ability));
    adopted.Initialize(*this);
}

bool CharacterLocomotion::Owns(const Ability& ability) const { return ability._locomotion == this; }

// Only active abilities of the same list with a lower index can block. With 0 and 2 active, a
// start of 1 is put to 0 alone.
bool CharacterLocomotion::IsBlockedByPriority(const Ability& ability) const {
    const auto& active = ability._itemAbility ? _activeItemAbilities : _activeAbilities;
    return std::any_of(active.begin(), active.end(), [&ability](const Ability* other) {
        return other->_index < ability._index && other->ShouldBlockAbilityStart(ability);
    });
}

// Checks run from ownership through priority and the ability's own condition to the listeners. The
// two flags skip just the middle checks; an ability already active or vetoed by a listener still
// does not start.
bool CharacterLocomotion::TryStartAbility(Ability& ability, bool ignorePriority, bool ignoreCanStart) {
    if (!Owns(ability)) {
        Log::Debug::LogError("CharacterLocomotion.TryStartAbility: the ability " + std::string(ability.GetTypeName()) +
                                 " is not one of this character's",
                             this);
        return false;
    }
    if (ability._active) return false;
    if (!ignorePriority && IsBlockedByPriority(ability)) return false;
    if (!ignoreCanStart && !ability.CanStartAbility()) return false;
    bool allowed = true;
    _starting.Raise(ability, allowed);
    if (!allowed) return false;
    // The flag and the list are set before AbilityStarted, so the ability can already be stopped
    // from inside that call.
    ability._active = true;
    (ability._itemAbility ? _activeItemAbilities : _activeAbilities).push_back(&ability);
    ability.AbilityStarted();
    RaiseActive(ability, true);
    return true;
}

// With force, CanStopAbility is not asked. The ability leaves its list before AbilityStopped and
// the events run, so they see it as inactive.
bool CharacterLocomotion::TryStopAbility(Ability& ability, bool force) {
    if (!Owns(ability) || !ability._active) return false;
    if (!force && !ability.CanStopAbility()) return false;
    ability._active = false;
    std::erase(ability._itemAbility ? _activeItemAbilities : _activeAbilities, &ability);
    ability.AbilityStopped(force);
    RaiseActive(ability, false);
    return true;
}

// The named events reach only a character that has its hub already: no one can listen to a
// hub that does not exist, and a start should not add a component to the character.
void CharacterLocomotion::RaiseActive(Ability& ability, bool active) {
    (ability._itemAbility ? _itemAbilityActive : _abilityActive).Raise(ability, active);
    if (auto* handler = GetComponent<CharacterEventHandler>()) {
        handler->Events().Execute<Ability*, bool>(
            ability._itemAbility ? "OnCharacterItemAbilityActive" : "OnCharacterAbilityActive", &ability, active);
    }
}

void CharacterLocomotion::StopAllAbilities() {
    // Each forced stop takes the last entry out, which is what ends the loop. Working on the live
    // list also catches abilities started by a stop callback.
    for (auto* list : {&_activeItemAbilities, &_activeAbilities}) {
        while (!list->empty()) TryStopAbility(*list->back(), true);
    }
}

void CharacterLocomotion::SetPositionAndRotation(Vector3 position, Engine::Quaternion rotation, bool snapAnimator,
                                                 bool stopAllAbilities, bool forceServer) {
    if (stopAllAbilities) StopAllAbilities();
    GetTransform().SetPositionAndRotation(position, rotation);
    // Speed and ground contact belong to the old place and are dropped; the next Move finds the
    // ground again.
    _verticalSpeed = 0.0f;
    _grounded = false;
    _moving = false;
    _velocity = {};
    if (!_agent) _agent = GetComponent<Navigation::NavMeshAgent>();
    if (auto* agent = _agent.Get()) agent->Warp(position);
    // The loop runs over a copy because OnTeleported may start or stop abilities; the flag skips
    // those stopped meanwhile.
    for (Ability* ability : std::vector<Ability*>(_activeAbilities)) {
        if (ability->_active) ability->OnTeleported();
    }
    if (snapAnimator && _animator) _animator->SnapAnimator();
    _teleported.Raise(TeleportEvent{position, rotation, snapAnimator, stopAllAbilities, forceServer});
}

void CharacterLocomotion::SetPosition(Vector3 position, bool snapAnimator, bool forceServer) {
    SetPositionAndRotation(position, GetTransform().GetRotation(), snapAnimator, false, forceServer);
}

void CharacterLocomotion::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    // Written as a negation so that NaN is turned away as well as zero; the velocity below divides
    // by this value.
    if (!(deltaTime > 0.0f)) return;

    for (auto* list : {&_activeAbilities, &_activeItemAbilities}) {
        // A copy, since an ability may start or stop others in its Update. One started here waits
        // for the next pass.
        for (Ability* ability : std::vector<Ability*>(*list)) {
            if (ability->_active) ability->Update();
        }
    }

    LocomotionFrame frame;
    frame.DeltaTime = deltaTime;
    frame.Speed = Settings.MoveSpeed;
    const Engine::Vector2 input = _input.Magnitude() < Settings.InputDeadZone ? Engine::Vector2{} : _input;
    const Vector3 look = _lookSource ? _lookSource->LookDirection() : GetTransform().GetForward();
    if (_movementType) frame.Direction = _movementType->GetMovement(input, look);
    for (auto* list : {&_activeAbilities, &_activeItemAbilities}) {
        // Abilities share one frame and run in order of activation, so a later one sees and can
        // override what an earlier one set. Item abilities come last.
        for (Ability* ability : std::vector<Ability*>(*list)) {
            if (ability->_active) ability->UpdateMovement(frame);
        }
    }

    // Clamping keeps diagonals from being faster: (1, 0, 1) has length 1.41 and becomes about
    // (0.71, 0, 0.71), while a half-pushed stick keeps its half speed.
    const Vector3 direction = Vector3::ClampMagnitude(Flat(frame.Direction), 1.0f);
    Vector3 horizontal = direction * frame.Speed * deltaTime;
    // A negative MaxDistance means no limit; zero holds the character in place.
    if (frame.MaxDistance >= 0.0f) horizontal = Vector3::ClampMagnitude(horizontal, frame.MaxDistance);

    Engine::Transform& transform = GetTransform();
    const Vector3 before = transform.GetPosition();
    Move(horizontal, deltaTime);
    const Vector3 after = transform.GetPosition();
    // Taken from the distance really covered, so a character pushing against a wall reports no
    // speed and the animator does not walk.
    _velocity = (after - before) / deltaTime;
    _moving = Flat(after - before).Magnitude() > MinMove;
    UpdateFall();

    if (_movementType) {
        if (const float yaw = _movementType->GetDeltaYawRotation(input); yaw != 0.0f) {
            transform.SetRotation(Engine::Quaternion::AngleAxis(yaw, Vector3::Up()) * transform.GetRotation());
        }
    }
    // Turns towards the wanted direction, not the velocity, so the character still faces a wall
    // that stops it.
    if (frame.Rotate && direction.Magnitude() > Settings.InputDeadZone) {
        const Engine::Quaternion target = Engine::Quaternion::LookRotation(direction.Normalized());
        transform.SetRotation(
            Engine::Quaternion::RotateTowards(transform.GetRotation(), target, Settings.RotationSpeed * deltaTime));
    }
    if (_animator) {
        // The inverse rotation brings the world velocity into the body's axes: x is sideways and z
        // forward, whatever way the character faces.
        const Vector3 local = Engine::Quaternion::Inverse(transform.GetRotation()) * Flat(_velocity);
        _animator->SetMovement(local.x, local.z, Flat(_velocity).Magnitude(), _moving, _grounded);
    }
}

void CharacterLocomotion::LateUpdate() {
    for (auto* list : {&_activeAbilities, &_activeItemAbilities}) {
        for (Ability* ability : std::vector<Ability*>(*list)) {
            if (ability->_active) ability->LateUpdate();
        }
    }
}

float CharacterLocomotion::BodyRadius() const {
    if (const auto* capsule = dynamic_cast<const Physics::CapsuleCollider*>(_mainCollider.Get()))
        return capsule->GetRadius();
    return Settings.Radius;
}

float CharacterLocomotion::BodyHeight() const {
    // A capsule cannot be lower than its two end caps, so a radius of 0.5 gives at least 1. Sweep
    // relies on this to keep its top point from dropping below its bottom one.
    if (const auto* capsule = dynamic_cast<const Physics::CapsuleCollider*>(_mainCollider.Get()))
        return std::max(capsule->GetHeight(), 2.0f * capsule->GetRadius());
    return std::max(Settings.Height, 2.0f * Settings.Radius);
}

bool CharacterLocomotion::IsWalkable(Vector3 normal) const {
    // For a unit normal, y is the cosine of the slope: a limit of 60 degrees accepts y from 0.5
    // up, and walls have y near 0.
    return normal.y >= std::cos(Settings.MaxSlopeDegrees * Engine::Mathf::Deg2Rad);
}

// Returns how far the body can go before it touches something, or nothing when the way is clear or
// there is no world. The normal is written on a hit only. The cast reaches one skin further and
// the skin is taken off again: with a skin of 0.05, a hit at 0.5 leaves 0.45.
std::optional<float> CharacterLocomotion::Sweep(Vector3 position, Vector3 direction, float distance,
                                                Vector3* normal) const {
    Physics::PhysicsWorld* world = Physics::PhysicsWorld::TryCurrent();
    if (!world) return std::nullopt;
    const float radius = BodyRadius();
    // The position is at the feet, so the two sphere centres lie one radius inside the body's
    // ends.
    const Vector3 bottom = position + Vector3::Up() * radius;
    const Vector3 top = position + Vector3::Up() * (BodyHeight() - radius);
    const auto hit = world->CapsuleCast(bottom, top, radius, direction, distance + Settings.SkinWidth,
                                        Physics::Layers::DefaultRaycastLayers, Physics::QueryTriggerInteraction::Ignore,
                                        _mainCollider.Get());
    if (!hit) return std::nullopt;
    if (normal) *normal = hit->normal;
    return std::max(hit->distance - Settings.SkinWidth, 0.0f);
}

// Moves up to each obstacle and turns the rest of the move along it. A move of (1, 0, 1) touching
// a wall with normal (-1, 0, 0) goes on as (0, 0, 1). The iteration limit ends the work in tight
// corners, where the unused rest is dropped.
Vector3 CharacterLocomotion::Slide(Vector3 position, Vector3 move) {
    Vector3 remaining = move;
    for (int i = 0; i < Settings.MaxSlideIterations; ++i) {
        const float length = remaining.Magnitude();
        if (length < MinMove) break;
        const Vector3 direction = remaining / length;
        Vector3 normal;
        const auto free = Sweep(position, direction, length, &normal);
        if (!free) {
            position += remaining;
            break;
        }
        position += direction * *free;
        remaining = direction * (length - *free);
        // A wall is slid along across the ground only, so that no wall is climbed; a
        // walkable slope carries the move up or down its surface.
        if (!IsWalkable(normal)) {
            normal = Flat(normal);
            // A ceiling or underside has almost no horizontal normal, so there is no direction to
            // slide along.
            if (normal.Magnitude() < MinMove) break;
            normal = normal.Normalized();
        }
        remaining = Vector3::ProjectOnPlane(remaining, normal);
    }
    return position;
}

// Applies the walk first, then either the rise or the fall, and writes the transform once at the
// end of the path taken.
void CharacterLocomotion::Move(Vector3 horizontal, float deltaTime) {
    Engine::Transform& transform = GetTransform();
    Vector3 position = transform.GetPosition();
    // Without a physics world (a headless tool) nothing collides and nothing holds the
    // character up: the walk is applied as it is, and it does not fall.
    if (!Physics::PhysicsWorld::TryCurrent()) {
        transform.SetPosition(position + horizontal);
        return;
    }

    // A grounded walk also tries the move lifted by a step: taken when it gets further and
    // comes down on walkable ground (a ledge no higher than a step), so that a wall is
    // never climbed by its edge.
    float lifted = 0.0f;
    if (_grounded && horizontal.Magnitude() > MinMove) {
        const Vector3 plain = Slide(position, horizontal);
        // A low ceiling shortens the lift to the room found, so the head does not enter it.
        const auto room = Sweep(position, Vector3::Up(), Settings.StepHeight);
        const float lift = room ? *room : Settings.StepHeight;
        const Vector3 high = Slide(position + Vector3::Up() * lift, horizontal);
        const Vector3 along = horizontal.Normalized();
        const bool further =
            Vector3::Dot(Flat(high - position), along) > Vector3::Dot(Flat(plain - position), along) + MinMove;
        Vector3 ground;
        // The landing must lie within the height just lifted. The body stays high here; the sweep
        // down below sets it on the ledge and takes the lift back.
        const auto landing = further ? Sweep(high, Vector3::Down(), lift, &ground) : std::nullopt;
        if (landing && IsWalkable(ground)) {
            position = high;
            lifted = lift;
        } else {
            position = plain;
        }
    } else {
        position = Slide(position, horizontal);
    }

    // Gravity is left out while standing, so no fall speed builds up on the ground. The fall speed
    // is capped at MaxFallSpeed.
    if (!_grounded || _verticalSpeed > 0.0f)
        _verticalSpeed = std::max(_verticalSpeed - Settings.Gravity * deltaTime, -Settings.MaxFallSpeed);
    if (_verticalSpeed > 0.0f) {
        const float rise = _verticalSpeed * deltaTime;
        const auto room = Sweep(position, Vector3::Up(), rise);
        position += Vector3::Up() * (room ? *room : rise);
        // Hitting a ceiling ends the rise at once, and the fall begins in the next frame.
        if (room) _verticalSpeed = 0.0f;
        _grounded = false;
        transform.SetPosition(position);
        return;
    }

    const float fall = -_verticalSpeed * deltaTime;
    // Reaching a step further down keeps a walker on slopes and stairs. With a StepHeight of 0.3,
    // a drop of 0.2 is followed in the same frame, while one of 0.5 is out of reach and leaves the
    // character ungrounded.
    const float follow = _grounded ? Settings.StepHeight : 0.0f;
    Vector3 normal;
    const auto free = Sweep(position, Vector3::Down(), lifted + fall + follow, &normal);
    if (free && IsWalkable(normal)) {
        position += Vector3::Down() * *free;
        _grounded = true;
        // Landing clears the fall speed, so the next step off an edge starts from zero.
        _verticalSpeed = 0.0f;
    } else if (free && *free < lifted + fall) {
        // Too steep to stand on: what is left of the fall slides down the surface.
        position += Vector3::Down() * *free;
        position = Slide(position, Vector3::ProjectOnPlane(Vector3::Down() * (lifted + fall - *free), normal));
        _grounded = false;
    } else {
        // Ground found only within the follow distance but too steep also ends here: the body
        // drops by the lift and the fall alone.
        position += Vector3::Down() * (lifted + fall);
        _grounded = false;
    }
    transform.SetPosition(position);
}

}  // namespace Platform::Character
