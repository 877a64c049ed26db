/*
 * Works out which players hold which interest-managed objects on the server, tells peers about
 * each change, and applies those notices on a client. The interest book is the shared state: Wants
 * judges by areas, marks and ownership what a player should hold, while Held records what it has
 * been given. UpdateInterest settles the difference after a tick's property updates have gone out;
 * spawning objects and joining players take their own paths to the same state. Sends to holders
 * read Held through Holds, so it has to change before the messages and call-backs that depend on
 * it.
 */
#include <cmath>

#include "InterestBook.h"
#include "PeerBudget.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkCatchUp.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

using Messages::Type;

namespace {

using Detail::LoopNow;

// Each component is tested because one NaN makes the whole squared distance NaN, and a comparison
// with NaN is false, so such an area would match nothing.
bool IsFinite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Scene objects are global whatever their type says: every peer has them from its scene.
bool IsInterestManaged(const NetworkObject& object) { return object.Type().InterestManaged && !object.IsSceneObject(); }

// Whether a player's interest takes the object now: its own objects (input authority,
// player object), its marks, then its spheres (a point on a sphere's surface is inside).
bool Wants(PlayerRef player, const NetworkObject& object, const PlayerInterest* interest, std::uint32_t playerObject) {
    // Ownership comes before the null check, so a player without an entry in the book still wants
    // its own objects.
    if (object.InputAuthority() == player) return true;
    // Id 0 means that the player has no object set, so it must not take part in the comparison.
    if (playerObject != 0 && playerObject == object.Id()) return true;
    if (interest == nullptr) return false;
    if (interest->Always.contains(object.Id())) return true;
    for (const AreaOfInterest& area : interest->Areas) {
        const Engine::Vector3 offset = object.Position() - area.Centre;
        // Squared lengths are compared, which saves the root. With radius 5 and offset (3, 0, 4)
        // the sum is 9 + 16 = 25, equal to 25, so the object is inside. Squaring would also turn a
        // radius of -5 into a match at 5, which is why AddPlayerAreaOfInterest refuses negative
        // ones. Radius 0 matches just the centre point.
        if (Engine::Vector3::Dot(offset, offset) <= area.Radius * area.Radius) return true;
    }
    return false;
}

std::string PlayerText(PlayerRef player) { return "player " + std::to_string(player.RawEncoded); }

}  // namespace

SendResult NetworkCatchUp::Rpc(std::string_view call, std::span<const std::uint8_t> args) {
    // The catch-up hands itself over, and the runner reads from it the object, the player and the
    // peer that the call is bound to.
    return _runner.SendCatchUpRpc(*this, call, args);
}

SendResult NetworkCatchUp::SendReliableData(ReliableKey key, std::span<const std::uint8_t> data) {
    return _runner.SendCatchUpData(*this, key, data);
}

bool NetworkObject::IsInInterest() const { return _runner.IsInLocalInterest(*this); }

// ---- who holds what ----

bool NetworkRunner::Holds(PlayerRef player, const NetworkObject& object) const {
    // Objects outside interest management count as held by everyone, including a player with no
    // entry in the book.
    if (!IsInterestManaged(object)) return true;
    // This answers from what was last decided, not from where things are now: an object that moved
    // into an area during this tick is held once UpdateInterest has run. Using find keeps a mere
    // question from creating an entry for the player.
    auto found = _interest->Players.find(player);
    return found != _interest->Players.end() && found->second.Held.contains(object.Id());
}

bool NetworkRunner::IsInLocalInterest(const NetworkObject& object) const {
    // A client keeps no held sets of its own; it goes by the flag that Spawn sets and the enter
    // and exit notices change.
    if (!IsServer()) return object._inInterest;
    // Of the server modes, just a host has both a local player and interest decided for it, so the
    // others see everything as in interest.
    if (_mode != GameMode::Host) return true;
    return Holds(_localPlayer, object);
}

// The players whose interest the server decides: every admitted client's, and a host's
// own (its notices run here). A single-player session holds everything.
std::vector<PlayerRef> NetworkRunner::InterestPlayers() const {
    std::vector<PlayerRef> players;
    // A host's own player has no connection and would be missed by AdmittedPeers. Its reference is
    // assigned partway through Start, hence the test that it is a real one.
    if (_mode == GameMode::Host && _localPlayer.IsRealPlayer()) players.push_back(_localPlayer);
    for (const auto& [peer, player] : AdmittedPeers()) players.push_back(player);
    return players;
}

