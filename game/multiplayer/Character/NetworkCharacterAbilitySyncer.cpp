/*
 * Repeats the starts and stops of a character's abilities on other peers' copies. On the copy with
 * authority, the character's events lead to a remote call for each change, and a player who enters
 * is sent the abilities active at that moment together with their start data. A receiver decodes
 * the call, finds its own ability by the item flag and index, logs the replay and hands the
 * ability to the locomotion; arguments that do not decode, or an index this copy lacks, are
 * refused and change nothing. Ability indices must therefore mean the same on every copy.
 */
#include "game/multiplayer/Character/NetworkCharacterAbilitySyncer.h"

#include <cmath>
#include <exception>
#include <functional>
#include <variant>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Fall.h"
#include "Platform/Character/INetworkInfo.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

using Platform::Character::Ability;
using Platform::Character::AbilityStartData;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;
using Platform::Net::PlayerRef;
using Platform::Net::RpcArgument;

namespace {

// A rotation shorter than this has no direction to keep.
constexpr float MinRotationLength = 1e-4f;

// True for an empty span; a single NaN or infinity makes the whole group unusable.
bool Finite(std::span<const float> values) {
    for (const float value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

std::string Describe(const Ability& ability) { return std::string(ability.GetTypeName()); }

}  // namespace

// The argument order here is the order in which the encoders write and the receivers read, so all
// three change together. A Bool travels as a 32-bit 0 or 1. The first call goes to all, the second
// to the one player named when it is sent.
std::vector<Platform::Net::NetworkRpcInfo> NetworkCharacterAbilitySyncer::NetworkCalls() {
    return {{OnAbilityActiveCall, Platform::Net::RpcSources::InputAuthority, Platform::Net::RpcTargets::All, false,
             std::vector<RpcArgument>{RpcArgument::Bool, RpcArgument::Int32, RpcArgument::Bool}},
            {StartAbilityCall, Platform::Net::RpcSources::InputAuthority, Platform::Net::RpcTargets::Player, false,
             std::vector<RpcArgument>{RpcArgument::Bool, RpcArgument::Int32, RpcArgument::Bytes}}};
}

// Flattens the list into floats, each element led by its tag: a vector takes 4 floats and a
// rotation 5, so one of each gives 9. DeserializeStartData relies on the tag to know how many
// values follow.
std::vector<float> NetworkCharacterAbilitySyncer::SerializeStartData(const AbilityStartData& data) {
    std::vector<float> raw;
    for (const auto& element : data) {
        if (const auto* vector = std::get_if<Vector3>(&element)) {
            raw.insert(raw.end(), {VectorTag, vector->x, vector->y, vector->z});
        } else if (const auto* rotation = std::get_if<Quaternion>(&element)) {
            raw.insert(raw.end(), {RotationTag, rotation->x, rotation->y, rotation->z, rotation->w});
        }
    }
    return raw;
}

// All or nothing: one bad element discards the list. Empty input is valid and gives an empty list,
// which differs from the nullopt of a refusal.
std::optional<AbilityStartData> NetworkCharacterAbilitySyncer::DeserializeStartData(std::span<const float> raw) {
    AbilityStartData data;
    std::size_t at = 0;
    while (at < raw.size()) {
        const float tag = raw[at++];
        // An unknown tag, NaN included, equals neither constant and gives 0, which the next line
        // refuses.
        const std::size_t count = tag == VectorTag ? 3 : (tag == RotationTag ? 4 : 0);
        // Must come before subspan, whose behaviour is undefined past the end. A rotation tag
        // followed by 3 floats has size 4 and at 1, so 3 remain where 4 are needed and the list is
        // refused.
        if (count == 0 || raw.size() - at < count) return std::nullopt;
        const std::span<const float> values = raw.subspan(at, count);
        at += count;
        if (!Finite(values)) return std::nullopt;
        if (count == 3) {
            data.emplace_back(Vector3{values[0], values[1], values[2]});
            continue;
        }
        const Quaternion rotation{values[0], values[1], values[2], values[3]};
        // Keeps Normalize from dividing by a length near zero: {0, 0, 0, 0.00005} is refused,
        // while {0, 0, 0, 2} passes and becomes {0, 0, 0, 1}.
        if (!(std::sqrt(Quaternion::Dot(rotation, rotation)) >= MinRotationLength)) return std::nullopt;
        data.emplace_back(Quaternion::Normalize(rotation));
    }
    return data;
}

// Three 32-bit values, 12 bytes in all: the start of item ability 3 is written as 1, 3, 1.
std::vector<std::uint8_t> NetworkCharacterAbilitySyncer::EncodeAbilityActive(bool isItemAbility, int abilityIndex,
                                                                             bool active) {
    Platform::Net::ByteWriter writer;
    writer.I32(isItemAbility ? 1 : 0);
    writer.I32(abilityIndex);
    writer.I32(active ? 1 : 0);
    return writer.Take();
}

// The start data is preceded by its length in bytes, not in floats, because the receiver reads it
// back as one byte block. A single vector is 4 floats, so the length written is 16.
std::vector<std::uint8_t> NetworkCharacterAbilitySyncer::EncodeStartAbility(bool isItemAbility, int abilityIndex,
                                                                            std::span<const float> startData) {
    Platform::Net::ByteWriter writer;
    writer.I32(isItemAbility ? 1 : 0);
    writer.I32(abilityIndex);
    writer.U32(static_cast<std::uint32_t>(startData.size() * sizeof(float)));
    for (const float value : startData) writer.F32(value);
    return writer.Take();
}

void NetworkCharacterAbilitySyncer::Awake() { FindParts(); }

// Runs in Awake and again in Spawned, so a component not there the first time gets a second
// lookup, while one already found is kept.
void NetworkCharacterAbilitySyncer::FindParts() {
    _sceneObject = &GetGameObject();
    if (!_characterLocomotion) _characterLocomotion = GetComponent<Platform::Character::CharacterLocomotion>();
    if (!_networkInfo) _networkInfo = GetComponent<Platform::Character::INetworkInfo>();
}

// Without network info this and IsLocalPlayer both answer false, so such a copy registers no
// handlers and sends nothing.
bool NetworkCharacterAbilitySyncer::HasAuthority() const { return _networkInfo && _networkInfo->HasAuthority(); }

bool NetworkCharacterAbilitySyncer::IsLocalPlayer() const { return _networkInfo && _networkInfo->IsLocalPlayer(); }

// Compares the ability's own Index(), not its place in the list, so a negative or huge index off
// the wire merely finds nothing. The locomotion's list keeps ownership of the result.
Ability* NetworkCharacterAbilitySyncer::TryGetAbility(bool isItemAbility, int index) const {
    const Platform::Character::CharacterLocomotion* locomotion = _characterLocomotion.Get();
    if (!locomotion) return nullptr;
    for (const auto& ability : isItemAbility ? locomotion->ItemAbilities() : locomotion->Abilities()) {
        if (ability->Index() == index) return ability.get();
    }
    return nullptr;
}

// The answer of CanStartAbility is not used: it is asked so that an ability that readies
// itself there (an item ability finding its item) is ready; only the fall keeps the check,
// so that a copy standing on the ground is not made to fall.
bool NetworkCharacterAbilitySyncer::StartNetworkedAbility(Ability& ability) {
    Platform::Character::CharacterLocomotion* locomotion = _characterLocomotion.Get();
    if (!locomotion) return false;
    // Ability code runs inside a received call; an exception is logged and turned into false so
    // that it does not escape into OnRpc.
    try {
        static_cast<void>(ability.CanStartAbility());
        // The cast also matches classes derived from Fall, so they keep the check as well.
        const bool isFall = dynamic_cast<Platform::Character::Fall*>(&ability) != nullptr;
        return locomotion->TryStartAbility(ability, false, !isFall);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception(), this);
        return false;
    }
}

// False covers a missing locomotion, a refused stop and an exception alike. The receiver ignores
// the answer, so nothing is retried.
bool NetworkCharacterAbilitySyncer::StopNetworkedAbility(Ability& ability) {
    Platform::Character::CharacterLocomotion* locomotion = _characterLocomotion.Get();
    if (!locomotion) return false;
    try {
        return locomotion->TryStopAbility(ability, true);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception(), this);
        return false;
    }
}

