#pragma once

#include <string>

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

}  // namespace Game::World