void NetworkRunner::SendToHolders(const NetworkObject& object, Channel channel, const std::vector<std::uint8_t>& bytes,
                                  PeerId except) {
    for (const auto& [peer, player] : AdmittedPeers()) {
        // The peer in except is the one a relayed call came from, so that a sender does not get
        // its own call back. The message is encoded once by the caller and the same bytes go to
        // each holder.
        if (peer != except && Holds(player, object)) SendTo(peer, channel, bytes);
    }
}

bool NetworkRunner::IsPlayerInterested(PlayerRef player, const NetworkObject& object) const {
    // A client gets false for any player, itself included; what it can ask about its own interest
    // is IsInLocalInterest.
    return IsServer() && Holds(player, object);
}

// ---- areas and marks ----

bool NetworkRunner::AddPlayerAreaOfInterest(PlayerRef player, Engine::Vector3 centre, float radius) {
    if (!IsServer() || _state != State::Running) {
        Log::Debug::LogWarning("Only a running server keeps areas of interest; the area of " + PlayerText(player) +
                               " is ignored");
        return false;
    }
    if (std::find(_players.begin(), _players.end(), player) == _players.end()) {
        Log::Debug::LogWarning("No " + PlayerText(player) + " in the session; its area of interest is ignored");
        return false;
    }
    // The refusal goes through the rate-limited log, since a game that sets its areas each tick
    // would repeat the same bad value each tick.
    if (!IsFinite(centre) || !std::isfinite(radius) || radius < 0) {
        _refusals->Warn(LoopNow(), _settings.RefusalLogIntervalSeconds, player.RawEncoded, "area",
                        "Refused an area of interest of " + PlayerText(player) +
                            ": its centre and radius must be finite and its radius not negative");
        return false;
    }
    // The entry is created after the player and the numbers have been checked, so a refused call
    // for a stranger leaves nothing in the book.
    PlayerInterest& interest = _interest->Players[player];
    // Areas pile up until they are cleared, because UpdateInterest reads them and leaves them in
    // place. With a limit of 4, the fifth add without a clear in between is refused and the first
    // four stay in force.
    if (interest.Areas.size() >= static_cast<std::size_t>(_settings.MaxAreasOfInterestPerPlayer)) {
        _refusals->Warn(LoopNow(), _settings.RefusalLogIntervalSeconds, player.RawEncoded, "areas",
                        "Refused an area of interest of " + PlayerText(player) + ": it holds " +
                            std::to_string(_settings.MaxAreasOfInterestPerPlayer) +
                            " already (are they cleared each tick?)");
        return false;
    }
    interest.Areas.push_back({centre, radius});
    return true;
}

void NetworkRunner::ClearPlayerAreaOfInterest(PlayerRef player) {
    auto found = _interest->Players.find(player);
    // Marks and held objects stay. Since losses are judged in UpdateInterest, clearing the areas
    // and adding them again before it runs causes no exit notice for an object they still cover.
    if (found != _interest->Players.end()) found->second.Areas.clear();
}

int NetworkRunner::AreaOfInterestObjectCount(PlayerRef player) const {
    if (!IsServer()) return 0;
    auto found = _interest->Players.find(player);
    // A null entry is fine for Wants, which then goes by ownership alone; find is needed here
    // anyway, as the method is const.
    const PlayerInterest* interest = found == _interest->Players.end() ? nullptr : &found->second;
    auto own = _interest->PlayerObjects.find(player);
    std::uint32_t playerObject = own == _interest->PlayerObjects.end() ? 0 : own->second;
    int count = 0;
    for (const auto& [id, object] : _objects) {
        // Counts what the player wants at this moment, not what it holds, so the number can run
        // ahead of Held until the next update. An object inside two overlapping areas counts once,
        // and global objects do not count.
        if (object->IsSpawned() && IsInterestManaged(*object) && Wants(player, *object, interest, playerObject))
            ++count;
    }
    return count;
}

