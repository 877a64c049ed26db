/*
 * Builds the tower view from a table that pairs each action name with the method that hears it.
 */
#include "game/input/api/TowerModeInputActions.h"

namespace Game::Input {

namespace {

// The row order is the index order of the accessors: "DesktopZoom" is row 1, so DesktopZoom() asks
// for ActionAt(1).
constexpr KorvoInputMapView<ITowerModeInputActions>::ActionEntry Actions[] = {
    {"Move", &ITowerModeInputActions::OnMove},
    {"DesktopZoom", &ITowerModeInputActions::OnDesktopZoom},
    {"PointerPosition", &ITowerModeInputActions::OnPointerPosition},
    {"PointerPress", &ITowerModeInputActions::OnPointerPress},
};

}  // namespace

TowerModeInputActions::TowerModeInputActions(const Platform::Input::InputActionAsset& asset)
    : KorvoInputMapView(asset, "TowerModeInput", Actions) {}

}  // namespace Game::Input
