#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Character/INetworkCharacter.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Net/PlayerRef.h"
#include "game/multiplayer/Character/CharacterReplicationLog.h"
#include "game/multiplayer/Character/NetworkCharacterCalls.h"
#include "game/multiplayer/api/CharacterReplicationSettings.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// The replicated character's voice: its controller tells it each operation the other
// peers must repeat (items, pushes, moves outside its motion, its model, its being shown,
// a named bool event), and the owner's copy sends one remote call for it; every other copy
// replays it. It settles each copy after its spawn (the global "OnPlayerEnteredRoom" once
// the character stood on ground, or gave up waiting), and on the owner's peer brings each
// player whose character settled up to date with its items, equipment and model.
//
// Outside input is checked twice: the server refuses a call before it relays it (so a
// refused call reaches no peer) and every receiver checks again; each refusal is a
// rate-limited line "NetworkCharacter: refused <call> from Player:<n>: <why>". Each replay
// logs "NetworkCharacter: tick <T> replays <call> on Player:<n>".
class NetworkCharacter final : public CompositeSubscriberNetworkComponent,
                               public Platform::Character::INetworkCharacter {
public:
    static constexpr const char* ComponentName = "NetworkCharacter";

    // What the character's object type declares, in this order.
    static std::vector<Platform::Net::NetworkRpcInfo> NetworkCalls();

    // ---- INetworkCharacter ----
    void LoadDefaultLoadout() override;
    void EquipUnequipItem(std::uint32_t itemIdentifierId, int slotId, bool equip) override;
    void ItemIdentifierPickup(std::uint32_t itemIdentifierId, int slotId, int amount, bool immediatePickup,
                              bool forceEquip) override;
    void RemoveItemIdentifierAmount(std::uint32_t itemIdentifierId, int slotId, int amount, bool drop,
                                    bool removeCharacterItem, bool destroyCharacterItem) override;
    void RemoveAllItems() override;
    void InvokeShootableFireEffectModules(Platform::Character::CharacterItemAction& itemAction,
                                          Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                          Platform::Character::ShootableUseDataStream& data) override;
    void InvokeShootableDryFireEffectModules(Platform::Character::CharacterItemAction& itemAction,
                                             Platform::Character::ActionModuleGroupBase& moduleGroup,
                                             int invokedBitmask,
                                             Platform::Character::ShootableUseDataStream& data) override;
    void InvokeShootableImpactModules(Platform::Character::CharacterItemAction& itemAction,
                                      Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                      Platform::Character::ImpactCallbackContext& context) override;
    void StartItemReload(Platform::Character::ActionModule& module) override;
    void ReloadItem(Platform::Character::ActionModule& module, bool fullClip) override;
    void ItemReloadComplete(Platform::Character::ActionModule& module, bool success, bool immediateReload) override;
    void InvokeMeleeAttackModule(Platform::Character::ActionModule& module,
                                 Platform::Character::MeleeUseDataStream& data) override;
    void InvokeMeleeAttackEffectModule(Platform::Character::ActionModule& module,
                                       Platform::Character::MeleeUseDataStream& data) override;
    void InvokeMeleeImpactModules(Platform::Character::CharacterItemAction& itemAction,
                                  Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                  Platform::Character::ImpactCallbackContext& context) override;
    void InvokeThrowableEffectModules(Platform::Character::CharacterItemAction& itemAction,
                                      Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                      Platform::Character::ThrowableUseDataStream& data) override;
    void EnableThrowableObjectMeshRenderers(Platform::Character::ActionModule& module, bool enable) override;
    void InvokeMagicBeginEndModules(Platform::Character::CharacterItemAction& itemAction,
                                    Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                    bool start, Platform::Character::MagicUseDataStream& data) override;
    void InvokeMagicCastEffectsModules(Platform::Character::CharacterItemAction& itemAction,
                                       Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                       Platform::Character::CastEffectState state,
                                       Platform::Character::MagicUseDataStream& data) override;
    void InvokeMagicImpactModules(Platform::Character::CharacterItemAction& itemAction,
                                  Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                                  Platform::Character::ImpactCallbackContext& context) override;
    void InvokeGenericEffectModule(Platform::Character::ActionModule& module) override;
    void InvokeUseAttributeModifierToggleModule(Platform::Character::ActionModule& module, bool on) override;
    void PushRigidbody(Platform::Physics::Rigidbody& targetRigidbody, Platform::Engine::Vector3 force,
                       Platform::Engine::Vector3 point) override;
    void SetRotation(Platform::Engine::Quaternion rotation, bool snapAnimator) override;
    void SetPosition(Platform::Engine::Vector3 position, bool snapAnimator) override;
    void ResetRotationPosition() override;
    void SetPositionAndRotation(Platform::Engine::Vector3 position, Platform::Engine::Quaternion rotation,
                                bool snapAnimator, bool stopAllAbilities) override;
    void ChangeModels(int modelIndex) override;
    void SetActive(bool active, bool uiEvent) override;
    void ExecuteBoolEvent(std::string_view eventName, bool value) override;

    // ---- the session's call-backs ----
    void Spawned() override;
    void Despawned() override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;
    bool AcceptRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                   std::span<const std::uint8_t> args) override;

    // The session exists and this peer is connected in it: a client to its server, and a
    // server or host to itself, so a host's own character tells the clients too.
    bool IsConnected() const;
    // This peer's player holds the character's input authority.
    bool IsLocalPlayer() const;
    Platform::Net::PlayerRef OwnerPlayer() const { return _ownerPlayer; }
    // The settle task has raised "OnPlayerEnteredRoom" for this copy.
    bool HasSettled() const { return _settled; }
    // The models' list index of the active model (0 without a model manager).
    int ActiveModelIndex() const;

    // What a receiver makes of one call's arguments: nothing when they may be replayed,
    // else why not. Decoded as declared; the values checked against this copy.
    std::optional<std::string> Check(std::string_view call, std::span<const std::uint8_t> args) const;

    // Late joiners: sent by the owner's peer to the player whose character settled.
    void SyncItemIdentifiersToPlayer(Platform::Net::PlayerRef player);
    void SyncCharacterEquipmentToPlayer(Platform::Net::PlayerRef player);

