/*
 * Keeps a character's attribute values in step between the server and the other peers. On the
 * server, each tick rebuilds a small name-to-value dictionary from the local attributes; a change
 * of that dictionary arrives in OnChanged, which writes the values into the peer's own copy. In
 * the other direction, a change the owner authored goes out as a remote call, and the server tests
 * it before taking it, so that the next tick publishes the result. Nothing is published or sent
 * before the object has spawned.
 */
#include "game/multiplayer/Character/NetworkCharacterAttributesMonitor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Character/NetworkCharacterSyncData.h"

namespace Game::Multiplayer {

namespace {

using Flags = Game::Character::CharacterAttributeModifyFlags;

// std::to_string prints six decimals, so 2.5 reads as 2.500000 in the log.
std::string Describe(float value) {
    std::string text = std::to_string(value);
    return text;
}

}  // namespace

// The argument list has to match what OnAttributeChange writes and ReceiveAttribute reads: the
// name as text, then the value as a float. Only the input authority may send the call, and it goes
// to the state authority alone.
void NetworkCharacterAttributesMonitor::Declare(Platform::Net::NetworkObjectTypeInfo& type) {
    type.Properties.push_back({AttributesProperty, AttributeCapacity});
    Platform::Net::NetworkRpcInfo send;
    send.Name = SendAttributeCall;
    send.Sources = Platform::Net::RpcSources::InputAuthority;
    send.Targets = Platform::Net::RpcTargets::StateAuthority;
    send.InvokeLocal = false;
    send.Arguments =
        std::vector<Platform::Net::RpcArgument>{Platform::Net::RpcArgument::Text, Platform::Net::RpcArgument::Float};
    type.Calls.push_back(std::move(send));
}

void NetworkCharacterAttributesMonitor::OnConstruct() {
    // Without a subscriber the component still works in part: SubscribeToEvents returns an empty
    // list, so local changes are not noticed, but the tick and OnChanged still carry the server's
    // values.
    _attributeChangeSubscriber =
        Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Character::AttributeChangeEventArgs>>();
    if (!_attributeChangeSubscriber)
        Platform::Log::Debug::LogError(std::string(ComponentName) + ": no attribute changes to hear of");
    // The limits are optional; when none are registered, _limits keeps its default-constructed
    // value.
    if (const auto limits = Resolver().TryResolve<ClientAuthoredAttributeLimits>()) _limits = *limits;
    _characterAttributes = characterAttributes ? characterAttributes
                                               : GetGameObject().GetComponent<Game::Character::ICharacterAttributes>();
}

std::vector<Platform::Bus::Subscription> NetworkCharacterAttributesMonitor::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (!_attributeChangeSubscriber) return subscriptions;
    subscriptions.push_back(_attributeChangeSubscriber->Subscribe(
        [this](const Game::Character::AttributeChangeEventArgs& args) { OnAttributeChange(args); }));
    return subscriptions;
}

// The public field is looked at on every call, so one assigned later replaces whatever was found
// before. Otherwise the component lookup repeats until it succeeds, and the result is then cached.
// It can still return null, which callers test.
const Game::Character::ICharacterAttributes* NetworkCharacterAttributesMonitor::Attributes() {
    // The character's attributes may be added after this component was injected.
    if (characterAttributes) _characterAttributes = characterAttributes;
    if (!_characterAttributes)
        _characterAttributes = GetGameObject().GetComponent<Game::Character::ICharacterAttributes>();
    return _characterAttributes;
}

// A non-null result also tells the caller that Object() is non-null and spawned, which is why
// callers dereference Object() without a test of their own.
Platform::Net::NetworkRunner* NetworkCharacterAttributesMonitor::RunningSession() const {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return nullptr;
    Platform::Net::NetworkRunner& runner = object->Runner();
    return runner.IsRunning() ? &runner : nullptr;
}

double NetworkCharacterAttributesMonitor::RefusalInterval() const {
    const Platform::Net::NetworkObject* object = Object();
    return object ? object->Runner().Settings().RefusalLogIntervalSeconds : 1.0;
}

void NetworkCharacterAttributesMonitor::Spawned() {
    // Both are kept per spawn: the owner's next set of each attribute counts as its first again in
    // ReceiveAttribute, and the capacity warning may be logged once more.
    _clientSetAttributes.clear();
    _loggedOverCapacity = false;
    // A copy made after the server's values changed starts from them: its first state
    // carries them, and no change follows until the server's next.
    const Platform::Net::NetworkObject* object = Object();
    // The state authority is left out because its own attributes are the source of the dictionary.
    if (object && !object->HasStateAuthority()) OnAttributesServerChange();
}

