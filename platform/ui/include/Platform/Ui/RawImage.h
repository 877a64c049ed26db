#pragma once

#include <memory>

#include "Platform/Engine/Rect.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Texture2D.h"

namespace Platform::Ui {

// A texture drawn in the rectangle without a sprite: a part of it given by uvRect
// (fractions of the texture).
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture2D>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture2D> texture);
    Engine::Rect GetUvRect() const { return _uvRect; }
    void SetUvRect(Engine::Rect rect);
    // The rectangle takes the texture's size times the uvRect.
    void SetNativeSize() override;

private:
    std::shared_ptr<const Texture2D> _texture;
    Engine::Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Platform::Ui
