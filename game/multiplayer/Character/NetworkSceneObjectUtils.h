#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/multiplayer/api/Character/NetworkEntitySlotId.h"

namespace Platform::Net {
class NetworkRunner;
}

namespace Game::Multiplayer {

// Turns a scene object into the NetworkEntitySlotId that names it in a remote call (GetID,
// on the sender) and back into the receiver's own object (RetrieveSceneObject). One per
// session: it keeps the object identifiers it found by id, without a parent and under each
// parent, so a received impact spares the scene-wide search. It keeps only what it found
// (a miss is searched again, so a peer's invented ids cost a search, never memory), an
// entry whose identifier went or changed its id is searched again, a parent that went is
// forgotten with its map, and all of it ends with the session.
class NetworkSceneObjectUtils {
public:
    // The session's; a session that ended takes its caches with it.
    static NetworkSceneObjectUtils& Of(Platform::Net::NetworkRunner& runner);

    // The id naming the object, and whether there is one: a networked object by its id,
    // an object identifier by its id, a character item by its identifier's id and slot
    // (found on the inventory of the object or its nearest ancestor). None: ({0,0,-1},
    // false), logged as a warning unless the object itself is missing.
    static std::pair<NetworkEntitySlotId, bool> GetID(Platform::Engine::GameObject* sceneObject);

    // The receiver's object the id names, or none. With a slot: the character item of that
    // identifier and slot in the inventory of the parent or its nearest ancestor (none
    // without a parent). Without: the object identifier of that id (under the parent, or
    // anywhere in the loaded scenes), else, and always for an ObjectId of 0, the networked
    // object of NetworkObjectId.
    Platform::Engine::GameObject* RetrieveSceneObject(Platform::Engine::GameObject* parent,
                                                      const NetworkEntitySlotId& id);

    std::size_t CachedSceneIdentifiers() const { return _sceneIds.size(); }
    std::size_t CachedParents() const { return _parentIds.size(); }
    std::size_t CachedIdentifiersUnder(const Platform::Engine::GameObject& parent) const;
    // Searches of the scene or a parent's objects made so far.
    int Searches() const { return _searches; }

    explicit NetworkSceneObjectUtils(Platform::Net::NetworkRunnerHandle session) : _session(std::move(session)) {}
    const Platform::Net::NetworkRunnerHandle& Session() const { return _session; }

private:
    using IdentifierMap =
        std::map<std::uint32_t, Platform::Engine::ObjectHandle<Platform::Character::ObjectIdentifier>>;
    struct ParentEntry {
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> Parent;
        IdentifierMap Ids;
    };

    Platform::Character::ObjectIdentifier* Find(IdentifierMap& cache, Platform::Engine::GameObject* parent,
                                                std::uint32_t objectId);
    void ForgetGoneParents();

    Platform::Net::NetworkRunnerHandle _session;
    IdentifierMap _sceneIds;
    // By the parent's instance id; the handle tells whether it is still there.
    std::map<int, ParentEntry> _parentIds;
    int _searches = 0;
};

}  // namespace Game::Multiplayer
