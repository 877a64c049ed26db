/*
 * Keeps the animators of a character's remote copies in line with the copy its own player
 * controls. PopulateData writes the animator's values into the replicated record; on remote copies
 * ProcessData applies the discrete values and the height directly and stores the other continuous
 * ones as targets that Update damps towards. A player who enters also gets the full set once
 * through direct calls, which are checked, applied without damping and followed by a snap. The
 * snapped ability index and its time link both paths, holding back records that still carry
 * another ability.
 */
#include "game/multiplayer/Character/NetworkCharacterAnimatorMonitor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Character/AnimatorMonitor.h"
#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/ModelManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"
#include "game/multiplayer/Character/SafeNetworkComponentUtils.h"
#include "game/multiplayer/api/CharacterReplicationSettings.h"

namespace Game::Multiplayer {

NetworkCharacterAuthorityInfo* NetworkCharacterAnimatorMonitor::Authority() const {
    return GetComponent<NetworkCharacterAuthorityInfo>();
}

using Platform::Net::RpcArgument;

namespace {

// |a - b| < max(0.000001 x max(|a|, |b|), 8 x the smallest positive float).
bool Approximately(float a, float b) {
    // The tolerance grows with the values: 2.0 and 2.000001 count as equal, because the gap of
    // about 0.000001 is below 0.000002. The tiny floor matters for two zeros, where a purely
    // relative tolerance would be 0 and the strict comparison would fail.
    return std::fabs(a - b) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
}

}  // namespace

// The argument order here is the wire order, so it must change together with the writes in
// PlayerEntered and the reads in Unsound, ReceiveParameters and ReceiveItemParameters. The two
// bools are written and read as 32-bit integers, 1 or 0.
std::vector<Platform::Net::NetworkRpcInfo> NetworkCharacterAnimatorMonitor::NetworkCalls() {
    const std::vector<RpcArgument> parameters{RpcArgument::Float, RpcArgument::Float, RpcArgument::Float,
                                              RpcArgument::Float, RpcArgument::Float, RpcArgument::Float,
                                              RpcArgument::Bool,  RpcArgument::Bool,  RpcArgument::Int32,
                                              RpcArgument::Int32, RpcArgument::Int32, RpcArgument::Float};
    const std::vector<RpcArgument> items{RpcArgument::Int32, RpcArgument::Int32, RpcArgument::Int32,
                                         RpcArgument::Int32};
    // Both calls may come only from the peer with input authority and go to one chosen player.
    return {{SynchronizeParametersCall, Platform::Net::RpcSources::InputAuthority, Platform::Net::RpcTargets::Player,
             false, parameters},
            {SynchronizeItemParametersCall, Platform::Net::RpcSources::InputAuthority,
             Platform::Net::RpcTargets::Player, false, items}};
}

void NetworkCharacterAnimatorMonitor::OnConstruct() {
    // Without registered settings the hold time keeps its initial value.
    if (auto settings = Resolver().TryResolve<CharacterReplicationSettings>())
        _snapHoldSeconds = settings->SnapHoldSeconds;
}

void NetworkCharacterAnimatorMonitor::Awake() {
    // OnEnable and OnDisable skip their registration work when no data monitor was found here.
    _monitor = GetComponent<INetworkCharacterDataMonitor>();
    TakeAnimatorMonitor();
    // A model switch can bring another animator monitor, so the pointer is taken again each time;
    // otherwise values would keep going to the previous model's animator.
    _modelsSwitched =
        Platform::Character::CharacterEvents::Of(GetGameObject())
            .Register<Platform::Engine::GameObject*>(
                "OnCharacterSwitchModels", std::function<void(Platform::Engine::GameObject*)>(
                                               [this](Platform::Engine::GameObject*) { TakeAnimatorMonitor(); }));
}

// The active model's monitor is preferred over one found elsewhere under the character. The result
// may be null, which the methods using it check for.
void NetworkCharacterAnimatorMonitor::TakeAnimatorMonitor() {
    Platform::Character::AnimatorMonitor* found = nullptr;
    if (auto* models = GetComponent<Platform::Character::ModelManager>()) {
        if (Platform::Engine::GameObject* model = models->GetActiveModel())
            found = model->GetComponentInChildren<Platform::Character::AnimatorMonitor>(true);
    }
    if (found == nullptr) found = GetComponentInChildren<Platform::Character::AnimatorMonitor>();
    m_AnimatorMonitor = found;
}

void NetworkCharacterAnimatorMonitor::Start() {
    _started = true;
    Begin();
}

void NetworkCharacterAnimatorMonitor::Spawned() { Begin(); }

// The owner's copy hears every character that settles on its peer.
void NetworkCharacterAnimatorMonitor::Begin() {
    // Start and Spawned both lead here and may come in either order. The first call that finds
    // Start done and the network component initialised goes on, and _begun keeps a later call from
    // registering a second time.
    if (_begun || !_started || !SafeNetworkComponentUtils::IsNetworkComponentInitialized(this)) return;
    _begun = true;
    if (!IsLocalPlayer()) return;
    _playerEntered =
        Platform::Character::CharacterEvents::Global()
            .Register<Platform::Net::PlayerRef, Platform::Engine::GameObject*>(
                "OnPlayerEnteredRoom",
                std::function<void(Platform::Net::PlayerRef, Platform::Engine::GameObject*)>(
                    [this](Platform::Net::PlayerRef player, Platform::Engine::GameObject*) { PlayerEntered(player); }));
}

// A character without authority info counts as remote, so records are applied to it and it sends
// nothing to entering players.
bool NetworkCharacterAnimatorMonitor::IsLocalPlayer() const { return Authority() && Authority()->IsLocalPlayer(); }

void NetworkCharacterAnimatorMonitor::OnEnable() {
    CompositeSubscriberNetworkComponent::OnEnable();
    if (_monitor) {
        _monitor->RegisterDataProvider(this);
        _monitor->RegisterDataChangeHandler(this);
    }
}

// Undoes OnEnable in reverse order, so the data monitor drops its pointers to this component
// before the base class is disabled.
void NetworkCharacterAnimatorMonitor::OnDisable() {
    if (_monitor) {
        _monitor->UnregisterDataProvider(this);
        _monitor->UnregisterDataChangeHandler(this);
    }
    CompositeSubscriberNetworkComponent::OnDisable();
}

void NetworkCharacterAnimatorMonitor::OnDestroy() {
    // Both callbacks capture this component, so they have to be cut before it goes away.
    _modelsSwitched.Disconnect();
    _playerEntered.Disconnect();
    CompositeSubscriberNetworkComponent::OnDestroy();
}

double NetworkCharacterAnimatorMonitor::Now() const { return Platform::Async::PlayerLoop::Require().Clock().Time(); }

// Starts the hold that ProcessData honours. Index 0 doubles as "no hold", so a snap while no
// ability index is set holds nothing back.
void NetworkCharacterAnimatorMonitor::AnimatorSnapped(int abilityIndex) {
    m_SnappedAbilityIndex = abilityIndex;
    _snappedAt = Now();
}

void NetworkCharacterAnimatorMonitor::PlayerEntered(Platform::Net::PlayerRef player) {
    Platform::Net::NetworkObject* object = Object();
    Platform::Character::AnimatorMonitor* a = m_AnimatorMonitor;
    // The owner's own arrival needs no call, since its animator is the source of these values.
    if (object == nullptr || a == nullptr || !IsLocalPlayer() || player == object->Runner().LocalPlayer()) return;
    // Ticks that are run again would otherwise send the same calls once more.
    if (object->Runner().IsResimulation()) return;
    Platform::Net::ByteWriter w;
    for (float f : {a->HorizontalMovement(), a->ForwardMovement(), a->Pitch(), a->Yaw(), a->Speed(), a->Height()})
        w.F32(f);
    w.I32(a->Moving() ? 1 : 0);
    w.I32(a->Aiming() ? 1 : 0);
    w.I32(a->MovementSetID());
    w.I32(a->AbilityIndex());
    w.I32(a->AbilityIntData());
    w.F32(a->AbilityFloatData());
    object->Runner().Rpc(*object, SynchronizeParametersCall, w.Data(), player);
    // Item values follow the general ones, one call per slot. The loop covers all of the monitor's
    // slots, whereas the replicated record stops at ItemSlotCount.
    if (!a->HasItemParameters()) return;
    for (int slot = 0; slot < a->ParameterSlotCount(); ++slot) {
        Platform::Net::ByteWriter item;
        item.I32(slot);
        item.I32(a->ItemSlotID(slot));
        item.I32(a->ItemSlotStateIndex(slot));
        item.I32(a->ItemSlotSubstateIndex(slot));
        object->Runner().Rpc(*object, SynchronizeItemParametersCall, item.Data(), player);
    }
}

// Gives the reason to refuse a call's arguments, or nothing when they can be applied. A call with
// another name gets no objection here; OnRpc ignores it.
std::optional<std::string> NetworkCharacterAnimatorMonitor::Unsound(std::string_view call,
                                                                    std::span<const std::uint8_t> args) const {
    Platform::Net::ByteReader r(args);
    if (call == SynchronizeParametersCall) {
        bool finite = true;
        // The read stands left of the && on purpose: with the operands swapped, one non-finite
        // value would skip the later reads and shift all that follow.
        for (int i = 0; i < 6; ++i) finite = std::isfinite(r.F32()) && finite;
        for (int i = 0; i < 5; ++i) r.I32();
        finite = std::isfinite(r.F32()) && finite;
        // Decoding is judged first, because floats taken from arguments that are too short say
        // nothing about the sender's values.
        if (!r.Ok()) return "its arguments do not decode";
        if (!finite) return "a float is not finite";
        return std::nullopt;
    }
    if (call == SynchronizeItemParametersCall) {
        const std::int32_t slot = r.I32();
        for (int i = 0; i < 3; ++i) r.I32();
        if (!r.Ok()) return "its arguments do not decode";
        // Without an animator monitor there are 0 slots, so any slot is refused. With 3 slots, 0
        // to 2 pass and slot 3 is refused as outside 0 to 2.
        const int slots = m_AnimatorMonitor ? m_AnimatorMonitor->ParameterSlotCount() : 0;
        if (slot < 0 || slot >= slots)
            return "slot " + std::to_string(slot) + " is outside 0 to " + std::to_string(slots - 1);
    }
    return std::nullopt;
}

bool NetworkCharacterAnimatorMonitor::AcceptRpc(const Platform::Net::NetworkRpcInfo& call,
                                                const Platform::Net::RpcInfo& info,
                                                std::span<const std::uint8_t> args) {
    if (const std::optional<std::string> why = Unsound(call.Name, args)) {
        // The refusal stands even without a network object; only the log entry needs one.
        if (const Platform::Net::NetworkObject* object = Object()) _log.Refused(*object, call.Name, info.Source, *why);
        return false;
    }
    return true;
}

void NetworkCharacterAnimatorMonitor::OnRpc(const Platform::Net::NetworkRpcInfo& call,
                                            const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args) {
    if (call.Name != SynchronizeParametersCall && call.Name != SynchronizeItemParametersCall) return;
    // The slot range depends on the current animator monitor, so an answer given by AcceptRpc may
    // no longer hold after a model switch.
    if (const std::optional<std::string> why = Unsound(call.Name, args)) {
        _log.Refused(*Object(), call.Name, info.Source, *why);
        return;
    }
    if (call.Name == SynchronizeParametersCall) ReceiveParameters(args);
    if (call.Name == SynchronizeItemParametersCall) ReceiveItemParameters(args);
}

void NetworkCharacterAnimatorMonitor::ReceiveParameters(std::span<const std::uint8_t> args) {
    Platform::Net::NetworkObject& object = *Object();
    Platform::Net::ByteReader r(args);
    float floats[6];
    for (float& f : floats) f = r.F32();
    const bool moving = r.I32() != 0;
    const bool aiming = r.I32() != 0;
    const std::int32_t movementSet = r.I32();
    const std::int32_t abilityIndex = r.I32();
    const std::int32_t abilityIntData = r.I32();
    const float abilityFloatData = r.F32();
    Platform::Character::AnimatorMonitor* a = m_AnimatorMonitor;
    if (a == nullptr) return;
    _log.Replays(object, SynchronizeParametersCall);
    // Zero damping puts the values in place at once, where Update would pass the monitor's damping
    // time and approach them gradually.
    a->SetHorizontalMovementParameter(floats[0], 1.0f, 0.0f);
    a->SetForwardMovementParameter(floats[1], 1.0f, 0.0f);
    a->SetPitchParameter(floats[2], 1.0f, 0.0f);
    a->SetYawParameter(floats[3], 1.0f, 0.0f);
    a->SetSpeedParameter(floats[4], 1.0f, 0.0f);
    a->SetHeightParameter(floats[5]);
    a->SetMovingParameter(moving);
    a->SetAimingParameter(aiming);
    a->SetMovementSetIDParameter(movementSet);
    a->SetAbilityIndexParameter(abilityIndex);
    a->SetAbilityIntDataParameter(abilityIntData);
    a->SetAbilityFloatDataParameter(abilityFloatData, 1.0f, 0.0f);
    // The same values become Update's targets. Left at their old values, they would pull the
    // animator away again until the next record arrived. Height has no target because Update does
    // not handle it.
    m_NetworkHorizontalMovement = floats[0];
    m_NetworkForwardMovement = floats[1];
    m_NetworkPitch = floats[2];
    m_NetworkYaw = floats[3];
    m_NetworkSpeed = floats[4];
    m_NetworkAbilityFloatData = abilityFloatData;
    // This comes last because the snap takes its held ability index from the animator monitor,
    // which must already carry the received one.
    Snap();
}

void NetworkCharacterAnimatorMonitor::ReceiveItemParameters(std::span<const std::uint8_t> args) {
    Platform::Net::NetworkObject& object = *Object();
    Platform::Net::ByteReader r(args);
    const std::int32_t slot = r.I32();
    const std::int32_t itemId = r.I32();
    const std::int32_t stateIndex = r.I32();
    const std::int32_t substateIndex = r.I32();
    Platform::Character::AnimatorMonitor* a = m_AnimatorMonitor;
    if (a == nullptr) return;
    _log.Replays(object, SynchronizeItemParametersCall);
    // Unsound has already checked the slot against this monitor's slot count.
    a->SetItemIDParameter(slot, itemId);
    a->SetItemStateIndexParameter(slot, stateIndex, false);
    a->SetItemSubstateIndexParameter(slot, substateIndex, false);
    // Each item call snaps again and so restarts the hold: the general call and three slots make
    // four snaps, with the hold counted from the last.
    Snap();
}

// The animator monitor's snap raises "OnCharacterSnapAnimator" (true) on the character.
void NetworkCharacterAnimatorMonitor::Snap() {
    if (m_AnimatorMonitor == nullptr) return;
    m_AnimatorMonitor->SnapAnimator(true);
    AnimatorSnapped(m_AnimatorMonitor->AbilityIndex());
}

void NetworkCharacterAnimatorMonitor::PopulateData(NetworkCharacterSyncData& data) {
    const Platform::Character::AnimatorMonitor* a = m_AnimatorMonitor;
    // Without an animator the record's animator fields stay as they were.
    if (a == nullptr) return;
    data.AnimatorHorizontalMovement = CompressedFloat::FromFloat(a->HorizontalMovement());
    data.AnimatorForwardMovement = CompressedFloat::FromFloat(a->ForwardMovement());
    data.AnimatorPitch = CompressedFloat::FromFloat(a->Pitch());
    data.AnimatorYaw = CompressedFloat::FromFloat(a->Yaw());
    data.AnimatorSpeed = CompressedFloat::FromFloat(a->Speed());
    data.AnimatorHeight = CompressedFloat::FromFloat(a->Height());
    data.AnimatorMoving = a->Moving();
    data.AnimatorAiming = a->Aiming();
    data.AnimatorMovementSetId = a->MovementSetID();
    data.AnimatorAbilityIndex = a->AbilityIndex();
    data.AnimatorAbilityIntData = a->AbilityIntData();
    data.AnimatorAbilityFloatData = CompressedFloat::FromFloat(a->AbilityFloatData());
    if (!a->HasItemParameters()) return;
    // The smaller count keeps the index valid on both sides. If the monitor had 10 slots and the
    // record room for 8, slots 0 to 7 would travel.
    const int slots = std::min(a->ParameterSlotCount(), NetworkCharacterSyncData::ItemSlotCount);
    for (int slot = 0; slot < slots; ++slot) {
        auto& carried = data.AnimatorItemSlots[static_cast<std::size_t>(slot)];
        carried.SlotId = a->ItemSlotID(slot);
        carried.StateIndex = a->ItemSlotStateIndex(slot);
        carried.SubstateIndex = a->ItemSlotSubstateIndex(slot);
    }
}

void NetworkCharacterAnimatorMonitor::ProcessData(NetworkCharacterSyncData& data) {
    Platform::Character::AnimatorMonitor* a = m_AnimatorMonitor;
    // The owner's animator leads, so a record must not write back into it.
    if (a == nullptr || IsLocalPlayer()) return;
    m_NetworkHorizontalMovement = data.AnimatorHorizontalMovement.ToFloat();
    m_NetworkForwardMovement = data.AnimatorForwardMovement.ToFloat();
    m_NetworkPitch = data.AnimatorPitch.ToFloat();
    m_NetworkYaw = data.AnimatorYaw.ToFloat();
    m_NetworkSpeed = data.AnimatorSpeed.ToFloat();
    const float height = data.AnimatorHeight.ToFloat();
    // Height is set directly, not damped by Update, and only when it differs.
    if (!Approximately(height, a->Height())) a->SetHeightParameter(height);
    a->SetMovingParameter(data.AnimatorMoving);
    a->SetAimingParameter(data.AnimatorAiming);
    a->SetMovementSetIDParameter(data.AnimatorMovementSetId);
    // After a snap, records still carrying another ability wait, for SnapHoldSeconds at most.
    if (m_SnappedAbilityIndex != 0 && m_SnappedAbilityIndex != data.AnimatorAbilityIndex &&
        Now() - _snappedAt >= static_cast<double>(_snapHoldSeconds))
        m_SnappedAbilityIndex = 0;
    // Say a snap set ability 5 at time 10 and the hold is 1 second. A record with ability 3 at
    // 10.5 leaves the index alone; one with 5 applies and ends the hold. If none with 5 comes, the
    // first record at 11 or later clears the hold and its index applies.
    if (m_SnappedAbilityIndex == 0 || m_SnappedAbilityIndex == data.AnimatorAbilityIndex) {
        a->SetAbilityIndexParameter(data.AnimatorAbilityIndex);
        m_SnappedAbilityIndex = 0;
    }
    a->SetAbilityIntDataParameter(data.AnimatorAbilityIntData);
    m_NetworkAbilityFloatData = data.AnimatorAbilityFloatData.ToFloat();
    if (!a->HasItemParameters()) return;
    const int slots = std::min(a->ParameterSlotCount(), NetworkCharacterSyncData::ItemSlotCount);
    for (int slot = 0; slot < slots; ++slot) {
        const auto& carried = data.AnimatorItemSlots[static_cast<std::size_t>(slot)];
        // A slot carried with id -1 is passed over, so the animator keeps the id and state indices
        // it has there.
        if (carried.SlotId == -1) continue;
        a->SetItemIDParameter(slot, carried.SlotId);
        a->SetItemStateIndexParameter(slot, carried.StateIndex, false);
        a->SetItemSubstateIndexParameter(slot, carried.SubstateIndex, false);
    }
}

// Inputs: the latest record's continuous values; output: the animator told them with time
// scale 1 while it is not there yet, its own damping smoothing the way.
void NetworkCharacterAnimatorMonitor::Update() {
    Platform::Character::AnimatorMonitor* a = m_AnimatorMonitor;
    if (a == nullptr || !SafeNetworkComponentUtils::IsNetworkComponentInitialized(this) || IsLocalPlayer()) return;
    // One damping time serves all the values below, the ability's float data included.
    const float damping = a->movementDampingTime;
    // Comparing with a tolerance ends the calls once the damped value is close enough, since it
    // may never match the target exactly.
    if (!Approximately(a->HorizontalMovement(), m_NetworkHorizontalMovement))
        a->SetHorizontalMovementParameter(m_NetworkHorizontalMovement, 1.0f, damping);
    if (!Approximately(a->ForwardMovement(), m_NetworkForwardMovement))
        a->SetForwardMovementParameter(m_NetworkForwardMovement, 1.0f, damping);
    if (!Approximately(a->Pitch(), m_NetworkPitch)) a->SetPitchParameter(m_NetworkPitch, 1.0f, damping);
    if (!Approximately(a->Yaw(), m_NetworkYaw)) a->SetYawParameter(m_NetworkYaw, 1.0f, damping);
    if (!Approximately(a->Speed(), m_NetworkSpeed)) a->SetSpeedParameter(m_NetworkSpeed, 1.0f, damping);
    if (!Approximately(a->AbilityFloatData(), m_NetworkAbilityFloatData))
        a->SetAbilityFloatDataParameter(m_NetworkAbilityFloatData, 1.0f, damping);
}

}  // namespace Game::Multiplayer
