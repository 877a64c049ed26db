/*
 * Sends what the local player's character does as remote calls and replays those calls on the
 * other copies. The sending methods pack their arguments and go through Send; an arriving call is
 * judged in AcceptRpc, checked again in OnRpc and carried out by Replay, with _replaying set so
 * that nothing is sent back meanwhile. Spawned starts a wait for the character to land, which ends
 * in the global "OnPlayerEnteredRoom"; the local player's copy answers that event by bringing the
 * newcomer up to date. Despawned cancels the wait and raises "OnPlayerLeftRoom".
 */
#include "game/multiplayer/Character/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string_view>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Fall.h"
#include "Platform/Character/ILookSource.h"
#include "Platform/Character/INetworkInfo.h"
#include "Platform/Character/INetworkLocomotionHandler.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ModelManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Character/NetworkCharacterCalls.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using Platform::Character::CharacterEvents;
using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;
using Platform::Net::PlayerRef;
namespace Calls = NetworkCharacterCalls;

namespace {

// How long a copy waits after its spawn before it may settle: its first fall onto the
// ground is over by then.
constexpr double SettleDelaySeconds = 3.0;
// A rotation whose squared length is at most this names no rotation at all.
constexpr float NearZeroRotationSquared = 1e-6f;

bool IsFinite(float value) { return std::isfinite(value); }
bool IsFinite(Vector3 v) { return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z); }
bool IsFinite(Quaternion q) { return IsFinite(q.x) && IsFinite(q.y) && IsFinite(q.z) && IsFinite(q.w); }
float SquaredLength(Quaternion q) { return q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w; }

// Whether the call is one of this component's (the object's other components have theirs).
bool IsOwnCall(std::string_view name) {
    // A name missing here is let through by AcceptRpc unchecked and ignored by OnRpc, so a new
    // call of this component has to be added to this list as well as to Check and Replay.
    static constexpr std::string_view Names[] = {
        Calls::LoadDefaultLoadout,
        Calls::PickupItemIdentifier,
        Calls::PickupUsableItemAction,
        Calls::EquipUnequipItem,
        Calls::PlayerEquipUnEquipItem,
        Calls::ItemIdentifierPickup,
        Calls::RemoveItemIdentifierAmount,
        Calls::RemoveAllItems,
        Calls::InvokeShootableFireEffectModules,
        Calls::InvokeShootableDryFireEffectModules,
        Calls::InvokeShootableImpactModules,
        Calls::StartItemReload,
        Calls::ReloadItem,
        Calls::ItemReloadComplete,
        Calls::InvokeMeleeAttackModule,
        Calls::InvokeMeleeAttackEffectModules,
        Calls::InvokeMeleeImpactModules,
        Calls::InvokeThrowableEffectModules,
        Calls::EnableThrowableObjectMeshRenderers,
        Calls::InvokeMagicBeginEndModules,
        Calls::InvokeMagicCastEffectsModules,
        Calls::InvokeMagicImpactModules,
        Calls::InvokeGenericEffectModule,
        Calls::InvokeUseAttributeModifierToggleModule,
        Calls::PushRigidbody,
        Calls::SetRotation,
        Calls::SetPosition,
        Calls::ResetRotationPosition,
        Calls::SetPositionAndRotation,
        Calls::ChangeModels,
        Calls::SetActive,
        Calls::ExecuteBoolEvent,
    };
    return std::find(std::begin(Names), std::end(Names), name) != std::end(Names);
}

std::string PlayerText(PlayerRef player) { return "Player:" + std::to_string(player.RawEncoded); }

// Null when the rotation is usable, else why not.
std::optional<std::string> CheckRotation(Quaternion rotation) {
    // Has to come before the length test: a NaN makes the comparison below false and would pass
    // it. As for length, (0, 0, 0, 0.0005) has the square 0.00000025 and is refused, while (0, 0,
    // 0, 0.01) has 0.0001 and passes, to be normalized in Replay.
    if (!IsFinite(rotation)) return "a rotation that is not finite";
    if (SquaredLength(rotation) <= NearZeroRotationSquared) return "a rotation of near-zero length";
    return std::nullopt;
}

}  // namespace

