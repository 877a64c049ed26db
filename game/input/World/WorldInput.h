#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Vector2.h"
#include "game/input/api/InputEventArgs.h"
#include "game/input/api/InputManager.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Input {

// Recognises a click on empty world: a press and a release at the same screen position,
// in the current view mode, with no UI under the pointer and no object of the excluded
// layers on the ray from the world camera through it. It then publishes
// WorldInputEventArgs (LeftClicked), which ends the towers' selections.
//
//   inputs: the start and the release of TowerModeInput "PointerPress" (a click for the
//           tower view) and of RoamingModeInput "ClearSelectedBlock" (a click for the
//           roaming view). Both are bound to the pointer press and both maps are always
//           on, so every press reaches both starts and every release both ends;
//   state:  the press position and whether a click is followed;
//   output: at most one message per press: only the start whose mode is current begins
//           a click, and the first release ends it.
class WorldInput final : public Game::World::CompositeSubscriberComponent {
public:
    // A ray through the pointer that hits one of these layers is no click on empty world.
    int excludedClickLayers = 0;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnUnsubscribed() override;

private:
    void StartClick(Game::Startup::GameViewMode mode);
    void EndClick();
    bool IsEmptyWorldUnderPointer(Platform::Engine::Vector2 position);

    std::shared_ptr<Platform::Bus::IPublisher<WorldInputEventArgs>> _publisher;
    std::shared_ptr<InputManager> _inputManager;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<Game::Tower::IWorldCamera> _worldCamera;
    // The four action call-backs, made when subscribed.
    std::vector<Platform::Engine::EventConnection> _actionCallbacks;

    Platform::Engine::Vector2 _startPosition;
    bool _isWorldClicking = false;
};

}  // namespace Game::Input
