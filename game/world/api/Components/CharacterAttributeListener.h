#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/character/api/ICharacterAttributes.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::World {

// The base of components that follow one attribute of the local character: told once
// the game is ready, then on every change of that attribute of the local player.
class CharacterAttributeListener : public CompositeSubscriberComponent {
protected:
    virtual std::string AttributeName() const = 0;
    virtual void PostInitialization() {}
    virtual void OnAttributeUpdated(const Game::Character::CharacterAttribute& attribute) = 0;

    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

    // The local character's attribute of that name, or null.
    const Game::Character::CharacterAttribute* TryGetAttribute() const;
    Game::Character::IRoamingPlayer& RoamingPlayer() const { return *_roamingPlayer; }

private:
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
};

}  // namespace Game::World