void NetworkRunner::SetPlayerAlwaysInterested(PlayerRef player, NetworkObject& object, bool alwaysInterested) {
    // Comparing the pointer found under the id also turns away an object that has despawned, or
    // one of another runner that happens to use the same id.
    if (!IsServer() || _state != State::Running || FindObject(object.Id()) != &object) {
        Log::Debug::LogWarning("Only a running server marks its own objects of interest; the mark of object " +
                               std::to_string(object.Id()) + " for " + PlayerText(player) + " is ignored");
        return;
    }
    // A player that is not in the session is skipped, or the next statement would create an entry
    // for someone who has left. For a known player the mark takes effect at the next
    // UpdateInterest; nothing is sent from here.
    if (std::find(_players.begin(), _players.end(), player) == _players.end()) return;
    auto& always = _interest->Players[player].Always;
    if (alwaysInterested) {
        always.insert(object.Id());
    } else {
        always.erase(object.Id());
    }
}

void NetworkRunner::SetPlayerObject(PlayerRef player, NetworkObject* object) {
    // Null is a valid argument and clears the player's object; any other object must be a live one
    // of this runner.
    if (!IsServer() || _state != State::Running || (object != nullptr && FindObject(object->Id()) != object)) {
        Log::Debug::LogWarning("Only a running server sets its players' objects; the object of " + PlayerText(player) +
                               " is not set");
        return;
    }
    std::uint32_t id = object == nullptr ? 0 : object->Id();
    if (id == 0) {
        _interest->PlayerObjects.erase(player);
    } else {
        _interest->PlayerObjects[player] = id;
    }
    // This goes to all admitted peers whether or not they hold the object, as it is a fact about
    // the player. Id 0 tells them to drop the entry, and later joiners get the table from
    // SendHeldObjectsToJoiner.
    SendToAll(Channel::Reliable, Detail::EncodeMessage(Type::PlayerObject, [&](ByteWriter& w) {
                  w.U32(player.RawEncoded);
                  w.U32(id);
              }));
}

NetworkObject* NetworkRunner::GetPlayerObject(PlayerRef player) const {
    auto found = _interest->PlayerObjects.find(player);
    // The stored id can name an object that has not spawned here yet or is already gone;
    // FindObject then gives null, so a client should ask again later instead of keeping the
    // answer.
    return found == _interest->PlayerObjects.end() ? nullptr : FindObject(found->second);
}

void NetworkRunner::ForgetPlayerInterest(PlayerRef player) {
    _interest->Players.erase(player);
    _interest->PlayerObjects.erase(player);
}

void NetworkRunner::ForgetObjectInterest(std::uint32_t id) {
    // No exit notices go out for these ids, because the Despawn message that follows goes to all
    // admitted peers and says more. Leaving an id in Held would keep a dead entry for as long as
    // the player stays.
    for (auto& [player, interest] : _interest->Players) {
        interest.Always.erase(id);
        interest.Held.erase(id);
    }
    std::erase_if(_interest->PlayerObjects, [id](const auto& entry) { return entry.second == id; });
}

// ---- gaining and losing ----

// A peer gaining an object: its whole current properties (unless its spawn just carried
// them), then what its behaviours send for this peer, then, for an interest-managed
// object, the enter notice, so that the notice sees the whole state.
void NetworkRunner::GiveWhole(NetworkObject& object, PeerId peer, PlayerRef player, bool sendProperties) {
    const std::uint32_t id = object.Id();
    // The peer missed the property messages sent while it did not hold the object, so all values
    // go, as index and value pairs in the layout that SendChangedProperties uses. Three properties
    // give the count 3, then 0, 1 and 2 each with its bytes, and one reader on the client serves
    // both.
    if (sendProperties) {
        SendTo(peer, Channel::Reliable, Detail::EncodeMessage(Type::Properties, [&](ByteWriter& w) {
                   w.U32(id);
                   w.U16(static_cast<std::uint16_t>(object._values.size()));
                   for (std::size_t i = 0; i < object._values.size(); ++i) {
                       w.U16(static_cast<std::uint16_t>(i));
                       w.Bytes(object._values[i]);
                   }
               }));
    }
    NetworkCatchUp catchUp(*this, object, player, peer);
    auto behaviours = object.Behaviours();
    for (auto& behaviour : behaviours) behaviour->CatchUp(object, catchUp);
    if (IsInterestManaged(object)) {
        SendTo(peer, Channel::Reliable, Detail::EncodeMessage(Type::InterestEnter, [&](ByteWriter& w) { w.U32(id); }));
    }
}

