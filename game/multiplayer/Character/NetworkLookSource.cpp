/*
 * Supplies a networked character's look position, direction, pitch and distance. On the owner, an
 * attach event delivers the real look source, and PopulateData copies its values into the current
 * fields and the record. On a remote copy, ProcessData stores each record as targets and Update
 * eases the current fields towards them, while the look getters answer from those current fields.
 * Awake must find the monitor before OnEnable can register with it, and Begin waits for both Start
 * and the spawn.
 */
#include "game/multiplayer/Character/NetworkLookSource.h"

#include <functional>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"
#include "game/multiplayer/Character/SafeNetworkComponentUtils.h"

namespace Game::Multiplayer {

NetworkCharacterAuthorityInfo* NetworkLookSource::Authority() const {
    return GetComponent<NetworkCharacterAuthorityInfo>();
}

using Platform::Engine::Vector3;

namespace {

// Registration and announcement share this name; if the two differed, the character would not hear
// a copy announce itself.
constexpr const char* AttachLookSourceEvent = "OnCharacterAttachLookSource";

}  // namespace

void NetworkLookSource::Awake() {
    _monitor = GetComponent<INetworkCharacterDataMonitor>();
    if (_monitor) {
        // Any registration is withdrawn here and left to OnEnable, so that being registered
        // follows the enabled state.
        _monitor->UnregisterDataProvider(this);
        _monitor->UnregisterDataChangeHandler(this);
    }
    const Platform::Engine::Transform& transform = GetTransform();
    // Current and target start equal, as the distance and pitch defaults do, so easing before the
    // first record leaves the values where they are.
    m_NetworkLookPosition = m_NetworkTargetLookPosition = transform.GetPosition();
    m_NetworkLookDirection = m_NetworkTargetLookDirection = transform.GetForward();
    _attached = Platform::Character::CharacterEvents::Of(GetGameObject())
                    .Register<Platform::Character::ILookSource*>(AttachLookSourceEvent,
                                                                 std::function<void(Platform::Character::ILookSource*)>(
                                                                     [this](Platform::Character::ILookSource* source) {
                                                                         // Ignoring itself keeps this component from becoming
                                                                         // its own source, which would make PopulateData send
                                                                         // back its own values. A null source is stored and
                                                                         // stops PopulateData from writing.
                                                                         if (source != this) m_LookSource = source;
                                                                     }));
}

void NetworkLookSource::Start() {
    _started = true;
    Begin();
}

void NetworkLookSource::Spawned() { Begin(); }

// A copy that is not the local player's looks where the network says: it stops hearing
// other look sources and announces itself as the character's.
void NetworkLookSource::Begin() {
    // Start and Spawned both call this in whichever order they come; the call that finds both
    // conditions met does the work, and _begun turns later calls away.
    if (_begun || !_started || !SafeNetworkComponentUtils::IsNetworkComponentInitialized(this)) return;
    _begun = true;
    if (!IsRemote()) return;
    // Disconnected before the announcement, so this component's own handler is gone when the event
    // is raised.
    _attached.Disconnect();
    Platform::Character::CharacterEvents::Of(GetGameObject())
        .Execute<Platform::Character::ILookSource*>(AttachLookSourceEvent, this);
}

bool NetworkLookSource::IsRemote() const {
    // False as well while the authority info is missing or the object has not spawned, so Update
    // changes nothing until the role is known.
    return Authority() && SafeNetworkComponentUtils::IsNetworkComponentInitialized(this) &&
           !Authority()->IsLocalPlayer();
}

void NetworkLookSource::OnEnable() {
    CompositeSubscriberNetworkComponent::OnEnable();
    if (_monitor) {
        _monitor->RegisterDataProvider(this);
        _monitor->RegisterDataChangeHandler(this);
    }
}

void NetworkLookSource::OnDisable() {
    if (_monitor) {
        _monitor->UnregisterDataProvider(this);
        _monitor->UnregisterDataChangeHandler(this);
    }
    CompositeSubscriberNetworkComponent::OnDisable();
}

void NetworkLookSource::OnDestroy() {
    // The handler captures this, so the connection must not outlive the component.
    _attached.Disconnect();
    CompositeSubscriberNetworkComponent::OnDestroy();
}

Vector3 NetworkLookSource::LookPosition(bool) const { return m_NetworkLookPosition; }

Vector3 NetworkLookSource::LookDirection(bool characterLookDirection) const {
    return characterLookDirection ? GetTransform().GetForward() : m_NetworkLookDirection;
}

Vector3 NetworkLookSource::LookDirection(Vector3 lookPosition, bool, int layerMask, bool, bool) const {
    Platform::Physics::PhysicsWorld* world = Platform::Physics::PhysicsWorld::TryCurrent();
    // With no physics world or no positive distance there is nothing to cast, and the answer falls
    // back to the look direction.
    if (world == nullptr || m_NetworkLookDirectionDistance <= 0.0f) return m_NetworkLookDirection;
    // The character's own body is left out of the cast for its duration.
    Platform::Engine::GameObject* body = nullptr;
    int bodyLayer = 0;
    if (auto* locomotion = GetComponent<Platform::Character::CharacterLocomotion>()) {
        if (Platform::Physics::Collider* collider = locomotion->MainCollider()) {
            body = &collider->GetGameObject();
            // The layer is remembered because the change is made on the live object and must be
            // undone after the cast.
            bodyLayer = body->GetLayer();
            body->SetLayer(Platform::Physics::Layers::IgnoreRaycast);
        }
    }
    // The ignore layer is removed from the caller's mask, so even a mask with every bit set passes
    // over the body moved there.
    const auto hit =
        world->Raycast(m_NetworkLookPosition, m_NetworkLookDirection, m_NetworkLookDirectionDistance,
                       layerMask & ~Platform::Physics::Layers::Mask(Platform::Physics::Layers::IgnoreRaycast),
                       Platform::Physics::QueryTriggerInteraction::Ignore);
    // Restored before any return below; otherwise the body would stay on the ignore layer and
    // later casts would miss it.
    if (body) body->SetLayer(bodyLayer);
    if (!hit) return m_NetworkLookDirection;
    // The ray starts at the networked look position, but the result is measured from lookPosition:
    // a hit at (0, 0, 10) seen from (0, 0, 4) gives (0, 0, 6), normalised to (0, 0, 1). A hit
    // exactly at lookPosition has no direction and gives zero.
    const Vector3 towards = hit->point - lookPosition;
    return towards.SqrMagnitude() > 0.0f ? towards.Normalized() : Vector3::Zero();
}

// The owner: the attached look source's values (character flags set), kept as the
// current ones; without one the look fields stay zero.
void NetworkLookSource::PopulateData(NetworkCharacterSyncData& data) {
    if (m_LookSource == nullptr) return;
    // The uncompressed values go into the current fields first, so the owner's own getters answer
    // with what was last read from the source.
    m_NetworkLookDirectionDistance = m_LookSource->LookDirectionDistance();
    m_NetworkPitch = m_LookSource->Pitch();
    m_NetworkLookPosition = m_LookSource->LookPosition(true);
    m_NetworkLookDirection = m_LookSource->LookDirection(true);
    data.LookDirectionDistance = CompressedFloat::FromFloat(m_NetworkLookDirectionDistance);
    data.LookSourcePitch = CompressedFloat::FromFloat(m_NetworkPitch);
    data.LookSourcePosition = CompressedVector3::FromVector(m_NetworkLookPosition);
    data.LookSourceDirection = CompressedVector3::FromVector(m_NetworkLookDirection);
}

void NetworkLookSource::ProcessData(NetworkCharacterSyncData& data) {
    m_NetworkTargetLookDirectionDistance = data.LookDirectionDistance.ToFloat();
    m_NetworkTargetPitch = data.LookSourcePitch.ToFloat();
    m_NetworkTargetLookPosition = data.LookSourcePosition.ToVector();
    m_NetworkTargetLookDirection = data.LookSourceDirection.ToVector();
    // The first record continues below and is copied straight into the current values, sparing a
    // slow drift from the spawn pose; later records move only the targets.
    if (!m_InitialSync) return;
    m_InitialSync = false;
    m_NetworkLookDirectionDistance = m_NetworkTargetLookDirectionDistance;
    m_NetworkPitch = m_NetworkTargetPitch;
    m_NetworkLookPosition = m_NetworkTargetLookPosition;
    m_NetworkLookDirection = m_NetworkTargetLookDirection;
}

// Inputs: the targets of the latest record; state: the current values; output: each
// current value f = multiplier / lerpRate of the way closer, once a frame.
void NetworkLookSource::Update() {
    if (!IsRemote()) return;
    // With the defaults, f = 1.2 / 30 = 0.04: a pitch of 0 with a target of 50 becomes 2, then
    // 3.92. Frame time plays no part, so a higher frame rate converges sooner. lerpRate must not
    // be zero.
    const float f = (1.0f / lerpRate) * m_RemoteInterpolationMultiplayer;
    m_NetworkLookDirectionDistance += (m_NetworkTargetLookDirectionDistance - m_NetworkLookDirectionDistance) * f;
    m_NetworkPitch += (m_NetworkTargetPitch - m_NetworkPitch) * f;
    // Unclamped, so a multiplier larger than lerpRate makes f exceed 1 and steps past the target,
    // just as the scalar lines above do.
    m_NetworkLookPosition = Vector3::LerpUnclamped(m_NetworkLookPosition, m_NetworkTargetLookPosition, f);
    m_NetworkLookDirection = Vector3::LerpUnclamped(m_NetworkLookDirection, m_NetworkTargetLookDirection, f);
}

}  // namespace Game::Multiplayer
