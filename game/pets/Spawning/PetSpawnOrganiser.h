#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Pets {

// Gathers the session's pets under its own object as they spawn on this peer; despawns
// and every other kind of entity are left alone.
class PetSpawnOrganiser final : public Game::World::CompositeSubscriberComponent {
public:
    static bool EntityMatches(const Game::World::EntitySpawnEventArgs& args);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawns;
};

}  // namespace Game::Pets
