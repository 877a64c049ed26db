#pragma once

#include <memory>

#include "Platform/Ui/Fwd.h"
#include "game/loading/api/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Loading {

// The loading popup's share of the UI scene.
class LoadingPopupContent {
public:
    // Under the canvas, hidden: a small window with the waiting text and, in its corner,
    // the cancel button, whose own image is the sensor that lets the pointer reach it.
    static UILoadingPopup& BuildLoadingPopup(Platform::Ui::RectTransform& canvas,
                                             std::shared_ptr<const UI::PopupAnimationConfig> animation);
};

}  // namespace Game::Loading