void NetworkCharacterAttributesMonitor::Despawned() { _log.Clear(); }

NetworkCharacterAttributesMonitor::AttributeMap NetworkCharacterAttributesMonitor::NetworkedAttributes() const {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return {};
    return Platform::Net::NetworkProperty<AttributeMap>(*object, AttributesProperty).Get();
}

// Changes one entry between ticks. The entry lasts only until the next rebuild in
// TryUpdateServerAttributeValues, which takes its values from the character's attributes.
void NetworkCharacterAttributesMonitor::SetAttributeOnServer(const std::string& attributeName, float value) {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned() || !object->HasStateAuthority()) return;
    Platform::Net::NetworkProperty<AttributeMap> property(*object, AttributesProperty);
    AttributeMap attributes = property.Get();
    const std::string name = Platform::Net::TruncateToCodePoints(attributeName, NameCapacity);
    // A full dictionary still accepts new values for names it holds. With health, mana and stamina
    // stored, setting mana replaces its word, while a fourth name is dropped without a log line.
    if (attributes.find(name) == attributes.end() && attributes.size() >= AttributeCapacity) return;
    attributes[name] = CompressedFloat::FromFloat(value).Word;
    property.Set(attributes);
}

void NetworkCharacterAttributesMonitor::FixedUpdateNetwork() { TryUpdateServerAttributeValues(); }

void NetworkCharacterAttributesMonitor::TryUpdateServerAttributeValues() {
    Platform::Net::NetworkRunner* runner = RunningSession();
    if (!runner || !runner->IsServer()) return;
    const Game::Character::ICharacterAttributes* attributes = Attributes();
    if (!attributes) return;
    // Starting from an empty map lets an attribute the character no longer has drop out of the
    // dictionary, instead of lingering with its last value.
    AttributeMap rebuilt;
    for (const Game::Character::CharacterAttribute* attribute : attributes->GetAllAttributes()) {
        if (rebuilt.size() >= AttributeCapacity) {
            // The dictionary holds three: a fourth attribute stays the server's own.
            if (!_loggedOverCapacity) {
                Platform::Log::Debug::LogWarning(std::string(ComponentName) + ": " + GetGameObject().GetName() +
                                                 " has more than " + std::to_string(AttributeCapacity) +
                                                 " attributes; \"" + attribute->Name() + "\" is not replicated");
                _loggedOverCapacity = true;
            }
            // The loop goes on rather than breaking off, but the flag keeps the warning to the
            // first attribute left out.
            continue;
        }
        rebuilt[Platform::Net::TruncateToCodePoints(attribute->Name(), NameCapacity)] =
            CompressedFloat::FromFloat(attribute->Value()).Word;
    }
    // An unchanged dictionary is no change: the session sends nothing for it.
    Platform::Net::NetworkProperty<AttributeMap>(*Object(), AttributesProperty).Set(rebuilt);
}

// Routes a local change by role: the server writes it to the dictionary at once, the owner sends
// it to the server if it authored it, and any other peer ignores it.
void NetworkCharacterAttributesMonitor::OnAttributeChange(const Game::Character::AttributeChangeEventArgs& args) {
    // The owner is compared by address, so changes of other characters heard through the same
    // subscription are ignored.
    if (args.Owner() != &GetGameObject() || !args.Attribute()) return;
    Platform::Net::NetworkRunner* runner = RunningSession();
    if (!runner) return;
    const Game::Character::CharacterAttribute& attribute = *args.Attribute();
    // The stored value already holds the change (a relative one too), within its range.
    const float value = std::clamp(attribute.Value(), attribute.MinValue(), attribute.MaxValue());
    // The server is tested before input authority, so a server that also owns the character writes
    // directly and sends no call.
    if (runner->IsServer()) {
        SetAttributeOnServer(attribute.Name(), value);
        return;
    }
    // This stops an echo: values applied by OnAttributesServerChange are set with Flags::None, so
    // they are not sent back to the server as if the owner had made them.
    if (!HasInputAuthority() || !Base::Utils::HasFlag(args.Flags(), Flags::IsClientAuthored)) return;
    Platform::Net::ByteWriter writer;
    // The full name is sent, not one cut to NameCapacity, because the server looks the attribute
    // up by it.
    writer.Text(attribute.Name());
    writer.F32(value);
    // The session refuses (and logs) a call past its size limit.
    runner->Rpc(*Object(), SendAttributeCall, writer.Data());
}

void NetworkCharacterAttributesMonitor::OnChanged(std::string_view property) {
    if (property == AttributesProperty) OnAttributesServerChange();
}

