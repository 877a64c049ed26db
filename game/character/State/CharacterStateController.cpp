/*
 * Filters status requests down to those for this character, passes them through its status counts
 * and announces the ones that change something. The subscription calls through members filled in
 * OnConstruct, so that must have run first.
 */
#include "game/character/State/CharacterStateController.h"

#include "Platform/Engine/GameObject.h"

namespace Game::Character {

using Game::World::PlayerStatusChangedEventArgs;
using Game::World::PlayerStatusChangeRequestEventArgs;

void CharacterStateController::OnConstruct() {
    _requests = Resolver().Resolve<Platform::Bus::ISubscriber<PlayerStatusChangeRequestEventArgs>>();
    _changed = Resolver().Resolve<Platform::Bus::IPublisher<PlayerStatusChangedEventArgs>>();
}

std::vector<Platform::Bus::Subscription> CharacterStateController::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_requests->Subscribe([this](const PlayerStatusChangeRequestEventArgs& request) {
        if (request.Receiver() != &GetGameObject()) return;
        // False ends the request silently, so listeners hear of no request that left the status as
        // it was.
        if (!_status.StatusChangeRequest(request)) return;
        _changed->Publish(PlayerStatusChangedEventArgs(&GetGameObject(), request.Status(), request.Enable()));
    }));
    return subscriptions;
}

}  // namespace Game::Character
