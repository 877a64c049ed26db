#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// A flat picture to place in the world: a region of a texture, or a plain rectangle of
// one colour. Its size in world units is its region's pixels over its pixels per unit,
// and its pivot (0..1 of its size from the lower left) is the point that sits at the
// renderer's position.
class Sprite {
public:
    // `rect` in the texture's pixels, x from the left and y from the bottom. Refused
    // (std::invalid_argument) without a texture, with a rect not inside it or of no size,
    // or a pixels-per-unit of 0 or less.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect,
                                                Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // A rectangle of `size` world units in the colour given (times the renderer's).
    // Refused (std::invalid_argument) for a size not above 0.
    static std::shared_ptr<const Sprite> CreatePlain(Color color, Vector2 size = {1.0f, 1.0f},
                                                     Vector2 pivot = {0.5f, 0.5f});

    // Null for a plain sprite.
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    Rect GetRect() const { return _rect; }
    Vector2 GetPivot() const { return _pivot; }
    Color GetColor() const { return _color; }
    // World units.
    Vector2 GetSize() const { return _size; }
    // The region in texture coordinates (0..1, v from the bottom); all of 0..1 when plain.
    Rect GetTextureRect() const;

private:
    Sprite() = default;

    std::shared_ptr<const Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    Vector2 _size;
    Color _color = Color::White();
};

// Draws a sprite in its object's x-y plane (seen from -z, as a quad is), tinted by its
// colour, unlit, over the world's opaque surfaces. Sprites are drawn in sorting order,
// lower first, so a higher one lies on top; among equal orders the one farther from the
// camera first, then in the order they were enabled. While active and enabled it is
// listed (AllEnabled); headless it only holds the settings.
class SpriteRenderer final : public Component {
public:
    ~SpriteRenderer() override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    Color color = Color::White();
    int sortingOrder = 0;

    // The sprite's corners in world space, counter-clockwise from the lower left; false
    // (corners untouched) without a sprite.
    bool GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // The listed renderers, in the order they were enabled. Needs a running engine.
    static const std::vector<SpriteRenderer*>& AllEnabled();
    // `renderers` in the order they are drawn for a camera at `cameraPosition` looking
    // along `cameraForward` (the rule above); those without a sprite are left out.
    static std::vector<SpriteRenderer*> InDrawingOrder(std::span<SpriteRenderer* const> renderers,
                                                       Vector3 cameraPosition, Vector3 cameraForward);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    std::shared_ptr<const Sprite> _sprite;
};

}  // namespace Platform::Engine
