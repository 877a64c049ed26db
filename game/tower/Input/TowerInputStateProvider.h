#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/input/api/Fwd.h"
#include "game/startup/api/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/ITowerInputStateProvider.h"
#include "game/world/api/Cameras/ICameraTransitionHandler.h"

namespace Game::Tower {

// Tower input is allowed in GameReady, in the tower view, with input not paused, no
// camera change under way and the own tower Ready; asked without allowOverUI, also only
// with no UI element under the pointer. Which moves are on comes from the input
// configuration (rotation also needs the visual state's CanRotateTower).
class TowerInputStateProvider final : public ITowerInputStateProvider {
public:
    explicit TowerInputStateProvider(Platform::Di::IObjectResolver& resolver);

    bool IsInputAllowed(bool allowOverUI) const override;
    bool IsRotationAllowed() const override;
    bool IsMovementAllowed() const override;
    bool IsZoomAllowed() const override;

private:
    Platform::Di::IObjectResolver& _resolver;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<Game::Input::InputManager> _inputManager;
    std::shared_ptr<Game::World::ICameraTransitionHandler> _transitions;
    mutable std::shared_ptr<IPlayerTower> _tower;
    std::shared_ptr<IVisualStateManager> _visualState;
    std::shared_ptr<Game::Input::InputConfig> _config;
};

}  // namespace Game::Tower
