#pragma once

#include "game/world/api/IModelPreviewRenderer.h"

namespace Runtime::LocalPlayer {

// The preview renderer where nothing is displayed (the server, the tests): a plain
// texture of the asked size filled with the background colour, named after the model,
// readable unless asked otherwise. The renderer of a display takes its place.
class HeadlessModelPreviewRenderer final : public Runtime::Rendering::IModelPreviewRenderer {
public:
    std::shared_ptr<Runtime::Rendering::PreviewTexture> RenderPreview(
        Platform::Engine::GameObject& model, const Runtime::Rendering::ModelPreviewSettings& settings) override;
};

}  // namespace Runtime::LocalPlayer
