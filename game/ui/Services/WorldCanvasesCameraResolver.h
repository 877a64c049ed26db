#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EngineCanvasCamera.h"

namespace Game::UI {

// Gives the world-space canvases the world camera and the screen-space-camera canvases
// the UI camera, when injected. Canvases only borrow a camera, so the adapters live
// here, and a canvas still pointing at one is cleared when this component goes.
class WorldCanvasesCameraResolver : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Canvas>> worldSpaceCanvases;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Canvas>> screenSpaceCameraCanvases;

    void Construct(Platform::Di::IObjectResolver& resolver) override;

protected:
    void OnDestroy() override;

private:
    void Assign(const std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Canvas>>& canvases,
                Platform::Engine::Camera* camera);

    std::vector<std::unique_ptr<Platform::Ui::EngineCanvasCamera>> _cameras;
    std::vector<std::pair<Platform::Engine::ObjectHandle<Platform::Ui::Canvas>, Platform::Ui::ICanvasCamera*>> _given;
};

}  // namespace Game::UI
