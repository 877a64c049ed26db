/*
 * Carries a character's look from its owner's peer to the others as an encoded payload. A finished
 * customisation or the game becoming ready leads to ShareCustomizationData, which sends the
 * payload by call or, on a host, goes straight to Store. Store writes two networked properties,
 * whose change notices lead to ApplyCustomizationData; a targeted call gets there without touching
 * that state. Store and ApplyCustomizationData each decode the payload themselves, so neither
 * relies on an earlier check. OnConstruct must run before a look is handled, since it guarantees
 * the _config that the size limit and the clamping read.
 */
#include "game/multiplayer/Avatar/PlayerAvatarCustomizationSyncer.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "base/utils/CompositeFormat.h"
#include "game/multiplayer/Avatar/ServerAvatarHandItemOwnership.h"
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"
#include "game/multiplayer/api/Avatar/AvatarPayload.h"

namespace Game::Multiplayer {

using Game::Avatar::AvatarCustomizationEndEventArgs;
using Game::Avatar::AvatarCustomizationStateChangeEventArgs;
using Game::Profile::AvatarCustomizationData;
using Platform::Log::Debug;
using Platform::Net::NetworkProperty;
using Platform::Net::PlayerRef;
using Platform::Net::RpcArgument;
using Bytes = std::vector<std::uint8_t>;

namespace {

std::string Number(float value) { return Base::Utils::CompositeFormat::Format("{0:0.####}", value); }

// Every item the character holds with its amount ("sword x1, shield x1"): what a look left
// its copy carrying.
std::string HeldItems(const Platform::Engine::GameObject& character) {
    const auto* inventory = character.GetComponent<Platform::Character::Inventory>();
    if (!inventory) return "no inventory";
    std::string held;
    for (const Platform::Character::CharacterItem* item : inventory->GetAllCharacterItems()) {
        if (!item) continue;
        held += (held.empty() ? "" : ", ") + item->GetId() + " x" +
                std::to_string(inventory->GetItemIdentifierAmount(item->GetItemIdentifier()));
    }
    return held.empty() ? "nothing" : held;
}

// Each phrase completes the "was not sent: " warning in ShareCustomizationData; a result without a
// case is logged as "unknown".
const char* SendResultName(Platform::Net::SendResult result) {
    switch (result) {
        case Platform::Net::SendResult::Sent:
            return "sent";
        case Platform::Net::SendResult::InvokedLocallyOnly:
            return "run here only";
        case Platform::Net::SendResult::NotRunning:
            return "no session";
        case Platform::Net::SendResult::UnknownCall:
            return "an unknown call";
        case Platform::Net::SendResult::NoSourceAuthority:
            return "this peer may not send it";
        case Platform::Net::SendResult::TooLarge:
            return "too large";
        case Platform::Net::SendResult::TargetIsSelf:
            return "addressed to this peer itself";
        case Platform::Net::SendResult::TargetUnreachable:
            return "its target cannot be reached";
    }
    return "unknown";
}

}  // namespace

// The order of the two calls fixes their keys, so a new call belongs after them; peers whose order
// differs would not agree on which call a key means.
void PlayerAvatarCustomizationSyncer::Declare(Platform::Net::NetworkObjectTypeInfo& type) {
    type.Properties.push_back({DataProperty, DataCapacity});
    type.Properties.push_back({LengthProperty, 0});
    // To the server alone: what the others should see is the state it keeps.
    type.Calls.push_back({ShareCall, Platform::Net::RpcSources::InputAuthority,
                          Platform::Net::RpcTargets::StateAuthority, false,
                          std::vector<RpcArgument>{RpcArgument::Bytes}});
    type.Calls.push_back({ShareToPlayerCall, Platform::Net::RpcSources::InputAuthority,
                          Platform::Net::RpcTargets::Player, false, std::vector<RpcArgument>{RpcArgument::Bytes}});
}

Bytes PlayerAvatarCustomizationSyncer::EncodeArguments(std::span<const std::uint8_t> payload) {
    Platform::Net::ByteWriter writer;
    writer.Bytes(payload);
    return writer.Take();
}

std::optional<Bytes> PlayerAvatarCustomizationSyncer::DecodeArguments(std::span<const std::uint8_t> args) {
    Platform::Net::ByteReader reader(args);
    Bytes payload = reader.Bytes();
    // Ok alone would let bytes after the array pass; AtEnd makes the argument exactly one byte
    // array, the form EncodeArguments writes.
    if (!reader.Ok() || !reader.AtEnd()) return std::nullopt;
    return payload;
}

void PlayerAvatarCustomizationSyncer::Awake() { _authorityInfo = GetComponent<NetworkCharacterAuthorityInfo>(); }

void PlayerAvatarCustomizationSyncer::OnConstruct() {
    // Each may be missing where the avatar module is not installed: then nothing is sent
    // and what arrives is checked but not applied (logged).
    _reskin = Resolver().TryResolve<Game::Avatar::IAvatarReskinService>();
    _customization = Resolver().TryResolve<Game::Avatar::IAvatarCustomizationService>();
    _config = Resolver().TryResolve<Game::Avatar::AvatarCustomizationConfig>();
    // MaxJsonBytes and ClampFactors read _config without a null check, so a default one stands in
    // when none is registered.
    if (!_config) _config = std::make_shared<Game::Avatar::AvatarCustomizationConfig>();
    _handItems = Resolver().TryResolve<ServerAvatarHandItemOwnership>();
    _customizationSubscriber =
        Resolver().TryResolve<Platform::Bus::ISubscriber<AvatarCustomizationStateChangeEventArgs>>();
    _gameLoadSubscriber =
        Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
}

// Either subscriber may be absent, and then its trigger never fires. Both handlers capture this,
// so the returned subscriptions must end before the component does.
std::vector<Platform::Bus::Subscription> PlayerAvatarCustomizationSyncer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (_customizationSubscriber) {
        subscriptions.push_back(_customizationSubscriber->Subscribe(
            [this](const AvatarCustomizationStateChangeEventArgs& args) { OnCustomizationStateChanged(args); }));
    }
    if (_gameLoadSubscriber) {
        subscriptions.push_back(_gameLoadSubscriber->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                   Platform::Async::CancellationToken) {
                if (args && args->GameState() == Game::Startup::GameState::GameReady) ShareCustomizationData();
                return Platform::Async::CompletedTask();
            }));
    }
    return subscriptions;
}

