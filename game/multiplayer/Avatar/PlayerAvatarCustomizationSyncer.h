#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/PlayerRef.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/avatar/api/AvatarCustomizationEventArgs.h"
#include "game/avatar/api/IAvatarCustomizationService.h"
#include "game/avatar/api/IAvatarReskinService.h"
#include "game/multiplayer/Character/CharacterReplicationLog.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Multiplayer {

class NetworkCharacterAuthorityInfo;
class ServerAvatarHandItemOwnership;

// Shows every player each other player's look. The character's owner sends its record
// (AvatarPayload) to the server when the game becomes ready and after each customisation
// of it ends, saved or cancelled; the server checks it and keeps it in the character's
// networked state (on a host, whose own calls never reach itself, the host writes its own
// look there directly); every other peer, the server included, checks it again, keeps each
// body factor within its configured range and applies it, when the state changes and right
// after the character spawned there (a late joiner). A targeted call hands a look to one
// player alone, applied at once. Single-player sessions and unconnected peers do nothing.
// On the peer that decides what characters carry (ServerAvatarHandItemOwnership), the
// spawn starts the read of the owner's items, and their arrival applies the look again.
//
// Log lines, which the whole-program tests read:
//   "AvatarSync: applies look <summary> on Player:<n>"   (AvatarPayload::Summary; n: owner)
//   "AvatarSync: applies look <summary> again on Player:<n>: its student's items arrived"
//   "AvatarSync: Player:<n> holds <id> x<amount>, ..."   (after each look: the copy's items)
//   "AvatarSync: refused <operation> from Player:<n>: <why>"   (rate-limited)
//   "AvatarSync: clamps <member> of Player:<n> from <value> to <value>"   (rate-limited)
class PlayerAvatarCustomizationSyncer final : public CompositeSubscriberNetworkComponent {
public:
    static constexpr const char* ComponentName = "AvatarSync";
    // The calls, in this order: the component's keys 1 and 2.
    static constexpr const char* ShareCall = "RPC_ShareCustomizationData";
    static constexpr const char* ShareToPlayerCall = "RPC_ShareCustomizationDataToPlayer";
    static constexpr const char* DataProperty = "CurrentAvatarCustomizationData";
    static constexpr const char* LengthProperty = "CurrentAvatarCustomizationDataLength";
    // The networked array holds any payload the owner may send.
    static constexpr int DataCapacity = 512;

    // Adds the networked state and the two calls to the character's type.
    static void Declare(Platform::Net::NetworkObjectTypeInfo& type);
    // The calls' argument: the payload as a byte array.
    static std::vector<std::uint8_t> EncodeArguments(std::span<const std::uint8_t> payload);

    // On the owner's peer: sends the current record, to everybody through the server, or
    // with a target to that player alone. Nothing off a connected client or host, or for
    // a character of another player; an avatar without a record sends nothing (logged).
    void ShareCustomizationData(Platform::Net::PlayerRef targetPlayer = {});
    // Checks a payload as every receiver does, then registers and applies its look; false
    // when refused (logged against `from`).
    bool ApplyCustomizationData(std::span<const std::uint8_t> payload, Platform::Net::PlayerRef from,
                                const std::string& operation);
    // Applies the networked look, unless it is this peer's own character's or none arrived.
    void OnAvatarCustomizationDataChanged();
    // Applies the character's current look once more (its hand items may now be owned);
    // nothing while it has none.
    void ReapplyLook();

    void Spawned() override;
    void Despawned() override;
    void OnChanged(std::string_view property) override;
    bool AcceptRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                   std::span<const std::uint8_t> args) override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;

protected:
    void Awake() override;
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    bool IsLocalPlayer() const;
    Platform::Net::PlayerRef Owner() const;
    std::size_t MaxJsonBytes() const;
    // The payload a call carries, or none when its argument does not decode whole.
    static std::optional<std::vector<std::uint8_t>> DecodeArguments(std::span<const std::uint8_t> args);
    // The server's keeping of a checked payload; false when refused.
    bool Store(std::span<const std::uint8_t> payload, Platform::Net::PlayerRef from, const std::string& operation);
    void ClampFactors(Game::Profile::AvatarCustomizationData& record);
    void OnCustomizationStateChanged(const Game::Avatar::AvatarCustomizationStateChangeEventArgs& args);

    NetworkCharacterAuthorityInfo* _authorityInfo = nullptr;
    std::shared_ptr<Game::Avatar::IAvatarReskinService> _reskin;
    std::shared_ptr<Game::Avatar::IAvatarCustomizationService> _customization;
    std::shared_ptr<Game::Avatar::AvatarCustomizationConfig> _config;
    std::shared_ptr<ServerAvatarHandItemOwnership> _handItems;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Avatar::AvatarCustomizationStateChangeEventArgs>>
        _customizationSubscriber;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameLoadSubscriber;
    // The networked bytes last handled here and in which frame: both properties change in
    // one update, and each change is told on its own.
    std::vector<std::uint8_t> _handled;
    int _handledFrame = -1;
    CharacterReplicationLog _log{ComponentName};
};

}  // namespace Game::Multiplayer
