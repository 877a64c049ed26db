#pragma once

#include <vector>

#include "game/pets/api/IPetFoodSpawnService.h"

namespace Game::Pets::Testing {

// Notes each piece asked for and each piece given back; spawns nothing itself.
class FakePetFoodSpawnService final : public IPetFoodSpawnService {
public:
    struct Returned {
        PetFood* Food;
        Platform::Engine::Transform* Pet;
    };

    void SpawnFood(Platform::Engine::Transform& petTransform, Platform::Ai::INavigationAgent*) override {
        Spawned.push_back(&petTransform);
    }
    void ReturnFood(PetFood& food, Platform::Engine::Transform& petTransform) override {
        Returns.push_back({&food, &petTransform});
    }

    std::vector<Platform::Engine::Transform*> Spawned;
    std::vector<Returned> Returns;
};

}  // namespace Game::Pets::Testing
