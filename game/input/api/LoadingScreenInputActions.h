/*
 * Offers a view of the asset's loading-screen map that adds no accessors, since its action table
 * is empty.
 */
#pragma once

#include "game/input/api/ILoadingScreenInputActions.h"
#include "game/input/api/KorvoInputMapView.h"

namespace Game::Input {

// The "LoadingScreenInput" map of KorvoInput.
class LoadingScreenInputActions final : public KorvoInputMapView<ILoadingScreenInputActions> {
public:
    explicit LoadingScreenInputActions(const Platform::Input::InputActionAsset& asset);
};

}  // namespace Game::Input