protected:
    void Awake() override;
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override;

private:
    static Platform::Async::Task<void> DelayDisableIfRemoteController(NetworkCharacter* self,
                                                                      Platform::Async::CancellationToken token);
    void OnPlayerEnteredRoom(Platform::Net::PlayerRef player, Platform::Engine::GameObject* character);
    void OnPlayerLeftRoom(Platform::Net::PlayerRef player, Platform::Engine::GameObject* character);
    // The character is one of this session's (the global events are the engine's, heard by
    // every session it runs).
    bool IsOfThisSession(const Platform::Engine::GameObject* character) const;
    void FindParts();
    bool Settles() const;
    void StopSettling();
    void PickupItems();

    bool IsServerCopy() const;
    bool IsAlive() const;
    void SharedEquipUnEquipItem(std::uint32_t itemIdentifierId, int slotId, bool equip);
    // The item action a call addresses on this copy: the item active in the slot, its
    // action of the id; null when either is missing.
    Platform::Character::CharacterItemAction* AddressedAction(int slotId, int actionId) const;
    std::optional<std::string> CheckItemCall(std::string_view call, std::span<const std::uint8_t> args) const;
    // What only the server's copy can tell: the items it holds, and where the acting
    // character stands for an impact.
    std::optional<std::string> CheckOnServer(std::string_view call, std::span<const std::uint8_t> args);
    void ReplayItemCall(std::string_view call, std::span<const std::uint8_t> args);
    void ReplayPush(std::uint32_t bodyId, Platform::Engine::Vector3 force, Platform::Engine::Vector3 point);
    // Impacts (calls 11, 17 and 22): sends, or reads and rebuilds the collision on this copy.
    void SendImpact(const char* call, Platform::Character::CharacterItemAction& itemAction,
                    Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                    Platform::Character::ImpactCallbackContext& context, bool magic);
    bool RebuildImpact(CallArgumentReader& in, Platform::Character::ImpactCollisionData& collision) const;
    void ReplayImpact(std::string_view call, std::span<const std::uint8_t> args);
    void SendModuleCall(const char* call, Platform::Character::ActionModule& module, std::vector<std::uint8_t> rest);
    void SendGroupCall(const char* call, Platform::Character::CharacterItemAction& itemAction,
                       Platform::Character::ActionModuleGroupBase& moduleGroup, int invokedBitmask,
                       std::vector<std::uint8_t> rest);

    void Send(const char* call, std::vector<std::uint8_t> args, Platform::Net::PlayerRef target = {});
    void Replay(std::string_view call, std::span<const std::uint8_t> args);
    void Refuse(std::string_view call, Platform::Net::PlayerRef from, const std::string& why);
    std::optional<std::string> CheckPush(std::uint32_t bodyId, Platform::Engine::Vector3 force,
                                         Platform::Engine::Vector3 point) const;

    Platform::Character::CharacterLocomotion* _characterLocomotion = nullptr;
    Platform::Character::Inventory* _inventory = nullptr;
    Platform::Character::ModelManager* _modelManager = nullptr;
    Platform::Character::INetworkInfo* _networkInfo = nullptr;
    Platform::Net::PlayerRef _ownerPlayer;
    bool _itemsPickedUp = false;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _delayedDisableTokenSource;

    std::shared_ptr<CharacterReplicationSettings> _settings = std::make_shared<CharacterReplicationSettings>();
    std::vector<Platform::Engine::EventConnection> _roomHandlers;
    bool _settled = false;
    // Set while a received call is replayed: the controller's own word about it is not sent
    // on again.
    bool _replaying = false;
    // When each (player, call) was last refused in the log.
    CharacterReplicationLog _log{ComponentName};
};

}  // namespace Game::Multiplayer
