#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"

namespace Game::World {

// A world object the pointer can interact with. It is in the registry from its injection
// on, again whenever it is enabled, and out of it whenever it is disabled.
class BasicInteractableWorldElement : public Platform::Engine::Component,
                                      public IInteractableWorldElement,
                                      public Platform::Di::IInjectable {
public:
    // The edge of the cube, centred on the element, within which the character interacts.
    float maxInteractionDistance = 10.0f;
    bool preventClickAbilitiesWhenClicked = true;

    void Construct(Platform::Di::IObjectResolver& resolver) override;

    Platform::Engine::GameObject* SceneObject() const override { return &GetGameObject(); }
    bool PreventClickAbilitiesWhenClicked() const override { return preventClickAbilitiesWhenClicked; }
    // Within the axis-aligned cube of edge maxInteractionDistance round the element's
    // position, its faces included.
    bool IsWithinInteractionDistance(Platform::Engine::Vector3 position) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Game::Character::IRoamingPlayer* RoamingPlayer() const { return _roamingPlayer.get(); }

private:
    std::shared_ptr<IInteractableWorldElementsFactory> _factory;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
};

}  // namespace Game::World
