#include "game/input/api/LoadingScreenInputActions.h"

namespace Runtime::Input {

LoadingScreenInputActions::LoadingScreenInputActions(const Platform::Input::InputActionAsset& asset)
    : KorvoInputMapView(asset, "LoadingScreenInput", {}) {}

}  // namespace Runtime::Input