std::vector<Platform::Net::NetworkRpcInfo> NetworkCharacter::NetworkCalls() { return Calls::Declarations(); }

// The character's parts are on its own object; the typed events the calls raise are
// declared here so that a peer's bool event can never name one of them.
void NetworkCharacter::Awake() {
    FindParts();
    GameObject& character = GetGameObject();
    auto& events = CharacterEvents::Of(character);
    // Declaring with a type is what Check looks at: a bool event sent under the name of one
    // declared below with other arguments is refused, while these two bool events can be raised by
    // a peer.
    events.Declare<bool>("OnCharacterSnapAnimator");
    events.Declare<bool>("OnShowUI");
    events.Declare<Platform::Character::CharacterItem*, int>("OnAbilityUnequipItemComplete");
    events.Declare<Platform::Character::CharacterItem*, int>("OnAbilityWillEquipItem");
    events.Declare<Platform::Character::ILookSource*>("OnCharacterAttachLookSource");
    events.Declare<GameObject*>("OnCharacterSwitchModels");
    events.Declare<Platform::Character::Ability*, bool>("OnCharacterAbilityActive");
    events.Declare<Platform::Character::Ability*, bool>("OnCharacterItemAbilityActive");
}

// Parts a template adds after this component are found at the spawn.
void NetworkCharacter::FindParts() {
    // Only empty handles are looked up, so calling this again at the spawn keeps the parts found
    // in Awake. A part may still be missing afterwards, which is why its users test for it.
    GameObject& character = GetGameObject();
    if (!_characterLocomotion)
        _characterLocomotion = character.GetComponent<Platform::Character::CharacterLocomotion>();
    if (!_inventory) _inventory = character.GetComponent<Platform::Character::Inventory>();
    if (!_modelManager) _modelManager = character.GetComponent<Platform::Character::ModelManager>();
    if (!_networkInfo) _networkInfo = character.GetComponent<Platform::Character::INetworkInfo>();
}

void NetworkCharacter::OnConstruct() {
    // Without registered settings the member keeps the value it already had.
    if (auto settings = Resolver().TryResolve<CharacterReplicationSettings>()) _settings = std::move(settings);
}

void NetworkCharacter::OnDestroy() {
    // The settling task holds a plain pointer to this component and the room handlers capture it,
    // so both have to end before the object does.
    StopSettling();
    _roomHandlers.clear();
    CompositeSubscriberNetworkComponent::OnDestroy();
}

// ---- conditions ----

bool NetworkCharacter::IsConnected() const {
    const Platform::Net::NetworkObject* object = Object();
    return object && object->IsSpawned() && object->Runner().IsRunning();
}

bool NetworkCharacter::IsLocalPlayer() const {
    const Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return false;
    // Testing for a real player keeps a peer that has no player of its own from matching an object
    // that no player controls.
    const PlayerRef local = object->Runner().LocalPlayer();
    return local.IsRealPlayer() && object->InputAuthority() == local;
}

int NetworkCharacter::ActiveModelIndex() const { return _modelManager ? _modelManager->ActiveModelIndex() : 0; }

// The room events are global to the process, so a handler can hear of characters from another
// session running beside this one. Two characters belong together when their objects share the
// same runner, compared by address; a null character or one without a network object does not.
bool NetworkCharacter::IsOfThisSession(const GameObject* character) const {
    const Platform::Net::NetworkObject* object = Object();
    if (!character || !object) return false;
    const auto* binding = character->GetComponent<NetworkObjectComponent>();
    const Platform::Net::NetworkObject* other = binding ? binding->Object() : nullptr;
    return other && &other->Runner() == &object->Runner();
}

