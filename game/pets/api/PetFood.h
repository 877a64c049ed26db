#pragma once

#include "Platform/Engine/Component.h"

namespace Game::Pets {

// Marks a food object; set while a pet eats it, so that no second pet starts on it.
class PetFood : public Platform::Engine::Component {
public:
    bool IsBeingEaten = false;
};

}  // namespace Game::Pets
