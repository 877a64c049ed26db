/*
 * Serves item previews from a map filled on demand, while two public lists record the calls for a
 * test to inspect. Asking again for the same item gives the same shared picture, whoever the owner
 * is.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "game/world/api/IGameItemPreviewService.h"
#include "game/world/api/PreviewPicture.h"

namespace Game::World::Testing {

// Hands out one small blank picture per item object and records who asked for which and
// whose pictures were cleared.
class FakeGameItemPreviewService final : public IGameItemPreviewService {
public:
    struct Request {
        const Platform::Engine::Object* Owner;
        Platform::Engine::GameObject* Item;
        bool UnreadableTexture;
    };

    std::shared_ptr<PreviewPicture> GetPreviewImage(const Platform::Engine::Object* owner,
                                                    Platform::Engine::GameObject* item,
                                                    bool unreadableTexture = true) override {
        // Recorded before the null check, so requests without an item show up too.
        Requests.push_back({owner, item, unreadableTexture});
        if (!item) return nullptr;
        auto& picture = _pictures[item];
        if (!picture) {
            // The blank texture is 2 by 2, its 16 bytes all 255, and takes the item's name.
            picture = PreviewPicture::WholeTexture(
                std::make_shared<PreviewTexture>(item->GetName(), 2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 255)));
        }
        return picture;
    }
    // Only noted: the pictures stay in the map and later requests still get them.
    void ClearPreviews(const Platform::Engine::Object* owner) override { ClearedOwners.push_back(owner); }

    std::vector<Request> Requests;
    std::vector<const Platform::Engine::Object*> ClearedOwners;

private:
    std::map<const Platform::Engine::GameObject*, std::shared_ptr<PreviewPicture>> _pictures;
};

}  // namespace Game::World::Testing
