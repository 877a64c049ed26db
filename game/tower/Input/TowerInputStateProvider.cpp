#include "game/tower/Input/TowerInputStateProvider.h"

#include <string>

#include "Platform/Log/Debug.h"
#include "game/input/api/InputConfig.h"
#include "game/input/api/InputManager.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"

namespace Game::Tower {

namespace {

// The own tower is a component of the world scene; asked for before that scene is loaded
// there is none, and input is refused until it is found.
std::shared_ptr<IPlayerTower> FindOwnTower(Platform::Di::IObjectResolver& resolver) {
    try {
        return resolver.TryResolve<IPlayerTower>();
    } catch (const Platform::Di::ResolveException& e) {
        Platform::Log::Debug::LogWarning(std::string("TowerInputStateProvider: ") + e.what());
        return nullptr;
    }
}

// The input manager's id of the current pointer (the pointer device, else the primary
// touch, else the mouse).
constexpr int CurrentPointer = -1;
}  // namespace

TowerInputStateProvider::TowerInputStateProvider(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver),
      _stateContainer(resolver.TryResolve<Game::Startup::IStateContainer>()),
      _settings(resolver.TryResolve<Game::Startup::IGameSettings>()),
      _inputManager(resolver.TryResolve<Game::Input::InputManager>()),
      _transitions(resolver.TryResolve<Game::World::ICameraTransitionHandler>()),
      _tower(FindOwnTower(resolver)),
      _visualState(resolver.TryResolve<IVisualStateManager>()),
      _config(resolver.TryResolve<Game::Input::InputConfig>()) {}

bool TowerInputStateProvider::IsInputAllowed(bool allowOverUI) const {
    if (!_stateContainer || _stateContainer->GameState() != Game::Startup::GameState::GameReady) return false;
    if (_inputManager && _inputManager->IsInputPaused()) return false;
    if (_transitions && _transitions->IsTransitioning()) return false;
    if (!_settings || _settings->GameViewMode() != Game::Startup::GameViewMode::Tower) return false;
    if (!_tower) _tower = FindOwnTower(_resolver);
    if (!_tower || _tower->TowerState() != TowerState::Ready) return false;
    if (allowOverUI) return true;
    return !_inputManager || !_inputManager->IsUIElementHovered(CurrentPointer);
}

bool TowerInputStateProvider::IsRotationAllowed() const {
    return _config && _config->EnableTowerRotationInput && _visualState && _visualState->CanRotateTower();
}

bool TowerInputStateProvider::IsMovementAllowed() const { return _config && _config->EnableTowerMoveInput; }

bool TowerInputStateProvider::IsZoomAllowed() const { return _config && _config->EnableTowerZoomInput; }

}  // namespace Game::Tower
