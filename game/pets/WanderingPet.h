#pragma once

#include <string>
#include <vector>

#include "Platform/Ai/Fwd.h"
#include "Platform/Engine/Fwd.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/pets/api/IWanderingPet.h"
#include "game/pets/api/PetGameplayConfigs.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"

namespace Game::Pets {

// A pet that only wanders, by the agent on its own object. Each frame runs its behaviour
// step with the frame's time; a pet without an agent skips it.
class WanderingPet : public Game::Multiplayer::CompositeSubscriberNetworkComponent, public virtual IWanderingPet {
public:
    WanderingPetGameplayConfig wanderingConfig;
    // The size of the body round the pet's position; zero reads as the position alone.
    Platform::Engine::Vector3 bodySize{0.5f, 0.5f, 0.5f};

    std::string PetId() const override { return {}; }
    Platform::Engine::Transform* Transform() const override { return _transform; }
    Platform::Engine::GameObject* SceneObject() const override { return _sceneObject; }
    Platform::Engine::Bounds GetBodyBounds() const override;

    // One behaviour step of deltaSeconds.
    void Step(float deltaSeconds);

    Platform::Ai::AISystem* Agent() const { return _agent; }
    Game::World::IInteractableWorldElement* InteractableElement() const { return _interactable; }

protected:
    void Awake() override;
    void Update() override;
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

    virtual void UpdateBehaviour(float deltaSeconds);
    void TakeOwnComponents();

private:
    Platform::Ai::AISystem* _agent = nullptr;
    Game::World::IInteractableWorldElement* _interactable = nullptr;
    Platform::Engine::Transform* _transform = nullptr;
    Platform::Engine::GameObject* _sceneObject = nullptr;
};

}  // namespace Game::Pets
