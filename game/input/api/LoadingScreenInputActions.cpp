/*
 * Ties the view to the "LoadingScreenInput" map with an empty action table.
 */
#include "game/input/api/LoadingScreenInputActions.h"

namespace Game::Input {

LoadingScreenInputActions::LoadingScreenInputActions(const Platform::Input::InputActionAsset& asset)
    : KorvoInputMapView(asset, "LoadingScreenInput", {}) {}

}  // namespace Game::Input
