#pragma once

#include <cstdint>

#include "Platform/Engine/Vector3.h"
#include "Platform/Json/Members.h"
#include "game/ui/api/Config/UIConfig.h"

namespace Game::Pets {

struct WanderingPetGameplayConfig {
    // The agent's stopping distance while it wanders.
    float StoppingDistance = 1.25f;
};

struct CollectablePetGameplayConfig {
    // A tamed pet stops behind its owner at half of this plus a random share of it.
    float StoppingDistanceFromOwner = 4.0f;
};

struct FeedablePetGameplayConfig {
    // The way left to the food at which it counts as reached.
    float FoodEatDistance = 0.5f;
    // The agent's stopping distance while it goes for food.
    float FoodStoppingDistance = 0.5f;
    // Degrees: a pet at its food waits until the food lies within this angle of its facing.
    float LookAtFoodMinAngle = 30.0f;
    // The agent's emote that shows eating.
    std::int32_t EatAnimationId = 0;
};

struct PetLevelsConfig {
    // "Pet Food" per level: a feeding costs the current level times this.
    std::int32_t FeedCost = 0;
    // Local scale added per level.
    Platform::Engine::Vector3 ScaleChangePerFeed{0.1f, 0.1f, 0.1f};
    float ScaleAnimationDuration = 0.3f;
    // The most pieces one feeding or taming drops. 40 pieces stand for 800 "Pet Food": a
    // feed at level 80 with a FeedCost of 10, or a pet priced 800. Every piece is an object
    // each peer spawns and a pet walks to, so a bound keeps a runaway level or price from
    // flooding the ground; past it a feed still costs its whole price.
    std::int32_t MaxFoodPerFeed = 40;
};

KORVO_JSON_MEMBERS(WanderingPetGameplayConfig,
                   Platform::Json::Member("StoppingDistance", &WanderingPetGameplayConfig::StoppingDistance))
KORVO_JSON_MEMBERS(CollectablePetGameplayConfig,
                   Platform::Json::Member("StoppingDistanceFromOwner",
                                          &CollectablePetGameplayConfig::StoppingDistanceFromOwner))
KORVO_JSON_MEMBERS(FeedablePetGameplayConfig,
                   Platform::Json::Member("FoodEatDistance", &FeedablePetGameplayConfig::FoodEatDistance),
                   Platform::Json::Member("FoodStoppingDistance", &FeedablePetGameplayConfig::FoodStoppingDistance),
                   Platform::Json::Member("LookAtFoodMinAngle", &FeedablePetGameplayConfig::LookAtFoodMinAngle),
                   Platform::Json::Member("EatAnimationId", &FeedablePetGameplayConfig::EatAnimationId))
KORVO_JSON_MEMBERS(PetLevelsConfig, Platform::Json::Member("FeedCost", &PetLevelsConfig::FeedCost),
                   Platform::Json::Member("ScaleChangePerFeed", &PetLevelsConfig::ScaleChangePerFeed),
                   Platform::Json::Member("ScaleAnimationDuration", &PetLevelsConfig::ScaleAnimationDuration),
                   Platform::Json::Member("MaxFoodPerFeed", &PetLevelsConfig::MaxFoodPerFeed))

}  // namespace Game::Pets
