#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/LayerMask.h"
#include "Platform/Json/Members.h"
#include "game/input/api/RoamingCameraInputConfig.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Input {

// The action map that is current in one view mode.
struct GameViewModeInputActionMapName {
    Game::Startup::GameViewMode ViewMode = Game::Startup::GameViewMode::Tower;
    std::string ActionMapName;
};

// The view mode as its number (Tower 0, Roaming 1).
KORVO_JSON_MEMBERS(GameViewModeInputActionMapName,
                   Platform::Json::Member("ViewMode", &GameViewModeInputActionMapName::ViewMode),
                   Platform::Json::Member("ActionMapName", &GameViewModeInputActionMapName::ActionMapName))

// How the input manager drives the player-input component (a configuration asset): the
// map current outside the game, the map of each view mode, the view mode the game starts
// in, and the layers that count as UI for the hover and hit tests. The tower's input
// reads the three Enable flags.
struct InputConfig {
    // The map current while the game state is not GameReady; no default (content).
    std::string IdleActionMap;
    // No default (content); one entry per view mode is expected.
    std::vector<GameViewModeInputActionMapName> GameViewModeInputActionMapNames;
    // The mode set when the game becomes ready with the testing mode off, and with it on.
    Game::Startup::GameViewMode ProductionDefaultViewMode = Game::Startup::GameViewMode::Tower;
    Game::Startup::GameViewMode ExperimentalDefaultViewMode = Game::Startup::GameViewMode::Roaming;
    // Layer mask (bit n: layer n); empty by default.
    std::uint32_t UIInputLayers = 0;
    // The tower's moves by input; off unless the content turns them on.
    bool EnableTowerMoveInput = false;
    bool EnableTowerRotationInput = false;
    bool EnableTowerZoomInput = false;
    // The roaming camera's tuning on phones and on desktops.
    RoamingCameraInputConfig MobileRoamingCameraInputConfig;
    RoamingCameraInputConfig DesktopRoamingCameraInputConfig;

    Platform::Engine::LayerMask UIInputLayerMask() const { return Platform::Engine::LayerMask(UIInputLayers); }
    // The map name of the first entry for the mode; null when the configuration has none.
    const std::string* FindActionMapName(Game::Startup::GameViewMode mode) const;
};

KORVO_JSON_MEMBERS(
    InputConfig, Platform::Json::Member("IdleActionMap", &InputConfig::IdleActionMap),
    Platform::Json::Member("GameViewModeInputActionMapNames", &InputConfig::GameViewModeInputActionMapNames),
    Platform::Json::Member("ProductionDefaultViewMode", &InputConfig::ProductionDefaultViewMode),
    Platform::Json::Member("ExperimentalDefaultViewMode", &InputConfig::ExperimentalDefaultViewMode),
    Platform::Json::Member("UIInputLayers", &InputConfig::UIInputLayers),
    Platform::Json::Member("EnableTowerMoveInput", &InputConfig::EnableTowerMoveInput),
    Platform::Json::Member("EnableTowerRotationInput", &InputConfig::EnableTowerRotationInput),
    Platform::Json::Member("EnableTowerZoomInput", &InputConfig::EnableTowerZoomInput),
    Platform::Json::Member("MobileRoamingCameraInputConfig", &InputConfig::MobileRoamingCameraInputConfig),
    Platform::Json::Member("DesktopRoamingCameraInputConfig", &InputConfig::DesktopRoamingCameraInputConfig))

}  // namespace Game::Input
