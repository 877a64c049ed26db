#pragma once

#include "Platform/Engine/Fwd.h"
#include "game/pets/api/PetEnums.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Pets {

class ICollectablePet;
class IFeedablePet;
class PetFood;

// A pet was tamed.
class PetCapturedEventArgs {
public:
    explicit PetCapturedEventArgs(ICollectablePet* pet) : Pet(pet) {}

    ICollectablePet* Pet;
};

// A pet began or finished eating one piece of food.
class PetEatEventArgs {
public:
    PetEatEventArgs(IFeedablePet* pet, PetInteractionPhase phase) : Pet(pet), Phase(phase) {}

    IFeedablePet* Pet;
    PetInteractionPhase Phase;
};

// A piece of food appeared or went; it belongs to the pet whose transform it names.
// Travels on the entity spawn broker.
class PetFoodSpawnEventArgs : public Game::World::EntitySpawnEventArgs {
public:
    PetFoodSpawnEventArgs(Platform::Engine::GameObject* sceneObject, Game::World::EntitySpawnEventType eventType,
                          Platform::Engine::Transform* ownerPet, PetFood* food)
        : EntitySpawnEventArgs(sceneObject, false, eventType), OwnerPet(ownerPet), Food(food) {}

    Platform::Engine::Transform* OwnerPet;
    PetFood* Food;
};

}  // namespace Game::Pets