// Inputs: each player's areas, marks and own objects, and each interest-managed
// object's position, after the tick's updates went out; state: the objects each player
// holds; output: for each change, the whole object and an enter notice, or an exit
// notice, to the player's peer, and the notice to the object's behaviours here.
void NetworkRunner::UpdateInterest() {
    // Ids are kept beside the pointers because a pointer is good just until the first call-back,
    // while an id can be looked up again. Objects spawned during the walk are not in this list;
    // DecideSpawnInterest has dealt with them.
    std::vector<std::pair<std::uint32_t, NetworkObject*>> objects;
    for (auto& [id, object] : _objects) {
        if (object->IsSpawned() && IsInterestManaged(*object)) objects.emplace_back(id, object.get());
    }
    if (objects.empty()) return;
    // Until a behaviour has been told of a change, nothing can have despawned an object or
    // dropped a player, so what was looked up stays good; after one, everything is looked
    // up again.
    bool called = false;
    for (PlayerRef player : InterestPlayers()) {
        PlayerInterest* interest = &_interest->Players[player];
        auto lookUpPlayerObject = [this, player] {
            auto own = _interest->PlayerObjects.find(player);
            return own == _interest->PlayerObjects.end() ? std::uint32_t{0} : own->second;
        };
        std::uint32_t playerObject = lookUpPlayerObject();
        for (auto [id, cached] : objects) {
            // A behaviour told of a change may have shut the session down, which empties the book
            // that the next steps would read.
            if (_state != State::Running) return;
            NetworkObject* object = cached;
            if (called) {
                object = FindObject(id);
                if (object == nullptr) continue;
                interest = &_interest->Players[player];
                playerObject = lookUpPlayerObject();
            }
            const bool now = Wants(player, *object, interest, playerObject);
            // Only a difference does anything. With an area of radius 5, an object moving from
            // distance 3 to 4 is passed over, and one moving from 4 to 6 causes a single exit.
            if (now == interest->Held.contains(id)) continue;
            // Peer 0 stands for the host's own player, which has no connection; it gets the notice
            // through the behaviours here and nothing over the network.
            const PeerId peer = player == _localPlayer ? 0 : PeerOf(player);
            auto behaviours = object->Behaviours();
            called = true;
            if (now) {
                // Held is updated before anything is sent, so that calls a behaviour makes to the
                // object's holders while catching up or entering already reach this player.
                interest->Held.insert(id);
                // The values last sent are remembered per object and not per peer, so the tick's
                // change messages cannot tell what this player missed. The whole state has to go.
                if (peer != 0) GiveWhole(*object, peer, player, true);
                for (auto& behaviour : behaviours) behaviour->InterestEnter(*object, player);
            } else {
                // Removed first, so what a behaviour sends to the holders from InterestExit no
                // longer goes to the player who lost the object.
                interest->Held.erase(id);
                if (peer != 0) {
                    SendTo(peer, Channel::Reliable,
                           Detail::EncodeMessage(Type::InterestExit, [&](ByteWriter& w) { w.U32(id); }));
                }
                for (auto& behaviour : behaviours) behaviour->InterestExit(*object, player);
            }
        }
    }
}

// A new interest-managed object is held at once by the players who want it, so that the
// calls its behaviours make at spawn reach them; the spawn carried its whole state.
void NetworkRunner::DecideSpawnInterest(NetworkObject& object) {
    if (!IsInterestManaged(object)) return;
    const std::uint32_t id = object.Id();
    for (PlayerRef player : InterestPlayers()) {
        PlayerInterest& interest = _interest->Players[player];
        auto own = _interest->PlayerObjects.find(player);
        if (!Wants(player, object, &interest, own == _interest->PlayerObjects.end() ? 0 : own->second)) continue;
        // Held and the notice are settled before CompleteSpawn runs the behaviours' Spawned. Their
        // own InterestEnter waits for RaiseSpawnInterest, so a behaviour is not told of an enter
        // before its spawn.
        interest.Held.insert(id);
        const PeerId peer = player == _localPlayer ? 0 : PeerOf(player);
        if (peer != 0) {
            SendTo(peer, Channel::Reliable,
                   Detail::EncodeMessage(Type::InterestEnter, [&](ByteWriter& w) { w.U32(id); }));
        }
    }
}