// ---- life ----

void NetworkCharacter::Spawned() {
    Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    FindParts();
    // Kept because the despawn event, the settling and the replay log name the owner from this
    // member rather than asking the object again.
    _ownerPlayer = object->InputAuthority();
    _settled = false;
    auto& global = CharacterEvents::Global();
    // Only the local player's copy listens to the room events: it alone can send, so it is the one
    // that brings newcomers up to date.
    if (IsLocalPlayer()) {
        _roomHandlers.push_back(global.Register<PlayerRef, GameObject*>(
            "OnPlayerEnteredRoom",
            std::function<void(PlayerRef, GameObject*)>(
                [this](PlayerRef player, GameObject* character) { OnPlayerEnteredRoom(player, character); })));
        _roomHandlers.push_back(global.Register<PlayerRef, GameObject*>(
            "OnPlayerLeftRoom",
            std::function<void(PlayerRef, GameObject*)>(
                [this](PlayerRef player, GameObject* character) { OnPlayerLeftRoom(player, character); })));
        // The owner's copy takes its default loadout once, and its call hands every other
        // copy the same; a late joiner is caught up with what it holds by then.
        if (_inventory && !_inventory->DefaultLoadout.empty() && _inventory->CharacterItems().empty())
            _inventory->LoadDefaultLoadout();
    } else {
        PickupItems();
    }
    if (auto* handler = GetGameObject().GetComponent<Platform::Character::INetworkLocomotionHandler>()) {
        handler->Initialize();
    }
    // A second spawn ends the wait of the first, so that one spawn does not announce the character
    // twice.
    StopSettling();
    _delayedDisableTokenSource = std::make_unique<Platform::Async::CancellationTokenSource>();
    // Nobody awaits the task; cancelling the token source is the way to end it early.
    Platform::Async::Forget(DelayDisableIfRemoteController(this, _delayedDisableTokenSource->Token()));
}

// The order matters: the wait is stopped first, so "OnPlayerEnteredRoom" cannot follow the
// leaving, and the event is raised before the handlers are cleared, so this character's own
// OnPlayerLeftRoom still hears it and can detach the look source.
void NetworkCharacter::Despawned() {
    StopSettling();
    CharacterEvents::Global().Execute<PlayerRef, GameObject*>("OnPlayerLeftRoom", _ownerPlayer, &GetGameObject());
    _roomHandlers.clear();
}

// Moves the source out of the member before cancelling, so the member is already empty if the
// cancellation leads back here, while the local keeps the source alive until Cancel has returned.
// Calling it with no wait under way does nothing.
void NetworkCharacter::StopSettling() {
    if (!_delayedDisableTokenSource) return;
    std::unique_ptr<Platform::Async::CancellationTokenSource> running = std::move(_delayedDisableTokenSource);
    running->Cancel();
}

// A character without locomotion has nothing to land and counts as settled at once. Otherwise
// touching the ground is not enough: a Fall ability that is still active keeps it unsettled.
bool NetworkCharacter::Settles() const {
    if (!_characterLocomotion) return true;
    const auto* fall = _characterLocomotion->GetAbility<Platform::Character::Fall>();
    return _characterLocomotion->IsGrounded() && (!fall || !fall->IsActive());
}