// FindParts has to come first, since HasAuthority reads the network info it looks up. Copies
// without authority leave here and only receive.
void NetworkCharacterAbilitySyncer::Spawned() {
    FindParts();
    if (!HasAuthority()) return;
    _playerEnteredRoom =
        Platform::Character::CharacterEvents::Global().Register<PlayerRef, Platform::Engine::GameObject*>(
            "OnPlayerEnteredRoom",
            std::function<void(PlayerRef, Platform::Engine::GameObject*)>(
                [this](PlayerRef player, Platform::Engine::GameObject*) { SyncStartedAbilitiesToPlayer(player); }));
    auto& events = Platform::Character::CharacterEvents::Of(GetGameObject());
    // One handler serves both events, because the call carries the ability's item flag and the
    // receiver picks the list from that.
    const std::function<void(Ability*, bool)> handler = [this](Ability* ability, bool active) {
        OnAbilityActive(ability, active);
    };
    _abilityActive = events.Register<Ability*, bool>("OnCharacterAbilityActive", handler);
    _itemAbilityActive = events.Register<Ability*, bool>("OnCharacterItemAbilityActive", handler);
}

// The handlers capture this, and one of them sits in the global events, so they must be gone
// before this object is.
void NetworkCharacterAbilitySyncer::Despawned() {
    _playerEnteredRoom.Disconnect();
    _abilityActive.Disconnect();
    _itemAbilityActive.Disconnect();
}

