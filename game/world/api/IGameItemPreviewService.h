#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "game/world/api/PreviewPicture.h"

namespace Game::World {

// Small preview pictures of 3-D items for the shop screens, drawn once and shared by the
// screens (owners) that show them.
class IGameItemPreviewService {
public:
    virtual ~IGameItemPreviewService() = default;

    // The picture of the item's template, drawn at the first request and kept while any
    // owner uses it; null for no item. unreadableTexture releases the pixel copy of a
    // newly drawn texture; a cached picture is handed out as it was drawn.
    virtual std::shared_ptr<Game::World::PreviewPicture> GetPreviewImage(const Platform::Engine::Object* owner,
                                                                         Platform::Engine::GameObject* item,
                                                                         bool unreadableTexture = true) = 0;
    // The owner lets go of every picture it took; one left without owners is destroyed.
    virtual void ClearPreviews(const Platform::Engine::Object* owner) = 0;
};

}  // namespace Game::World
