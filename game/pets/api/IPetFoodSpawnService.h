#pragma once

#include "Platform/Engine/Fwd.h"

namespace Platform::Ai {
class INavigationAgent;
}

namespace Game::Pets {

class PetFood;

// Drops food for a pet and takes eaten food away.
class IPetFoodSpawnService {
public:
    virtual ~IPetFoodSpawnService() = default;

    // One piece near the pet, on ground its agent can reach.
    virtual void SpawnFood(Platform::Engine::Transform& petTransform, Platform::Ai::INavigationAgent* agent) = 0;
    virtual void ReturnFood(PetFood& food, Platform::Engine::Transform& petTransform) = 0;
};

}  // namespace Game::Pets
