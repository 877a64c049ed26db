#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/StatusEventArgs.h"
#include "game/world/api/World/StatusController.h"

namespace Game::Character {

// The character's custom status, held by every requester that switched it on: a flag is
// on from its first enable to its last disable, and only those two are announced. The
// counts start empty with every character.
class CharacterStateController final : public Game::World::CompositeSubscriberComponent {
public:
    bool HasStatus(Game::World::PlayerCustomState status) const { return _status.HasStatus(status); }
    std::string ToString() const { return _status.ToString(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    Game::World::StatusController<Game::World::PlayerCustomState> _status{Game::World::PlayerCustomState::None};
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::PlayerStatusChangeRequestEventArgs>> _requests;
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::PlayerStatusChangedEventArgs>> _changed;
};

}  // namespace Game::Character