// A saved and a cancelled customisation alike: the others end on the owner's current look.
void PlayerAvatarCustomizationSyncer::OnCustomizationStateChanged(const AvatarCustomizationStateChangeEventArgs& args) {
    if (!dynamic_cast<const AvatarCustomizationEndEventArgs*>(&args)) return;
    const auto& avatar = args.Avatar();
    // The event can concern another character's avatar; without this test its end would make this
    // component share as well.
    if (!avatar || !avatar->AvatarObject.Refers(&GetGameObject())) return;
    ShareCustomizationData();
}

bool PlayerAvatarCustomizationSyncer::IsLocalPlayer() const {
    if (_authorityInfo) return _authorityInfo->IsLocalPlayer();
    const Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return false;
    const PlayerRef local = object->Runner().LocalPlayer();
    // Without the real-player test, a peer with no player of its own could match a character with
    // no owner, as both would hold an empty PlayerRef.
    return local.IsRealPlayer() && local == object->InputAuthority();
}

PlayerRef PlayerAvatarCustomizationSyncer::Owner() const {
    const Platform::Net::NetworkObject* object = Object();
    return object ? object->InputAuthority() : PlayerRef{};
}

std::size_t PlayerAvatarCustomizationSyncer::MaxJsonBytes() const {
    // A negative setting becomes 0; cast directly, -1 would turn into the largest size_t and lift
    // the limit.
    return static_cast<std::size_t>(std::max(_config->MaxAvatarJsonBytes, 0));
}

