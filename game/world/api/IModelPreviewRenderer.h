#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "game/world/api/ModelPreviewSettings.h"
#include "game/world/api/PreviewTexture.h"

namespace Game::World {

// Draws a 3-D model with a camera of its own into a new texture. The renderer of a
// display draws the model's meshes; without one the texture is plain (its background).
// Main thread only.
class IModelPreviewRenderer {
public:
    virtual ~IModelPreviewRenderer() = default;

    // A texture of settings.Width x settings.Height; throws when it cannot draw.
    virtual std::shared_ptr<PreviewTexture> RenderPreview(Platform::Engine::GameObject& model,
                                                          const ModelPreviewSettings& settings) = 0;
};

}  // namespace Game::World