void NetworkCharacterAttributesMonitor::OnAttributesServerChange() {
    const Game::Character::ICharacterAttributes* attributes = Attributes();
    Platform::Net::NetworkObject* object = Object();
    if (!attributes || !object || !object->IsSpawned()) return;
    // Only a peer that neither owns nor decides the character logs the change as a replay.
    const bool remoteCopy = !object->HasInputAuthority() && !object->HasStateAuthority();
    // NetworkedAttributes returns its map by value, so the loop walks a snapshot even if setting a
    // value leads to a write of the property.
    for (const auto& [name, word] : NetworkedAttributes()) {
        // Without ForceChange a value about equal to the copy's changes nothing, so only
        // real differences reach the character; none carries IsClientAuthored back.
        const bool changed = attributes->TrySetAttributeValue(name, CompressedFloat{word}.ToFloat(), Flags::None);
        if (changed && remoteCopy) _log.Replays(object->Runner().Tick(), AttributesProperty, object->InputAuthority());
    }
}

void NetworkCharacterAttributesMonitor::OnRpc(const Platform::Net::NetworkRpcInfo& call,
                                              const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args) {
    if (call.Name == SendAttributeCall) ReceiveAttribute(info, args);
}

// Takes a value from the owner in stages: sender, decoding, attribute name, finiteness, range and
// size of the rise. Each refusal returns before any state changes, so a refused call does not use
// up the attribute's first set.
void NetworkCharacterAttributesMonitor::ReceiveAttribute(const Platform::Net::RpcInfo& info,
                                                         std::span<const std::uint8_t> args) {
    Platform::Net::NetworkRunner* runner = RunningSession();
    if (!runner || !runner->IsServer()) return;
    Platform::Net::NetworkObject& object = *Object();
    const double interval = RefusalInterval();
    if (info.Source != object.InputAuthority()) {
        _log.Refused(SendAttributeCall, info.Source, "it is not the character's owner", interval);
        return;
    }
    Platform::Net::ByteReader reader(args);
    const std::string name = reader.Text();
    const float value = reader.F32();
    // Leftover bytes are refused as well as missing ones, so the arguments must be exactly one
    // text and one float.
    if (!reader.Ok() || reader.Remaining() != 0) {
        _log.Refused(SendAttributeCall, info.Source, "its arguments do not decode", interval);
        return;
    }
    const Game::Character::ICharacterAttributes* attributes = Attributes();
    const Game::Character::CharacterAttribute* attribute = nullptr;
    if (!attributes || !attributes->TryGetAttribute(name, attribute) || !attribute) {
        _log.Refused(SendAttributeCall, info.Source, "the character has no attribute \"" + name + "\"", interval);
        return;
    }
    // This has to come before the clamp: NaN compares false with both bounds, so std::clamp would
    // return it, and the rise test below would let it through too.
    if (!std::isfinite(value)) {
        _log.Refused(SendAttributeCall, info.Source, "the value of \"" + name + "\" is not finite", interval);
        return;
    }
    const float clamped = std::clamp(value, attribute->MinValue(), attribute->MaxValue());
    const bool firstSet = _clientSetAttributes.find(name) == _clientSetAttributes.end();
    // The rise is measured after clamping. Take a range of 0 to 100 and a limit of 25: a request
    // for 120 at 90 becomes 100, a rise of 10, and is taken; the same request at 40 is a rise of
    // 60 and is refused. A fall, such as 80 to 10, is not limited, and neither is the first set
    // since the spawn.
    const float rise = clamped - attribute->Value();
    if (!firstSet && rise > 0.0f && rise > _limits.MaxRiseOf(name)) {
        _log.Refused(SendAttributeCall, info.Source,
                     "a rise of \"" + name + "\" by " + Describe(rise) + " is more than the " +
                         Describe(_limits.MaxRiseOf(name)) + " an owner may make",
                     interval);
        return;
    }
    // A value out of range is not refused; the nearest bound is used and the difference logged.
    if (clamped != value) {
        _log.Warn(std::string(SendAttributeCall) + " clamped", info.Source,
                  "clamped \"" + name + "\" from Player:" + std::to_string(info.Source.RawEncoded) + " from " +
                      Describe(value) + " to " + Describe(clamped),
                  interval);
    }
    // Recorded only once the value has passed, so the rise limit applies from the next call for
    // this name.
    _clientSetAttributes.emplace(name);
    _log.Replays(runner->Tick(), SendAttributeCall, info.Source);
    attributes->TrySetAttributeValue(name, clamped, Flags::ForceChange);
}

}  // namespace Game::Multiplayer