// Inputs: the character's grounding each frame; state: the deadline of the wait; output:
// the locomotion switched off on copies the owner drives, and "OnPlayerEnteredRoom". A
// character that never lands settles after SettleTimeoutSeconds more, so that late joiners
// still hear of it. Cancellation (the despawn) ends it without touching the character.
Platform::Async::Task<void> NetworkCharacter::DelayDisableIfRemoteController(NetworkCharacter* self,
                                                                             Platform::Async::CancellationToken token) {
    try {
        // Remote copies need their locomotion for this one stretch, to fall onto the ground; it is
        // switched off again further down, once they have settled.
        if (self->_characterLocomotion) {
            self->_characterLocomotion->SetEnabled(true);
            self->_characterLocomotion->RunStartStep();
        }
        co_await Platform::Async::Delay(SettleDelaySeconds, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, token);
        // The timeout counts from the end of the first delay: with SettleTimeoutSeconds at 10, a
        // character still in the air settles about 13 seconds of game time after its spawn. A
        // negative setting counts as 0 and ends the wait straight away.
        const double timeout = std::max(0.0, static_cast<double>(self->_settings->SettleTimeoutSeconds));
        const double deadline = Platform::Engine::Time::GameTimeAsDouble() + timeout;
        auto landedOrLate = [self, deadline] {
            return self->Settles() || Platform::Engine::Time::GameTimeAsDouble() >= deadline;
        };
        co_await Platform::Async::WaitUntil(landedOrLate, Platform::Async::PlayerLoopTiming::Update, token);
        // The wait ends for a landing as well as for the deadline, so the grounding is asked once
        // more to tell them apart; only the late case is warned about.
        if (!self->Settles()) {
            Platform::Log::Debug::LogWarning(std::string(ComponentName) + ": " + PlayerText(self->_ownerPlayer) +
                                             " did not land within " + std::to_string(timeout) +
                                             " s; it settles airborne");
        }
        // Ownership is asked now and not at the spawn, since seconds have passed in between. The
        // local player's copy keeps its locomotion running.
        if (!self->IsLocalPlayer() && self->_characterLocomotion) self->_characterLocomotion->SetEnabled(false);
        self->_settled = true;
        // Raised for each copy that settles, the local player's own included, and only after
        // _settled is set, so handlers find the character in its final state.
        CharacterEvents::Global().Execute<PlayerRef, GameObject*>("OnPlayerEnteredRoom", self->_ownerPlayer,
                                                                  &self->GetGameObject());
    } catch (const Platform::Async::OperationCanceledException&) {}
}

// Runs on the local player's copy when any character of the session has settled here. Model 0
// needs no call, being the one a fresh copy already shows; with model 1 on, ChangeModels(1) is
// sent, without naming the newcomer as its target.
void NetworkCharacter::OnPlayerEnteredRoom(PlayerRef player, GameObject* character) {
    if (!IsOfThisSession(character)) return;
    SyncItemIdentifiersToPlayer(player);
    SyncCharacterEquipmentToPlayer(player);
    const int active = ActiveModelIndex();
    if (_modelManager && active != 0) ChangeModels(active);
}

// The event is heard for each leaving character, so others are filtered out first. A character
// with no look source has nothing to detach; otherwise the null in the event is what detaches it.
void NetworkCharacter::OnPlayerLeftRoom(PlayerRef, GameObject* character) {
    if (character != &GetGameObject() || !_characterLocomotion) return;
    if (_characterLocomotion->GetLookSource() == nullptr) return;
    CharacterEvents::Of(GetGameObject())
        .Execute<Platform::Character::ILookSource*>("OnCharacterAttachLookSource", nullptr);
}

// ---- sending ----

void NetworkCharacter::Send(const char* call, std::vector<std::uint8_t> args, PlayerRef target) {
    // A replay changes the character through the same parts that local play uses, and these may
    // call the sending methods in turn; the _replaying test stops such an echo. A call made before
    // the spawn or after the despawn is dropped without a log line, not queued.
    Platform::Net::NetworkObject* object = Object();
    if (_replaying || !object || !object->IsSpawned()) return;
    object->Runner().Rpc(*object, call, args, target);
}

void NetworkCharacter::LoadDefaultLoadout() {
    if (IsLocalPlayer()) Send(Calls::LoadDefaultLoadout, {});
}

void NetworkCharacter::EquipUnequipItem(std::uint32_t itemIdentifierId, int slotId, bool equip) {
    // IsConnected adds to IsLocalPlayer that the runner is still running, so a change made while
    // the session shuts down is not sent.
    if (!IsConnected() || !IsLocalPlayer()) return;
    Send(Calls::EquipUnequipItem, CallArguments().UInt(itemIdentifierId).Int(slotId).Bool(equip).Take());
}