void NetworkRunner::RaiseSpawnInterest(NetworkObject& object) {
    if (!IsInterestManaged(object)) return;
    for (PlayerRef player : InterestPlayers()) {
        // A behaviour may despawn the object while being told about one player. The reference can
        // still be read, because despawned objects are kept until the next frame, but the
        // remaining players must not be reported.
        if (FindObject(object.Id()) != &object) return;
        // Held is asked, not Wants, so that the players reported here are those
        // DecideSpawnInterest settled on, even if Spawned has moved the object since.
        if (!Holds(player, object)) continue;
        auto behaviours = object.Behaviours();
        for (auto& behaviour : behaviours) behaviour->InterestEnter(object, player);
    }
}

// A late joiner heard every object's spawn, with its current properties; now it hears
// whose object is whose, every global object's catch-up, and gains the interest-managed
// ones it wants already (its own objects, its marks).
void NetworkRunner::SendHeldObjectsToJoiner(PeerId peer, PlayerRef player) {
    for (const auto& [owner, id] : _interest->PlayerObjects) {
        std::uint32_t raw = owner.RawEncoded;
        std::uint32_t object = id;
        SendTo(peer, Channel::Reliable, Detail::EncodeMessage(Type::PlayerObject, [&](ByteWriter& w) {
                   w.U32(raw);
                   w.U32(object);
               }));
    }
    // Ids are collected first because the behaviours called below may spawn or despawn objects,
    // which would disturb a walk over the table itself.
    std::vector<std::uint32_t> ids;
    for (auto& [id, object] : _objects) {
        if (object->IsSpawned() && !object->IsSceneObject()) ids.push_back(id);
    }
    for (std::uint32_t id : ids) {
        NetworkObject* object = FindObject(id);
        if (object == nullptr) continue;
        if (!IsInterestManaged(*object)) {
            // The spawn that Admit sent just before carried the current properties, so they are
            // not repeated here.
            GiveWhole(*object, peer, player, false);
            continue;
        }
        PlayerInterest& interest = _interest->Players[player];
        auto own = _interest->PlayerObjects.find(player);
        if (!Wants(player, *object, &interest, own == _interest->PlayerObjects.end() ? 0 : own->second)) continue;
        interest.Held.insert(id);
        GiveWhole(*object, peer, player, false);
        auto behaviours = object->Behaviours();
        for (auto& behaviour : behaviours) behaviour->InterestEnter(*object, player);
    }
}

// ---- the client's side ----

bool NetworkRunner::ApplyInterestMessage(std::uint8_t type, ByteReader& reader) {
    // Each path returns true, since false from ApplyClientMessage means that the message must be
    // held and tried again, and an interest message is either applied or dropped.
    if (static_cast<Type>(type) == Type::PlayerObject) {
        PlayerRef player = PlayerRef::FromEncoded(reader.U32());
        std::uint32_t id = reader.U32();
        if (!reader.Ok()) return true;
        if (id == 0) {
            _interest->PlayerObjects.erase(player);
        } else {
            _interest->PlayerObjects[player] = id;
        }
        return true;
    }
    std::uint32_t id = reader.U32();
    NetworkObject* object = reader.Ok() ? FindObject(id) : nullptr;
    if (object == nullptr) return true;
    const bool enter = static_cast<Type>(type) == Type::InterestEnter;
    // A repeated notice changes nothing, so behaviours hear one enter or exit per actual change.
    if (object->_inInterest == enter) return true;
    object->_inInterest = enter;
    PlayerRef self = _localPlayer;
    auto behaviours = object->Behaviours();
    for (auto& behaviour : behaviours) {
        if (enter) {
            behaviour->InterestEnter(*object, self);
        } else {
            behaviour->InterestExit(*object, self);
        }
    }
    return true;
}

// ---- what travels about an object ----

