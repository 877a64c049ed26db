#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

// The base of scene components that gather spawned entities of one kind under their own
// object: every spawn that EntityMatches accepts is reparented there; despawns are ignored.
class MultiplayerSpawnOrganiser : public Game::World::CompositeSubscriberComponent {
protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

    // Which entities this organiser gathers; none by default.
    virtual bool EntityMatches(const Game::World::EntitySpawnEventArgs&) { return false; }
    virtual void OnEntitySpawnEvent(const Game::World::EntitySpawnEventArgs& args);
    // Makes the entity's transform a child of this organiser's.
    virtual void ReparentEntity(const Game::World::EntitySpawnEventArgs& args);

private:
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawns;
};

}  // namespace Game::Multiplayer