void NetworkCharacter::ItemIdentifierPickup(std::uint32_t itemIdentifierId, int slotId, int amount,
                                            bool immediatePickup, bool forceEquip) {
    if (!IsConnected() || !IsLocalPlayer()) return;
    Send(Calls::ItemIdentifierPickup,
         CallArguments().UInt(itemIdentifierId).Int(slotId).Int(amount).Bool(immediatePickup).Bool(forceEquip).Take());
}

void NetworkCharacter::RemoveItemIdentifierAmount(std::uint32_t itemIdentifierId, int slotId, int amount, bool drop,
                                                  bool removeCharacterItem, bool destroyCharacterItem) {
    if (!IsConnected() || !IsLocalPlayer()) return;
    Send(Calls::RemoveItemIdentifierAmount, CallArguments()
                                                .UInt(itemIdentifierId)
                                                .Int(slotId)
                                                .Int(amount)
                                                .Bool(drop)
                                                .Bool(removeCharacterItem)
                                                .Bool(destroyCharacterItem)
                                                .Take());
}

void NetworkCharacter::RemoveAllItems() {
    if (IsConnected() && IsLocalPlayer()) Send(Calls::RemoveAllItems, {});
}

void NetworkCharacter::SetRotation(Quaternion rotation, bool snapAnimator) {
    // Arguments travel without names, so the order written here has to be the order in which Check
    // and Replay read them: first the rotation, then the bool. The same holds for each sender in
    // this section.
    if (IsLocalPlayer()) Send(Calls::SetRotation, CallArguments().Rotation(rotation).Bool(snapAnimator).Take());
}

void NetworkCharacter::SetPosition(Vector3 position, bool snapAnimator) {
    if (IsLocalPlayer()) Send(Calls::SetPosition, CallArguments().Vector(position).Bool(snapAnimator).Take());
}

void NetworkCharacter::ResetRotationPosition() {
    // Carries no pose: each copy applies its own current position and rotation again when it
    // replays the call.
    if (Object() && IsLocalPlayer()) Send(Calls::ResetRotationPosition, {});
}

void NetworkCharacter::SetPositionAndRotation(Vector3 position, Quaternion rotation, bool snapAnimator,
                                              bool stopAllAbilities) {
    if (!IsLocalPlayer()) return;
    Send(Calls::SetPositionAndRotation,
         CallArguments().Vector(position).Rotation(rotation).Bool(snapAnimator).Bool(stopAllAbilities).Take());
}

void NetworkCharacter::ChangeModels(int modelIndex) {
    // The index is sent as it is; each receiving copy compares it with its own number of models in
    // Replay.
    if (IsLocalPlayer()) Send(Calls::ChangeModels, CallArguments().Int(modelIndex).Take());
}

void NetworkCharacter::SetActive(bool active, bool uiEvent) {
    if (IsConnected() && IsLocalPlayer()) Send(Calls::SetActive, CallArguments().Bool(active).Bool(uiEvent).Take());
}

void NetworkCharacter::ExecuteBoolEvent(std::string_view eventName, bool value) {
    if (IsLocalPlayer()) Send(Calls::ExecuteBoolEvent, CallArguments().Text(eventName).Bool(value).Take());
}

// ---- receiving ----

bool NetworkCharacter::AcceptRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                                 std::span<const std::uint8_t> args) {
    // True here is no verdict on the call, it only leaves the decision to the component that the
    // call belongs to.
    if (!IsOwnCall(call.Name)) return true;
    auto why = Check(call.Name, args);
    // Runs only for arguments that Check has already accepted, so it can count on their decoding;
    // the first reason found is the one logged.
    if (!why) why = CheckOnServer(call.Name, args);
    if (why) {
        Refuse(call.Name, info.Source, *why);
        return false;
    }
    return true;
}