void PlayerAvatarCustomizationSyncer::ShareCustomizationData(PlayerRef targetPlayer) {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return;
    Platform::Net::NetworkRunner& runner = object->Runner();
    const bool connected = runner.IsRunning() && (runner.Mode() == Platform::Net::GameMode::Client ||
                                                  runner.Mode() == Platform::Net::GameMode::Host);
    // A replayed tick must not send the look a second time, so nothing goes out during
    // resimulation.
    if (!connected || !_customization || !IsLocalPlayer() || runner.IsResimulation()) return;
    const std::string owner = CharacterReplicationLog::PlayerName(Owner());
    std::shared_ptr<Game::Avatar::WorldAvatar> avatar;
    if (!_customization->TryGetCharacterAvatar(&GetGameObject(), avatar) || !avatar) {
        Debug::LogError(Base::Utils::CompositeFormat::Format("WorldAvatar is null for player {0}", object->Id()));
        return;
    }
    // A load that failed leaves the avatar without a record: there is no look to share.
    if (!avatar->AvatarCustomizationData) {
        Debug::LogWarning(std::string(ComponentName) + ": the avatar of " + owner + " has no record; nothing is sent");
        return;
    }
    const std::optional<Bytes> payload = AvatarPayload::Encode(*avatar->AvatarCustomizationData);
    if (!payload) {
        Debug::LogError(std::string(ComponentName) + ": the look of " + owner + " could not be written; not sent");
        return;
    }
    // The limit applies to the encoded bytes, so it can only be tested after Encode. A look that
    // is too big is dropped whole, never cut to fit.
    if (!AvatarPayload::IsWithinLimit(*payload)) {
        Debug::LogError(std::string(ComponentName) + ": the look of " + owner + " takes " +
                        std::to_string(payload->size()) + " bytes, past " +
                        std::to_string(AvatarPayload::MaxPayloadBytes) + "; not sent");
        return;
    }
    // A host is the server: a call to it from itself would never run there.
    if (!targetPlayer.IsRealPlayer() && runner.Mode() == Platform::Net::GameMode::Host) {
        Store(*payload, Owner(), ShareCall);
        return;
    }
    const Bytes args = EncodeArguments(*payload);
    // A host with a target comes here too; only its untargeted look takes the direct way through
    // Store.
    const Platform::Net::SendResult result = targetPlayer.IsRealPlayer()
                                                 ? runner.Rpc(*object, ShareToPlayerCall, args, targetPlayer)
                                                 : runner.Rpc(*object, ShareCall, args);
    // InvokedLocallyOnly counts as a failure as well, because the look then reached no other peer.
    if (result != Platform::Net::SendResult::Sent) {
        Debug::LogWarning(std::string(ComponentName) + ": the look of " + owner +
                          " was not sent: " + SendResultName(result));
    }
}

bool PlayerAvatarCustomizationSyncer::Store(std::span<const std::uint8_t> payload, PlayerRef from,
                                            const std::string& operation) {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->HasStateAuthority()) return false;
    const AvatarPayload::Decoded decoded = AvatarPayload::Decode(payload, MaxJsonBytes());
    if (!decoded.Ok()) {
        _log.Refused(*object, operation, from, decoded.Refusal);
        return false;
    }
    // The length first: both travel in the same update all the same.
    NetworkProperty<std::int32_t>(*object, LengthProperty).Set(static_cast<std::int32_t>(payload.size()));
    // The bytes are kept as they came. Factors out of range are not corrected here but in
    // ApplyCustomizationData, on each peer that shows the look and with that peer's own config.
    NetworkProperty<Bytes>(*object, DataProperty).Set(Bytes(payload.begin(), payload.end()));
    return true;
}

void PlayerAvatarCustomizationSyncer::Spawned() {
    if (!_authorityInfo) _authorityInfo = GetComponent<NetworkCharacterAuthorityInfo>();
    // Before any look is applied here: until the owner's items arrive, none is owned.
    const Platform::Net::NetworkObject* object = Object();
    if (_handItems && object && object->HasStateAuthority()) {
        // The items may arrive after this component is destroyed, so the callback holds a handle
        // and looks it up when run, where a captured this would dangle.
        Platform::Engine::ObjectHandle<PlayerAvatarCustomizationSyncer> self(this);
        // For a host's own character the callback can run inside this very call, before Spawned
        // handles the networked look; ReapplyLook then does nothing if the avatar has no record
        // yet.
        _handItems->OnCharacterSpawned(GetGameObject(), Owner(), [self] {
            if (PlayerAvatarCustomizationSyncer* alive = self.Get()) alive->ReapplyLook();
        });
    }
    // A peer joining later gets the looks of the players already there from their state.
    OnAvatarCustomizationDataChanged();
}

void PlayerAvatarCustomizationSyncer::Despawned() {
    // With the memory cleared, a component spawned again in the same frame still applies its look
    // even if the bytes are equal; -1 stands for no frame handled.
    _handled.clear();
    _handledFrame = -1;
    if (_handItems) _handItems->OnCharacterDespawned(GetGameObject());
}

