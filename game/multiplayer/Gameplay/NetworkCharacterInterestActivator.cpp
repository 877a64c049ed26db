#include "game/multiplayer/Gameplay/NetworkCharacterInterestActivator.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Gameplay/AoIPlayer.h"

namespace Game::Multiplayer {

using Platform::Net::PlayerRef;

namespace {

// A call's object id and number, and its list's count, around the 4-byte players.
constexpr std::size_t CallBytesBesidePlayers = 4 + 2 + 4;

}  // namespace

std::vector<Platform::Net::NetworkRpcInfo> NetworkCharacterInterestActivator::NetworkCalls() {
    const std::vector<Platform::Net::RpcArgument> players{Platform::Net::RpcArgument::Players};
    return {{InterestEnterCall, Platform::Net::RpcSources::StateAuthority, Platform::Net::RpcTargets::Player, false,
             players},
            {InterestExitCall, Platform::Net::RpcSources::StateAuthority, Platform::Net::RpcTargets::Player, false,
             players}};
}

std::size_t NetworkCharacterInterestActivator::MaxPlayersPerCall(int maxRpcBytes) {
    const std::size_t bytes = maxRpcBytes > 0 ? static_cast<std::size_t>(maxRpcBytes) : 0;
    if (bytes < CallBytesBesidePlayers + 4) return 1;
    return (bytes - CallBytesBesidePlayers) / 4;
}

std::vector<std::vector<std::uint8_t>> NetworkCharacterInterestActivator::EncodeCalls(
    const std::set<PlayerRef>& players, int maxRpcBytes) {
    std::vector<std::vector<std::uint8_t>> calls;
    const std::size_t perCall = MaxPlayersPerCall(maxRpcBytes);
    auto next = players.begin();
    while (next != players.end()) {
        const auto left = static_cast<std::size_t>(std::distance(next, players.end()));
        const std::size_t count = std::min(perCall, left);
        Platform::Net::ByteWriter writer;
        writer.U32(static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i, ++next) writer.U32(next->RawEncoded);
        calls.push_back(writer.Take());
    }
    return calls;
}

void NetworkCharacterInterestActivator::OnConstruct() { _grid = Resolver().Resolve<INetworkPlayerGridService>(); }

// Inputs: the characters the grid finds within this character's radius at each server tick;
// state: the players of interest at the last tick; output: the owner's always-interested
// marks on the characters that came in or left, and the owner told of both.
void NetworkCharacterInterestActivator::FixedUpdateNetwork() {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->HasStateAuthority() || !_grid) return;
    const PlayerRef owner = object->InputAuthority();
    if (!owner.IsRealPlayer()) return;
    const AoIPlayer* aoi = GetComponent<AoIPlayer>();
    const float radius = aoi ? aoi->GetAoiRadius() : 0.0f;

    _current.clear();
    _entered.clear();
    _exited.clear();
    for (NetworkObjectComponent* found : _grid->GetObjectsInRadius(GetTransform().GetPosition(), radius)) {
        const Platform::Net::NetworkObject* other = found->Object();
        if (other == nullptr) continue;
        const PlayerRef player = other->InputAuthority();
        if (player.IsNone() || player == owner) continue;
        _current.insert(player);
    }
    std::set_difference(_current.begin(), _current.end(), _previous.begin(), _previous.end(),
                        std::inserter(_entered, _entered.end()));
    std::set_difference(_previous.begin(), _previous.end(), _current.begin(), _current.end(),
                        std::inserter(_exited, _exited.end()));
    Mark(*object, _entered, true);
    Mark(*object, _exited, false);
    if (!_entered.empty()) Tell(*object, InterestEnterCall, _entered);
    if (!_exited.empty()) Tell(*object, InterestExitCall, _exited);
    std::swap(_previous, _current);
}

// The owner's marks go with its character: the next character starts from nothing.
void NetworkCharacterInterestActivator::Despawned() {
    if (Platform::Net::NetworkObject* object = Object(); object && object->HasStateAuthority()) {
        Mark(*object, _previous, false);
    }
    _previous.clear();
    _current.clear();
    _entered.clear();
    _exited.clear();
}

void NetworkCharacterInterestActivator::Mark(Platform::Net::NetworkObject& object, const std::set<PlayerRef>& players,
                                             bool alwaysInterested) const {
    Platform::Net::NetworkRunner& runner = object.Runner();
    for (PlayerRef player : players) {
        if (Platform::Net::NetworkObject* character = runner.GetPlayerObject(player)) {
            runner.SetPlayerAlwaysInterested(object.InputAuthority(), *character, alwaysInterested);
        }
    }
}

// A list longer than one call holds goes in several calls, in player order. On a host the
// calls addressed to its own player are dropped: a call targeted at oneself is not
// delivered (the marks above still changed).
void NetworkCharacterInterestActivator::Tell(Platform::Net::NetworkObject& object, const char* call,
                                             const std::set<PlayerRef>& players) const {
    Platform::Net::NetworkRunner& runner = object.Runner();
    const PlayerRef owner = object.InputAuthority();
    if (owner == runner.LocalPlayer()) return;
    for (const std::vector<std::uint8_t>& args : EncodeCalls(players, runner.Settings().MaxRpcBytes)) {
        runner.Rpc(object, call, args, owner);
    }
}

void NetworkCharacterInterestActivator::OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo&,
                                              std::span<const std::uint8_t> args) {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr) return;
    if (call.Name == InterestEnterCall) Show(*object, args, true);
    if (call.Name == InterestExitCall) Show(*object, args, false);
}

// On the owning client: the character of each listed player but its own, when known here.
void NetworkCharacterInterestActivator::Show(Platform::Net::NetworkObject& object, std::span<const std::uint8_t> args,
                                             bool active) {
    Platform::Net::NetworkRunner& runner = object.Runner();
    Platform::Net::ByteReader reader(args);
    const std::uint32_t count = reader.U32();
    for (std::uint32_t i = 0; i < count && reader.Ok(); ++i) {
        const PlayerRef player = PlayerRef::FromEncoded(reader.U32());
        if (!reader.Ok() || player == runner.LocalPlayer()) continue;
        Platform::Net::NetworkObject* character = runner.GetPlayerObject(player);
        NetworkObjectComponent* bound = character ? NetworkObjectComponent::Of(*character) : nullptr;
        if (bound != nullptr) bound->GetGameObject().SetActive(active);
    }
}

}  // namespace Game::Multiplayer