void NetworkCharacter::OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                             std::span<const std::uint8_t> args) {
    // The peer that made the call has already applied the change itself, so replaying it there
    // would do it twice.
    if (info.IsInvokedLocally || !IsOwnCall(call.Name)) return;
    // Checked here as well because the outcome can depend on this copy: its own position decides
    // the range of a push, and its own declarations decide which events may be named.
    if (auto why = Check(call.Name, args)) {
        Refuse(call.Name, info.Source, *why);
        return;
    }
    const Platform::Net::NetworkObject* object = Object();
    if (object) {
        _log.Replays(object->Runner().Tick(), call.Name, _ownerPlayer);
    }
    _replaying = true;
    try {
        Replay(call.Name, args);
    } catch (...) {
        // Without this reset a replay that throws would leave the flag set, and Send would drop
        // all later calls of this component.
        _replaying = false;
        throw;
    }
    _replaying = false;
}

std::optional<std::string> NetworkCharacter::CheckPush(std::uint32_t, Vector3 force, Vector3 point) const {
    // Finiteness is tested before the distance because a NaN distance is not greater than the
    // range and would pass. A point exactly at MaxImpactRange is still accepted. The body's id is
    // not looked at here.
    if (!IsFinite(force)) return "a force that is not finite";
    if (!IsFinite(point)) return "a point that is not finite";
    if (Vector3::Distance(point, GetTransform().GetPosition()) > _settings->MaxImpactRange) {
        return "a point beyond " + std::to_string(_settings->MaxImpactRange) + " units of the pusher";
    }
    return std::nullopt;
}

// Returns the reason to refuse a call, or nothing when it may be replayed. Each branch reads all
// the arguments of its call in order, also those it has no rule for, because Whole judges the
// complete list; values are examined only once they have decoded.
std::optional<std::string> NetworkCharacter::Check(std::string_view call, std::span<const std::uint8_t> args) const {
    CallArgumentReader in(args);
    std::optional<std::string> why;
    if (call == Calls::PushRigidbody) {
        const std::uint32_t body = in.UInt();
        const Vector3 force = in.Vector();
        const Vector3 point = in.Vector();
        if (in.Whole()) why = CheckPush(body, force, point);
    } else if (call == Calls::SetRotation) {
        const Quaternion rotation = in.Rotation();
        in.Bool();
        if (in.Whole()) why = CheckRotation(rotation);
    } else if (call == Calls::SetPosition) {
        const Vector3 position = in.Vector();
        in.Bool();
        if (in.Whole() && !IsFinite(position)) why = "a position that is not finite";
    } else if (call == Calls::SetPositionAndRotation) {
        const Vector3 position = in.Vector();
        const Quaternion rotation = in.Rotation();
        in.Bool();
        in.Bool();
        if (in.Whole())
            why = !IsFinite(position) ? std::optional<std::string>("a position that is not finite")
                                      : CheckRotation(rotation);
    } else if (call == Calls::ChangeModels) {
        // Only the decoding is checked: an index out of range is not refused, Replay just ignores
        // it.
        in.Int();
    } else if (call == Calls::SetActive) {
        in.Bool();
        in.Bool();
    } else if (call == Calls::ExecuteBoolEvent) {
        const std::string name = in.Text();
        in.Bool();
        const auto& events = CharacterEvents::Of(GetGameObject());
        // There are three cases: a name declared with one bool passes, a name declared with other
        // arguments is refused, and a name unknown to this copy passes too, since Replay then
        // raises nothing.
        if (in.Whole() && events.IsDeclared(name) && !events.IsDeclaredWith<bool>(name)) {
            why = "an event \"" + name + "\" not declared with one bool";
        }
    } else if (call == Calls::LoadDefaultLoadout || call == Calls::RemoveAllItems ||
               call == Calls::ResetRotationPosition) {
    } else {
        // Returns directly, because the item check reads from args itself and this reader has
        // consumed nothing that Whole could judge.
        return CheckItemCall(call, args);
    }
    if (!in.Whole()) return "its arguments do not decode";
    return why;
}