void NetworkCharacterAbilitySyncer::OnAbilityActive(Ability* ability, bool active) {
    Platform::Net::NetworkObject* object = Object();
    if (!ability || !object || !IsLocalPlayer()) return;
    Platform::Net::NetworkRunner& runner = object->Runner();
    // A resimulated tick can raise the same event again; sending then would repeat a call already
    // made.
    if (runner.IsResimulation()) return;
    const auto args = EncodeAbilityActive(ability->IsItemAbility(), ability->Index(), active);
    runner.Rpc(*object, OnAbilityActiveCall, args);
}

void NetworkCharacterAbilitySyncer::SyncStartedAbilitiesToPlayer(PlayerRef player) {
    const Platform::Character::CharacterLocomotion* locomotion = _characterLocomotion.Get();
    if (!locomotion) return;
    // A send runs no ability code, but the lists are copied all the same.
    const std::vector<Ability*> abilities = locomotion->ActiveAbilities();
    const std::vector<Ability*> itemAbilities = locomotion->ActiveItemAbilities();
    for (Ability* ability : abilities) SyncStartedAbilityToPlayer(player, ability);
    for (Ability* ability : itemAbilities) SyncStartedAbilityToPlayer(player, ability);
}

// The owner's own entry is skipped, as this copy already runs the abilities.
void NetworkCharacterAbilitySyncer::SyncStartedAbilityToPlayer(PlayerRef player, Ability* ability) {
    Platform::Net::NetworkObject* object = Object();
    if (!ability || !object || !IsLocalPlayer() || player == object->InputAuthority()) return;
    Platform::Net::NetworkRunner& runner = object->Runner();
    if (runner.IsResimulation()) return;
    // Read at the time of sending, so the entering player gets the data as it stands now.
    const std::vector<float> startData = SerializeStartData(ability->GetNetworkStartData());
    const auto args = EncodeStartAbility(ability->IsItemAbility(), ability->Index(), startData);
    runner.Rpc(*object, StartAbilityCall, args, player);
}

