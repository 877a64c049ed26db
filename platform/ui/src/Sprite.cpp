/*
 * Builds sprites that share ownership of their texture, covering either all of it with a centred
 * pivot or a given rectangle.
 */
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture) {
    // The size is read before the texture is moved away below; a null texture gives a default
    // rectangle.
    const Engine::Rect rect = texture ? Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->GetWidth()),
                                                     static_cast<float>(texture->GetHeight()))
                                      : Engine::Rect();
    return Create(std::move(texture), rect, {0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, Engine::Rect rect,
                                       Engine::Vector2 pivot, float pixelsPerUnit, Border border) {
    std::shared_ptr<Sprite> sprite(new Sprite());
    if (texture) sprite->_name = texture->GetName();
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    // Zero, negative and NaN values fall back to 100.
    sprite->_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->_border = border;
    return sprite;
}

}  // namespace Platform::Ui
