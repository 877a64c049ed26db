#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Fwd.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/world/LocalPlayer/CharacterAvatarApplier.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::World {

// Shows an avatar the student bought on the character: a purchase from the avatar shop
// whose item is an avatar switches the character's model to that avatar's variants;
// purchases from the other shops are passed over. The character is the configured
// characterRoot; without one it is the local player's character at the moment of the
// purchase, so the component can stand in a scene before any character spawned and keeps
// following the character across spawns. Holds its subscription while enabled.
class RoamingCharacterAvatarUser final : public CompositeSubscriberComponent {
public:
    // The character's root whose variants are switched; null: the local player's character.
    Platform::Engine::Transform* characterRoot = nullptr;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnItemPurchased(const Game::Shop::InGameShopItemPurchasedEventArgs& message);
    // The applier of the character to switch now (made afresh for a character it was not
    // made for); null without a character.
    CharacterAvatarApplier* CurrentApplier();

    std::shared_ptr<Platform::Bus::ISubscriber<Game::Shop::InGameShopItemPurchasedEventArgs>> _purchases;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::optional<CharacterAvatarApplier> _applier;
};

}  // namespace Game::World