void PlayerAvatarCustomizationSyncer::ReapplyLook() {
    if (!_customization || !_reskin) return;
    // The record comes from the avatar, not from the networked bytes, so it needs no decoding and
    // a host's own character can be handled too.
    std::shared_ptr<Game::Avatar::WorldAvatar> avatar;
    if (!_customization->TryGetCharacterAvatar(&GetGameObject(), avatar) || !avatar || !avatar->AvatarCustomizationData)
        return;
    Debug::Log(std::string(ComponentName) + ": applies look " +
               AvatarPayload::Summary(*avatar->AvatarCustomizationData) + " again on " +
               CharacterReplicationLog::PlayerName(Owner()) + ": its student's items arrived");
    // This runs as a callback of the hand item service, which may have more characters to call; an
    // exception let through would keep them from being told.
    try {
        _reskin->ReskinGameAvatar(avatar, avatar->AvatarCustomizationData);
        Debug::Log(std::string(ComponentName) + ": " + CharacterReplicationLog::PlayerName(Owner()) + " holds " +
                   HeldItems(GetGameObject()));
    } catch (...) {
        Debug::LogException(std::current_exception(), this);
    }
}

void PlayerAvatarCustomizationSyncer::OnChanged(std::string_view property) {
    if (property == DataProperty || property == LengthProperty) OnAvatarCustomizationDataChanged();
}

// Runs for a notice of either property and from Spawned, so it must cope with repeats and with
// state that is still empty. The owner's peer is left out because the look came from there.
void PlayerAvatarCustomizationSyncer::OnAvatarCustomizationDataChanged() {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned() || IsLocalPlayer()) return;
    const std::int32_t length = NetworkProperty<std::int32_t>(*object, LengthProperty).Get();
    if (length <= 0) return;
    Bytes data = NetworkProperty<Bytes>(*object, DataProperty).Get();
    const int frame = Platform::Engine::Time::FrameCount();
    // A length of 300 with only 200 bytes of data is refused here, before the resize could pad the
    // payload with zeros. _handledFrame keeps the second notice of the same frame from logging it
    // again.
    if (static_cast<std::size_t>(length) > data.size()) {
        if (frame != _handledFrame) {
            _handledFrame = frame;
            _log.Refused(
                *object, DataProperty, Owner(),
                "its length " + std::to_string(length) + " passes its " + std::to_string(data.size()) + " bytes");
        }
        return;
    }
    // The array can be longer than the look: with a length of 300 and 512 bytes of data, the first
    // 300 are the payload and the rest is dropped before comparing and decoding.
    data.resize(static_cast<std::size_t>(length));
    // When length and data change together, the first notice applies the look and the second,
    // finding the same frame and the same bytes, stops here. Equal bytes in a later frame are
    // applied again.
    if (frame == _handledFrame && data == _handled) return;
    _handledFrame = frame;
    // Remembered before applying, so a look that is refused or throws is not tried again by the
    // second notice of this frame.
    _handled = data;
    ApplyCustomizationData(data, Owner(), DataProperty);
}

// Serves both the networked state and the targeted call: the record is decoded, clamped,
// registered with the avatar service and then handed to the reskin service. An empty payload is
// turned down without a log.
bool PlayerAvatarCustomizationSyncer::ApplyCustomizationData(std::span<const std::uint8_t> payload, PlayerRef from,
                                                             const std::string& operation) {
    Platform::Net::NetworkObject* object = Object();
    if (!object || payload.empty()) return false;
    const AvatarPayload::Decoded decoded = AvatarPayload::Decode(payload, MaxJsonBytes());
    if (!decoded.Ok()) {
        _log.Refused(*object, operation, from, decoded.Refusal);
        return false;
    }
    const std::string owner = CharacterReplicationLog::PlayerName(Owner());
    if (!_customization) {
        _log.Warn("no avatar service", Owner(),
                  "no avatar service here: the look of " + owner + " is checked but not applied",
                  object->Runner().Settings().RefusalLogIntervalSeconds);
        return false;
    }
    // Clamped in place before the first use: registration and reskin share this one record, so
    // both get the corrected factors.
    ClampFactors(*decoded.Record);
    try {
        const auto avatar =
            _customization->GetOrCreateCharacterAvatar(&GetGameObject(), decoded.Record, IsLocalPlayer());
        Debug::Log(std::string(ComponentName) + ": applies look " + AvatarPayload::Summary(*decoded.Record) + " on " +
                   owner);
        // Reskinning needs the avatar that registration returned. Without a reskin service the
        // look is only registered, and the method still returns true.
        if (avatar && _reskin) _reskin->ReskinGameAvatar(avatar, decoded.Record);
        // A look put on again must leave one of each hand item, never a second copy.
        Debug::Log(std::string(ComponentName) + ": " + owner + " holds " + HeldItems(GetGameObject()));
    } catch (...) {
        // An exception from either service ends here as a logged false, so it does not reach the
        // network callbacks that led to this call.
        Debug::LogException(std::current_exception(), this);
        return false;
    }
    return true;
}

