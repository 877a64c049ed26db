/*
 * Gives the objects of a scene the same network ids on server and client without sending them: an
 * id is computed from the scene path and the object's place in its list. Both ends must therefore
 * register a scene under the same path and in the same order. Registration checks the whole list,
 * then places it at once or parks it until PlacePendingSceneObjects runs. A client that has placed
 * a scene sends its path to the server, which answers in OnSceneObjectsFromClient.
 */
#include <algorithm>

#include "InterestBook.h"
#include "PeerBudget.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkSceneObject.h"

namespace Platform::Net {

using Messages::Type;

// Packs bit 31, a 20-bit hash of the path in bits 11 to 30 and the place in the low 11 bits: a
// folded hash of 1 with place 3 gives 0x80000803. Places must stay below 2048, or they would run
// into the hash. An out-of-range place gives 0, which no valid one can, since bit 31 is set in
// those.
std::uint32_t SceneObjectId(std::string_view scenePath, int place) {
    if (place < 0 || place >= MaxSceneObjectsPerScene) return 0;
    std::uint32_t hash = 2166136261u;
    for (char c : scenePath) {
        // Goes through uint8_t because plain char may be signed: a byte 0xE9 would then widen to
        // 0xFFFFFFE9, and two platforms could compute different ids for one path.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    // Mixes the top 12 bits into the low 20, so that they still count after the cut to 20 bits.
    const std::uint32_t folded = (hash ^ (hash >> 20)) & 0xFFFFFu;
    return 0x80000000u | (folded << 11) | static_cast<std::uint32_t>(place);
}

namespace {

std::string SceneText(const std::string& scenePath) { return "scene '" + scenePath + "'"; }

}  // namespace

bool NetworkRunner::RegisterSceneObjects(std::string scenePath, std::vector<NetworkSceneObject> objects) {
    auto refuse = [&](const std::string& why) {
        Log::Debug::LogError("The networked objects of " + SceneText(scenePath) + " are not registered: " + why);
        return false;
    };
    if (_state == State::Ended) return refuse("the session ended");
    if (scenePath.empty()) return refuse("a scene path is needed");
    if (objects.size() > static_cast<std::size_t>(MaxSceneObjectsPerScene))
        return refuse(std::to_string(objects.size()) + " objects, past " + std::to_string(MaxSceneObjectsPerScene));
    // An unknown type is refused here, before anything is stored, so that the _types.at lookup in
    // PlaceSceneObjects finds its entry.
    for (const NetworkSceneObject& object : objects) {
        if (!_types.contains(object.TypeName)) return refuse("no networked object type " + object.TypeName);
    }
    // Two paths whose ids share their hash part would name each other's objects.
    const std::uint32_t scene = SceneObjectId(scenePath, 0);
    auto taken = [&](const std::string& other) { return other == scenePath || SceneObjectId(other, 0) == scene; };
    for (const auto& [other, ids] : _scenes->Scenes) {
        if (taken(other))
            return refuse(other == scenePath ? "it is registered already" : "its ids are taken by " + SceneText(other));
    }
    for (const auto& [other, pending] : _scenes->Pending) {
        if (taken(other))
            return refuse(other == scenePath ? "it is registered already" : "its ids are taken by " + SceneText(other));
    }
    // True means accepted here, not placed: until the pending scenes are placed, FindSceneObject
    // returns null for this path.
    if (_state != State::Running) {
        _scenes->Pending.emplace_back(std::move(scenePath), std::move(objects));
        return true;
    }
    return PlaceSceneObjects(scenePath, std::move(objects));
}

// Every object of the scene is in place before any hears that it spawned; a client then
// asks the server for their whole state, which may have moved on since they were made.
bool NetworkRunner::PlaceSceneObjects(const std::string& scenePath, std::vector<NetworkSceneObject> objects) {
    std::vector<std::uint32_t> ids;
    for (std::size_t place = 0; place < objects.size(); ++place) {
        const std::uint32_t id = SceneObjectId(scenePath, static_cast<int>(place));
        auto object =
            std::make_unique<NetworkObject>(*this, id, *_types.at(objects[place].TypeName), PlayerRef::None());
        object->_scenePath = scenePath;
        for (auto& behaviour : objects[place].Behaviours) object->AddBehaviour(behaviour);
        _objects[id] = std::move(object);
        ids.push_back(id);
    }
    _scenes->Scenes[scenePath] = ids;
    Log::Debug::Log("Registered " + std::to_string(ids.size()) + " networked objects of " + SceneText(scenePath));
    // Walks the local ids and looks each object up again, so that no pointer or iterator from
    // before one CompleteSpawn is used after it.
    for (std::uint32_t id : ids) {
        auto found = _objects.find(id);
        if (found == _objects.end() || _state != State::Running) return true;
        CompleteSpawn(*found->second);
    }
    if (IsClient() && _serverPeer != 0) {
        SendTo(_serverPeer, Channel::Reliable,
               Detail::EncodeMessage(Type::SceneObjects, [&](ByteWriter& w) { w.Text(scenePath); }));
    }
    return true;
}

void NetworkRunner::PlacePendingSceneObjects() {
    // Moved to a local first, so the loop does not walk the member while spawns complete. The
    // clear() then makes the member surely empty, which a move alone does not promise.
    auto pending = std::move(_scenes->Pending);
    _scenes->Pending.clear();
    for (auto& [scenePath, objects] : pending) {
        if (_state != State::Running) return;
        PlaceSceneObjects(scenePath, std::move(objects));
    }
}

// Null for an unknown scene, for a place outside the list and for an id whose object is no longer
// found.
NetworkObject* NetworkRunner::FindSceneObject(std::string_view scenePath, int place) const {
    auto found = _scenes->Scenes.find(scenePath);
    if (found == _scenes->Scenes.end() || place < 0 || static_cast<std::size_t>(place) >= found->second.size())
        return nullptr;
    return FindObject(found->second[static_cast<std::size_t>(place)]);
}

std::vector<NetworkObject*> NetworkRunner::SceneObjects(std::string_view scenePath) const {
    std::vector<NetworkObject*> objects;
    auto found = _scenes->Scenes.find(scenePath);
    if (found == _scenes->Scenes.end()) return objects;
    for (std::uint32_t id : found->second) {
        // Ids without a live object are skipped, so an index in the result is not always the
        // object's place; FindSceneObject looks up by place.
        if (NetworkObject* object = FindObject(id)) objects.push_back(object);
    }
    return objects;
}

// A client registered a scene's objects: each goes to it whole, with its catch-up. A
// scene the server has not registered yet is at its defaults on both sides.
void NetworkRunner::OnSceneObjectsFromClient(PeerId peer, PlayerRef player, std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    // Steps over the message type byte, which precedes the path.
    reader.U8();
    std::string scenePath = reader.Text();
    if (!reader.Ok() || !reader.AtEnd()) {
        _refusals->Warn(
            Detail::LoopNow(), _settings.RefusalLogIntervalSeconds, player.RawEncoded, "scene",
            "Refused a scene registration from player " + std::to_string(player.RawEncoded) + ": it does not decode");
        return;
    }
    auto found = _scenes->Scenes.find(scenePath);
    if (found == _scenes->Scenes.end()) return;
    // A copy, so the loop does not depend on the map's entry while GiveWhole runs.
    auto ids = found->second;
    for (std::uint32_t id : ids) {
        if (NetworkObject* object = FindObject(id)) GiveWhole(*object, peer, player, true);
    }
}

void NetworkRunner::ReleaseSceneObject(NetworkObject& object) {
    // The provider decides first: only when DestroySceneObject returns false is the object
    // reported as kept. Without a provider nothing happens.
    if (_provider == nullptr || _provider->DestroySceneObject(*this, object.Id(), object)) return;
    Log::Debug::Log("Scene object " + std::to_string(object.Id()) + " of " + SceneText(object.ScenePath()) +
                    " is kept for the next session");
}

}  // namespace Platform::Net