// Relies on Check having accepted the same arguments just before, so it reads them without testing
// the decoding again.
void NetworkCharacter::Replay(std::string_view call, std::span<const std::uint8_t> args) {
    CallArgumentReader in(args);
    GameObject& character = GetGameObject();
    auto& locomotion = _characterLocomotion;
    if (call == Calls::SetRotation) {
        // Check let through any length above near zero, so the rotation is brought to unit length
        // before use; that same check keeps the division away from zero.
        const Quaternion rotation = Quaternion::Normalize(in.Rotation());
        const bool snap = in.Bool();
        if (locomotion) {
            locomotion->SetPositionAndRotation(GetTransform().GetPosition(), rotation, snap);
        } else {
            GetTransform().SetRotation(rotation);
        }
    } else if (call == Calls::SetPosition) {
        const Vector3 position = in.Vector();
        const bool snap = in.Bool();
        if (locomotion) {
            locomotion->SetPosition(position, snap);
        } else {
            GetTransform().SetPosition(position);
        }
    } else if (call == Calls::ResetRotationPosition) {
        // Setting the pose it already has makes the locomotion take it over afresh; a character
        // without locomotion has nothing to reset.
        if (locomotion) locomotion->SetPositionAndRotation(GetTransform().GetPosition(), GetTransform().GetRotation());
    } else if (call == Calls::SetPositionAndRotation) {
        const Vector3 position = in.Vector();
        const Quaternion rotation = Quaternion::Normalize(in.Rotation());
        const bool snap = in.Bool();
        const bool stopAll = in.Bool();
        if (locomotion) {
            locomotion->SetPositionAndRotation(position, rotation, snap, stopAll);
        } else {
            GetTransform().SetPosition(position);
            GetTransform().SetRotation(rotation);
        }
    } else if (call == Calls::ChangeModels) {
        const int index = in.Int();
        // With two models, 0 and 1 are switched to, while -1 and 2 leave the current model on. The
        // early return is harmless to the sending flag, which OnRpc clears after this method.
        if (!_modelManager || index < 0 || index >= _modelManager->ModelCount()) return;
        _modelManager->ChangeModels(index, true);
    } else if (call == Calls::SetActive) {
        const bool active = in.Bool();
        const bool uiEvent = in.Bool();
        // The object is switched before the event is raised, so a handler of "OnShowUI" already
        // sees the new state.
        character.SetActive(active);
        if (uiEvent) CharacterEvents::Of(character).Execute<bool>("OnShowUI", active);
    } else if (call == Calls::ExecuteBoolEvent) {
        const std::string name = in.Text();
        const bool value = in.Bool();
        // A name no part of this copy declared reaches no one here.
        auto& events = CharacterEvents::Of(character);
        if (events.IsDeclaredWith<bool>(name)) events.Execute<bool>(name, value);
    } else if (call == Calls::PushRigidbody) {
        const std::uint32_t body = in.UInt();
        const Vector3 force = in.Vector();
        const Vector3 point = in.Vector();
        ReplayPush(body, force, point);
    } else {
        // Takes the same remaining names that Check hands to CheckItemCall, so a call added to one
        // chain of branches belongs in the other too.
        ReplayItemCall(call, args);
    }
}

void NetworkCharacter::Refuse(std::string_view call, PlayerRef from, const std::string& why) {
    const Platform::Net::NetworkObject* object = Object();
    // Without an object there are no session settings, and the interval of 0 means that each
    // refusal is written.
    _log.Refused(call, from, why, object ? object->Runner().Settings().RefusalLogIntervalSeconds : 0.0);
}

}  // namespace Game::Multiplayer
