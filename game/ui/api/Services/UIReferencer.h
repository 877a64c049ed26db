#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/ui/api/Services/IUIReferencer.h"

namespace Game::UI {

// The UI scene's references, set by the scene's content; read through handles, so a
// reference whose object is gone reads none.
class UIReferencer : public Platform::Engine::Component, public IUIReferencer {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Canvas> gradePanelsCanvas;
    Platform::Engine::ObjectHandle<Platform::Ui::Canvas> recommendedArrowsCanvas;
    Platform::Engine::ObjectHandle<Platform::Ui::Canvas> towerOwnerInfoCanvas;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> dialogsContainer;
    Platform::Engine::ObjectHandle<Platform::Engine::Camera> uiCamera;

    Platform::Ui::Canvas* GradePanelsCanvas() const override { return gradePanelsCanvas.Get(); }
    Platform::Ui::Canvas* RecommendedArrowsCanvas() const override { return recommendedArrowsCanvas.Get(); }
    Platform::Ui::Canvas* TowerOwnerInfoCanvas() const override { return towerOwnerInfoCanvas.Get(); }
    Platform::Ui::RectTransform* DialogsContainer() const override { return dialogsContainer.Get(); }
    Platform::Engine::Camera* UICamera() const override { return uiCamera.Get(); }
};

}  // namespace Game::UI
