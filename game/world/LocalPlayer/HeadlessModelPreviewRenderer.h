#pragma once

#include "game/world/api/IModelPreviewRenderer.h"

namespace Game::World {

// The preview renderer where nothing is displayed (the server, the tests): a plain
// texture of the asked size filled with the background colour, named after the model,
// readable unless asked otherwise. The renderer of a display takes its place.
class HeadlessModelPreviewRenderer final : public Game::World::IModelPreviewRenderer {
public:
    std::shared_ptr<Game::World::PreviewTexture> RenderPreview(
        Platform::Engine::GameObject& model, const Game::World::ModelPreviewSettings& settings) override;
};

}  // namespace Game::World
