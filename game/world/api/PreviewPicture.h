#pragma once

#include <memory>
#include <utility>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "game/world/api/PreviewTexture.h"

namespace Game::World {

// A picture for the screens, cut from a preview texture: its rectangle in texture pixels
// and its pivot as fractions of that rectangle.
class PreviewPicture {
public:
    PreviewPicture(std::shared_ptr<PreviewTexture> texture, Platform::Engine::Rect rect,
                   Platform::Engine::Vector2 pivot)
        : _texture(std::move(texture)), _rect(rect), _pivot(pivot) {}

    // The whole texture, pivot in the centre.
    static std::shared_ptr<PreviewPicture> WholeTexture(std::shared_ptr<PreviewTexture> texture) {
        const Platform::Engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->GetWidth()),
                                          static_cast<float>(texture->GetHeight()));
        return std::make_shared<PreviewPicture>(std::move(texture), rect, Platform::Engine::Vector2(0.5f, 0.5f));
    }

    const std::shared_ptr<PreviewTexture>& GetTexture() const { return _texture; }
    Platform::Engine::Rect GetRect() const { return _rect; }
    Platform::Engine::Vector2 GetPivot() const { return _pivot; }

private:
    std::shared_ptr<PreviewTexture> _texture;
    Platform::Engine::Rect _rect;
    Platform::Engine::Vector2 _pivot;
};

}  // namespace Game::World
