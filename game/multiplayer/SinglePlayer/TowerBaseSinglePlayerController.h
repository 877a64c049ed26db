#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/character/api/ITowerBaseController.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

// The owner of the tower base in a single-player world. Once the student is known it
// announces the base once: spawned (so the character and the organiser know it) and then
// ready (so the builder stands the own tower on it and the play modes use it). A
// multiplayer game has a networked base instead, so there it switches its object off; its
// object's destruction always announces the base's despawn.
// inputs: the current student, the PlayerTowerBase on its object, the frames;
// state:  constructed, announced;
// output: TowerBaseSpawnEventArgs (spawned once, despawned at destruction) and
//         TowerBaseReadyEventArgs once.
class TowerBaseSinglePlayerController final : public Game::World::CompositeSubscriberComponent,
                                              public Game::Character::ITowerBaseController {
public:
    bool IsTowerOwner(std::string_view studentId) const override;

    bool Published() const { return _published; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>> _spawnPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Tower::TowerBaseReadyEventArgs>> _readyPublisher;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    bool _baseInitialized = false;
    bool _published = false;
};

}  // namespace Game::Multiplayer
