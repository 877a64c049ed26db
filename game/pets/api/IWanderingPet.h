#pragma once

#include <string>

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Fwd.h"

namespace Game::Pets {

// A creature that walks about the world on its own.
class IWanderingPet {
public:
    virtual ~IWanderingPet() = default;

    // Empty for a plain wandering pet; the shop item's id for a pet that can be tamed.
    virtual std::string PetId() const = 0;
    virtual Platform::Engine::Transform* Transform() const = 0;
    virtual Platform::Engine::GameObject* SceneObject() const = 0;
    // World bounds of the pet's body; a pet without a body collider answers its position.
    virtual Platform::Engine::Bounds GetBodyBounds() const = 0;
};

}  // namespace Game::Pets
