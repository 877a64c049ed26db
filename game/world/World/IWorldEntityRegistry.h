#pragma once

#include <functional>
#include <string>
#include <unordered_set>

#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Fwd.h"

namespace Game::World {

// An entity in the world that guide arrows can point at (the quest module's registrable
// entities), found under its text id.
class IWorldEntity {
public:
    virtual ~IWorldEntity() = default;

    virtual std::string Id() const = 0;
    // Where the entity is.
    virtual Platform::Engine::Transform& EntityTransform() const = 0;
};

// World entities by id. Ids that are empty or white space are never registered.
class IWorldEntityRegistry {
public:
    using EntitySet = std::unordered_set<IWorldEntity*>;

    virtual ~IWorldEntityRegistry() = default;

    // Raised once for each registration or removal that changed a set.
    [[nodiscard]] virtual Platform::Bus::Subscription OnChanged(std::function<void()> listener) = 0;
    virtual void Register(IWorldEntity& entity) = 0;
    virtual void Unregister(IWorldEntity& entity) = 0;
    // False, and null, for a blank id or one never registered; otherwise true with the
    // live set of the id (not a copy), which may be empty.
    virtual bool TryGetEntities(const std::string& id, const EntitySet*& entities) const = 0;
};

}  // namespace Game::World
