#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"

namespace Game::UI {

// The scene references of the UI that other parts place their elements on; each may be
// none until the UI scene is loaded.
class IUIReferencer {
public:
    virtual ~IUIReferencer() = default;
    virtual Platform::Ui::Canvas* GradePanelsCanvas() const = 0;
    virtual Platform::Ui::Canvas* RecommendedArrowsCanvas() const = 0;
    virtual Platform::Ui::Canvas* TowerOwnerInfoCanvas() const = 0;
    virtual Platform::Ui::RectTransform* DialogsContainer() const = 0;
    virtual Platform::Engine::Camera* UICamera() const = 0;
};

}  // namespace Game::UI
