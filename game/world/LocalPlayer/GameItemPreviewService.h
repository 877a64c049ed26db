#pragma once

#include <memory>
#include <unordered_map>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Vector3.h"
#include "game/world/LocalPlayer/PreviewData.h"
#include "game/world/api/IGameItemPreviewService.h"
#include "game/world/api/IModelPreviewRenderer.h"

namespace Game::World {

// Draws previews with the model-preview renderer: orthographic, on a transparent
// background, no padding, looking along PreviewDirection, particle systems left out, the
// item's template drawn where it stands (not cloned). The cache is keyed by the
// template's instance id, never reused, so a template destroyed and another made at the
// same address do not share a picture. Main thread only.
class GameItemPreviewService final : public IGameItemPreviewService {
public:
    // Pixels, width and height of a preview.
    static constexpr int ImageSize = 256;
    static constexpr Platform::Engine::Vector3 PreviewDirection{0.5f, -0.5f, -1.0f};

    // Resolves the renderer (IModelPreviewRenderer).
    explicit GameItemPreviewService(Platform::Di::IObjectResolver& resolver);
    explicit GameItemPreviewService(std::shared_ptr<Game::World::IModelPreviewRenderer> renderer);

    std::shared_ptr<Game::World::PreviewPicture> GetPreviewImage(const Platform::Engine::Object* owner,
                                                                 Platform::Engine::GameObject* item,
                                                                 bool unreadableTexture = true) override;
    void ClearPreviews(const Platform::Engine::Object* owner) override;

    int CachedCount() const { return static_cast<int>(_previewCache.size()); }

private:
    std::shared_ptr<Game::World::IModelPreviewRenderer> _renderer;
    std::unordered_map<int, PreviewData> _previewCache;
};

}  // namespace Game::World