SendResult NetworkRunner::SendReliableDataToHolders(NetworkObject& object, ReliableKey key,
                                                    std::span<const std::uint8_t> data) {
    if (_state != State::Running || !object.IsSpawned()) return SendResult::NotRunning;
    if (!IsServer()) {
        Log::Debug::LogWarning("Only the server sends reliable data to the holders of object " +
                               std::to_string(object.Id()) + "; not sent");
        return SendResult::NoSourceAuthority;
    }
    if (data.size() > static_cast<std::size_t>(_settings.MaxReliablePayloadBytes)) {
        Log::Debug::LogWarning("Reliable data of " + std::to_string(data.size()) + " bytes is past " +
                               std::to_string(_settings.MaxReliablePayloadBytes) + "; not sent");
        return SendResult::TooLarge;
    }
    // Each holder gets its own message because the target player is written into it; one shared
    // buffer would not do.
    for (const auto& [peer, player] : AdmittedPeers()) {
        if (!Holds(player, object)) continue;
        std::uint32_t target = player.RawEncoded;
        SendTo(peer, Channel::Reliable, Detail::EncodeMessage(Type::Data, [&](ByteWriter& w) {
                   w.U32(target);
                   w.U32(_localPlayer.RawEncoded);
                   w.I32(key.A), w.I32(key.B), w.I32(key.C), w.I32(key.D);
                   w.Bytes(data);
               }));
    }
    // A host's player is absent from the admitted peers, so its copy is delivered directly. The
    // result is Sent even when nobody holds the object.
    if (_mode == GameMode::Host && Holds(_localPlayer, object)) DeliverData(_localPlayer, key, data);
    return SendResult::Sent;
}

SendResult NetworkRunner::SendCatchUpRpc(NetworkCatchUp& catchUp, std::string_view callName,
                                         std::span<const std::uint8_t> args) {
    NetworkObject& object = catchUp._object;
    int number = object.CallNumber(callName);
    // Call numbers start at 1, which leaves 0 free to mean an unknown name.
    if (number == 0) {
        Log::Debug::LogError("Object " + std::to_string(object.Id()) + " has no remote call " + std::string(callName));
        return SendResult::UnknownCall;
    }
    const std::uint32_t id = object.Id();
    const std::uint32_t target = catchUp._player.RawEncoded;
    auto message = Detail::EncodeMessage(Type::Rpc, [&](ByteWriter& w) {
        w.U32(id);
        w.U16(static_cast<std::uint16_t>(number));
        w.U32(_localPlayer.RawEncoded);
        w.U32(target);
        w.Append(args);
    });
    // The limit covers what remains after the routing fields, measured as in Rpc and
    // OnRpcFromClient, so a call's allowance does not depend on the way it is sent.
    const std::size_t encoded = message.size() - Messages::RpcRoutingBytes;
    if (encoded > static_cast<std::size_t>(_settings.MaxRpcBytes)) {
        Log::Debug::LogWarning("The catch-up call " + std::string(callName) + " of object " + std::to_string(id) +
                               " takes " + std::to_string(encoded) + " bytes, past " +
                               std::to_string(_settings.MaxRpcBytes) + "; not sent");
        return SendResult::TooLarge;
    }
    // The declared sources and targets of the call are not consulted: it goes to the one peer
    // gaining the object, after its properties and, for a managed object, ahead of the enter
    // notice.
    SendTo(catchUp._peer, Channel::Reliable, message);
    return SendResult::Sent;
}

SendResult NetworkRunner::SendCatchUpData(NetworkCatchUp& catchUp, ReliableKey key,
                                          std::span<const std::uint8_t> data) {
    if (data.size() > static_cast<std::size_t>(_settings.MaxReliablePayloadBytes)) {
        Log::Debug::LogWarning("Reliable data of " + std::to_string(data.size()) + " bytes is past " +
                               std::to_string(_settings.MaxReliablePayloadBytes) + "; not sent");
        return SendResult::TooLarge;
    }
    const std::uint32_t target = catchUp._player.RawEncoded;
    SendTo(catchUp._peer, Channel::Reliable, Detail::EncodeMessage(Type::Data, [&](ByteWriter& w) {
               w.U32(target);
               w.U32(_localPlayer.RawEncoded);
               w.I32(key.A), w.I32(key.B), w.I32(key.C), w.I32(key.D);
               w.Bytes(data);
           }));
    return SendResult::Sent;
}

}  // namespace Platform::Net