// Each factor within its slider's range, whichever way the range runs: a copy holding a
// body size of a million would fill every screen.
void PlayerAvatarCustomizationSyncer::ClampFactors(AvatarCustomizationData& record) {
    const Platform::Net::NetworkObject* object = Object();
    const double interval = object ? object->Runner().Settings().RefusalLogIntervalSeconds : 0.0;
    // Takes the value by reference and writes the nearest bound back into the record; a value
    // within range, bounds included, is neither changed nor logged.
    const auto clamp = [&](const char* member, float& value, const Base::Math::FloatRange& range) {
        // The bounds may be configured in reverse: a range from 1.2 to 0.8 gives low 0.8 and high
        // 1.2, so 5 becomes 1.2. std::clamp requires that low does not exceed high.
        const float low = std::min(range.min, range.max);
        const float high = std::max(range.min, range.max);
        if (value >= low && value <= high) return;
        const float clamped = std::clamp(value, low, high);
        _log.Warn(std::string("clamps ") + member, Owner(),
                  std::string("clamps ") + member + " of " + CharacterReplicationLog::PlayerName(Owner()) + " from " +
                      Number(value) + " to " + Number(clamped),
                  interval);
        value = clamped;
    };
    clamp("bodySizeFactor", record.BodySizeFactor, _config->BodyScale);
    clamp("headRoundnessFactor", record.HeadRoundnessFactor, _config->JawScale);
    clamp("femininity", record.Femininity, _config->FemininityRange);
}

// Judges only whether the payload decodes within the limits; who sent it is tested in OnRpc. Calls
// of other names are let through, since they are not this method's to judge.
bool PlayerAvatarCustomizationSyncer::AcceptRpc(const Platform::Net::NetworkRpcInfo& call,
                                                const Platform::Net::RpcInfo& info,
                                                std::span<const std::uint8_t> args) {
    if (call.Name != ShareCall && call.Name != ShareToPlayerCall) return true;
    const Platform::Net::NetworkObject* object = Object();
    if (!object) return false;
    const std::optional<Bytes> payload = DecodeArguments(args);
    if (!payload) {
        _log.Refused(*object, call.Name, info.Source, "its argument does not decode");
        return false;
    }
    const AvatarPayload::Decoded decoded = AvatarPayload::Decode(*payload, MaxJsonBytes());
    if (!decoded.Ok()) {
        _log.Refused(*object, call.Name, info.Source, decoded.Refusal);
        return false;
    }
    return true;
}

void PlayerAvatarCustomizationSyncer::OnRpc(const Platform::Net::NetworkRpcInfo& call,
                                            const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args) {
    if (call.Name != ShareCall && call.Name != ShareToPlayerCall) return;
    const Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    // Other receivers ignore the broadcast: the state the server keeps reaches them.
    if (call.Name == ShareCall && !object->HasStateAuthority()) return;
    // Ties the call to the character: the sender must be its input authority, or one player could
    // change another's look.
    if (info.Source != object->InputAuthority()) {
        _log.Refused(*object, call.Name, info.Source, "it does not own the character");
        return;
    }
    const std::optional<Bytes> payload = DecodeArguments(args);
    if (!payload) {
        _log.Refused(*object, call.Name, info.Source, "its argument does not decode");
        return;
    }
    if (call.Name == ShareCall) {
        // Not applied here directly: writing the properties is what brings the look to this peer
        // and the others, through OnChanged.
        Store(*payload, info.Source, call.Name);
    } else {
        ApplyCustomizationData(*payload, info.Source, call.Name);
    }
}

}  // namespace Game::Multiplayer
