#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Texture2D.h"

namespace Platform::Ui {

// The border of a nine-sliced sprite, in pixels from each edge.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

// A part of a texture drawn as one picture: its rectangle in texture pixels, a pivot
// (fractions of that rectangle), how many pixels make one world unit, and the border of
// a nine-sliced picture (left, bottom, right, top, in pixels).
class Sprite {
public:
    using Border = SpriteBorder;

    // The whole texture, pivot in the centre, 100 pixels per unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture, Engine::Rect rect,
                                          Engine::Vector2 pivot, float pixelsPerUnit = 100.0f, Border border = {});

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<const Texture2D>& GetTexture() const { return _texture; }
    Engine::Rect GetRect() const { return _rect; }
    Engine::Vector2 GetPivot() const { return _pivot; }
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }
    Border GetBorder() const { return _border; }

private:
    Sprite() = default;

    std::string _name;
    std::shared_ptr<const Texture2D> _texture;
    Engine::Rect _rect;
    Engine::Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    Border _border;
};

}  // namespace Platform::Ui
