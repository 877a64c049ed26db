/*
 * Keeps a plain pet wandering: each frame it finds its agent if it has none yet, then sets the
 * agent's stopping distance and clears its follow target.
 */
#include "game/pets/WanderingPet.h"

#include "Platform/Ai/AISystem.h"
#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Game::Pets {

Platform::Engine::Bounds WanderingPet::GetBodyBounds() const {
    const Platform::Engine::Vector3 centre =
        _transform ? _transform->GetPosition() : GetGameObject().GetTransform().GetPosition();
    // Half the size goes in, so the default 0.5 per axis reaches 0.25 to each side of the centre.
    return Platform::Engine::Bounds{centre, bodySize * 0.5f};
}

void WanderingPet::Step(float deltaSeconds) {
    // An agent added after Awake is still picked up here, because the lookup repeats each step
    // until it succeeds.
    if (!_agent) TakeOwnComponents();
    if (!_agent) return;
    UpdateBehaviour(deltaSeconds);
}

void WanderingPet::Awake() { TakeOwnComponents(); }

void WanderingPet::Update() { Step(Platform::Engine::Time::DeltaTime()); }

void WanderingPet::OnConstruct() { TakeOwnComponents(); }

void WanderingPet::TakeOwnComponents() {
    _sceneObject = &GetGameObject();
    _transform = &GetGameObject().GetTransform();
    if (!_agent) _agent = GetGameObject().GetComponent<Platform::Ai::AISystem>();
    if (!_interactable) _interactable = GetGameObject().GetComponent<Game::World::IInteractableWorldElement>();
}

void WanderingPet::UpdateBehaviour(float) {
    _agent->StoppingDistance = wanderingConfig.StoppingDistance;
    // A target set elsewhere lasts only until the next step, unless a subclass overrides this
    // behaviour.
    if (_agent->GetFollowTarget()) _agent->SetFollowTarget(nullptr);
}

}  // namespace Game::Pets
