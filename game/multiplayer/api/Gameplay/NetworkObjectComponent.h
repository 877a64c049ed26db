#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Net/NetworkObject.h"

namespace Game::Multiplayer {

// The engine side of one networked object: binds the session's object to its game object
// and hands the object's life (spawned, despawned, every tick and render) to the
// networked components on that game object. The object provider binds it when it makes
// the object's instance; after the despawn it holds no object, so nothing reaches an
// object its session freed.
class NetworkObjectComponent final : public Platform::Engine::Component {
public:
    // The registered networked type of an object placed in a scene (a spawned object's
    // type comes with its spawn).
    std::string typeName;

    // Once, before the object spawns.
    void Bind(Platform::Net::NetworkObject& object);
    // The component an object is bound to on this peer; none for an object bound to no
    // game object, or once that game object is gone.
    static NetworkObjectComponent* Of(const Platform::Net::NetworkObject& object);

    // None before the bind and after the despawn.
    Platform::Net::NetworkObject* Object() const { return _object; }
    bool IsSpawned() const { return _object && _object->IsSpawned(); }
    bool HasInputAuthority() const { return _object && _object->HasInputAuthority(); }
    bool HasStateAuthority() const { return _object && _object->HasStateAuthority(); }

private:
    class Forwarder;
    Platform::Net::NetworkObject* _object = nullptr;
};

}  // namespace Game::Multiplayer
