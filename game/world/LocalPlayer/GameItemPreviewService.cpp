/*
 * Draws an item's picture once and shares it among the owners that ask for it. GetPreviewImage
 * answers from the cache or renders, and records the caller as an owner; ClearPreviews takes an
 * owner off the entries and destroys the textures left with none. An owner has to call
 * ClearPreviews when it is done, or its pictures stay cached.
 */
#include "game/world/LocalPlayer/GameItemPreviewService.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Game::World {

using Game::World::ModelPreviewSettings;
using Game::World::PreviewPicture;
using Game::World::PreviewTexture;

GameItemPreviewService::GameItemPreviewService(Platform::Di::IObjectResolver& resolver)
    : GameItemPreviewService(resolver.Resolve<Game::World::IModelPreviewRenderer>()) {}

GameItemPreviewService::GameItemPreviewService(std::shared_ptr<Game::World::IModelPreviewRenderer> renderer)
    : _renderer(std::move(renderer)) {}

// Returns null without an item and when the drawing fails. A failure is logged but not cached, so
// the next request for the item draws again.
std::shared_ptr<PreviewPicture> GameItemPreviewService::GetPreviewImage(const Platform::Engine::Object* owner,
                                                                        Platform::Engine::GameObject* item,
                                                                        bool unreadableTexture) {
    if (!item) return nullptr;
    const int key = item->GetInstanceID();
    if (auto cached = _previewCache.find(key); cached != _previewCache.end()) {
        cached->second.Owners.insert(owner);
        return cached->second.Preview;
    }

    ModelPreviewSettings settings;
    settings.Width = ImageSize;
    settings.Height = ImageSize;
    settings.Orthographic = true;
    settings.BackgroundColor = Platform::Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    settings.Padding = 0.0f;
    settings.PreviewDirection = PreviewDirection;
    settings.MarkTextureNonReadable = unreadableTexture;
    settings.IgnoreParticleSystems = true;
    settings.CloneModel = false;

    std::shared_ptr<PreviewTexture> texture;
    try {
        // A missing renderer ends like one that returns nothing, with the error below; an
        // exception is logged and goes no further than this call.
        texture = _renderer ? _renderer->RenderPreview(*item, settings) : nullptr;
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception(), item);
        return nullptr;
    }
    if (!texture) {
        Platform::Log::Debug::LogError(
            fmt::format("GameItemPreviewService: no preview was drawn for {}", item->GetName()), item);
        return nullptr;
    }
    // Readable exactly as asked, whatever the renderer did by itself.
    if (unreadableTexture && texture->IsReadable()) texture->ReleasePixels();
    // This mismatch is only reported: the picture is still cached and returned.
    if (!unreadableTexture && !texture->IsReadable()) {
        Platform::Log::Debug::LogError(
            fmt::format("GameItemPreviewService: the renderer released the pixels of the preview of {} although a "
                        "readable texture was asked for",
                        item->GetName()),
            item);
    }

    PreviewData data;
    data.Preview = PreviewPicture::WholeTexture(std::move(texture));
    data.Owners.insert(owner);
    // Taken before the move into the cache, which leaves data without its picture.
    std::shared_ptr<PreviewPicture> picture = data.Preview;
    _previewCache.emplace(key, std::move(data));
    return picture;
}

// With owners A and B on one picture, clearing A keeps it for B, and clearing B then destroys it.
void GameItemPreviewService::ClearPreviews(const Platform::Engine::Object* owner) {
    for (auto entry = _previewCache.begin(); entry != _previewCache.end();) {
        entry->second.Owners.erase(owner);
        if (entry->second.Owners.empty()) {
            // The texture goes at once, even while someone still holds the shared picture, so a
            // picture must not be drawn after its last owner has cleared.
            entry->second.Preview->GetTexture()->Destroy();
            // The erase hands back the following entry, so the loop steps forward by itself only
            // when an entry is kept.
            entry = _previewCache.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace Game::World