void NetworkCharacterAbilitySyncer::OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                                          std::span<const std::uint8_t> args) {
    if (call.Name == OnAbilityActiveCall) ReceiveAbilityActive(info, args);
    if (call.Name == StartAbilityCall) ReceiveStartAbility(info, args);
}

void NetworkCharacterAbilitySyncer::ReceiveAbilityActive(const Platform::Net::RpcInfo& info,
                                                         std::span<const std::uint8_t> args) {
    Platform::Net::ByteReader reader(args);
    const bool isItemAbility = reader.I32() != 0;
    const int index = reader.I32();
    const bool active = reader.I32() != 0;
    // Checked once, after all reads. AtEnd also refuses surplus bytes: 16 bytes where 12 are
    // expected leave 4 unread.
    if (!reader.Ok() || !reader.AtEnd()) {
        Refuse(OnAbilityActiveCall, info.Source, "its arguments do not decode");
        return;
    }
    Ability* ability = TryGetAbility(isItemAbility, index);
    if (!ability) {
        Refuse(
            OnAbilityActiveCall, info.Source,
            std::string("this copy has no ") + (isItemAbility ? "item ability " : "ability ") + std::to_string(index));
        return;
    }
    Replay(std::string(OnAbilityActiveCall) + "(" + Describe(*ability) + ", " + (active ? "true" : "false") + ")");
    if (active) {
        StartNetworkedAbility(*ability);
    } else {
        StopNetworkedAbility(*ability);
    }
}

void NetworkCharacterAbilitySyncer::ReceiveStartAbility(const Platform::Net::RpcInfo& info,
                                                        std::span<const std::uint8_t> args) {
    Platform::Net::ByteReader reader(args);
    const bool isItemAbility = reader.I32() != 0;
    const int index = reader.I32();
    const std::vector<std::uint8_t> bytes = reader.Bytes();
    // The block must hold whole floats: 16 bytes make 4, 18 are refused, and 0 is accepted as
    // empty start data.
    if (!reader.Ok() || !reader.AtEnd() || bytes.size() % sizeof(float) != 0) {
        Refuse(StartAbilityCall, info.Source, "its arguments do not decode");
        return;
    }
    std::vector<float> raw(bytes.size() / sizeof(float));
    Platform::Net::ByteReader floats(bytes);
    // The vector was sized from the byte count, so these reads use up the block exactly and need
    // no check of their own.
    for (float& value : raw) value = floats.F32();
    const std::optional<AbilityStartData> startData = DeserializeStartData(raw);
    if (!startData) {
        Refuse(StartAbilityCall, info.Source, "its start data does not decode whole");
        return;
    }
    Ability* ability = TryGetAbility(isItemAbility, index);
    if (!ability) {
        Refuse(
            StartAbilityCall, info.Source,
            std::string("this copy has no ") + (isItemAbility ? "item ability " : "ability ") + std::to_string(index));
        return;
    }
    Replay(std::string(StartAbilityCall) + "(" + Describe(*ability) + ")");
    // Set before the start so that the ability has the data while it starts.
    ability->SetNetworkStartData(*startData);
    StartNetworkedAbility(*ability);
}

// Only logs; the caller must return by itself. Without a network object nothing is logged.
void NetworkCharacterAbilitySyncer::Refuse(const std::string& operation, Platform::Net::PlayerRef sender,
                                           const std::string& why) {
    if (const Platform::Net::NetworkObject* object = Object()) _log.Refused(*object, operation, sender, why);
}

// Also only logs, and is called before the ability is touched, so the line appears even when the
// start or stop then fails.
void NetworkCharacterAbilitySyncer::Replay(const std::string& operation) const {
    const Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    _log.Replays(*object, operation);
}

}  // namespace Game::Multiplayer
