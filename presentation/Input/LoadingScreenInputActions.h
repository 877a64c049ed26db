/*
 * Declares a typed view of one input map; the template argument names the interface it serves and
 * the constructor takes the asset.
 */
#pragma once

#include "presentation/Input/ILoadingScreenInputActions.h"
#include "presentation/Input/KorvoInputMapView.h"

namespace Runtime::Input {

// The "LoadingScreenInput" map of KorvoInput.
class LoadingScreenInputActions final : public KorvoInputMapView<ILoadingScreenInputActions> {
public:
    explicit LoadingScreenInputActions(const Platform::Input::InputActionAsset& asset);
};

}  // namespace Runtime::Input
