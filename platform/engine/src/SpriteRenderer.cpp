/*
 * Describes sprites as a textured or plain rectangle with a pivot, and places them in the world
 * through their renderer's transform. A sprite is checked once, on creation, and handed out as
 * const, so the later calculations can divide by its texture size without checking again. Enabled
 * renderers are listed in the engine's rendering state, and a separate step sorts a given set of
 * them for drawing.
 */
#include "Platform/Engine/SpriteRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "EngineAccess.h"
#include "EngineState.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot,
                                             float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    // Written as a negated comparison so that NaN is refused too.
    if (!(pixelsPerUnit > 0.0f)) throw std::invalid_argument("a sprite's pixels per unit must be above 0");
    const auto width = static_cast<float>(texture->GetWidth());
    const auto height = static_cast<float>(texture->GetHeight());
    // The rect is in pixels and may touch the texture's edges but not pass them.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f) || rect.x < 0.0f || rect.y < 0.0f || rect.xMax() > width ||
        rect.yMax() > height)
        throw std::invalid_argument("sprite rect not inside texture " + texture->GetName());
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    // World size comes from pixels: a rect 64 wide at 100 pixels per unit is 0.64 units wide.
    sprite->_size = {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::CreatePlain(Color color, Vector2 size, Vector2 pivot) {
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) throw std::invalid_argument("a plain sprite's size must be above 0");
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_pivot = pivot;
    sprite->_size = size;
    // Without a texture there are no pixels to count, so the rect simply repeats the size in
    // units.
    sprite->_rect = {0.0f, 0.0f, size.x, size.y};
    sprite->_color = color;
    return sprite;
}

// Converts the pixel rect to fractions of the texture: x 64 and width 32 in a texture 256 wide
// give 0.25 and 0.125. A plain sprite reports the full unit square.
Rect Sprite::GetTextureRect() const {
    if (!_texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const auto width = static_cast<float>(_texture->GetWidth());
    const auto height = static_cast<float>(_texture->GetHeight());
    return {_rect.x / width, _rect.y / height, _rect.width / width, _rect.height / height};
}

// A scene dropped without callbacks destroys its components without OnDisable.
SpriteRenderer::~SpriteRenderer() { Unlist(); }

// Corners run from bottom left to bottom right, top right and top left, in the transform's local
// axes. The pivot is a fraction of the size and lands on the transform's origin: for a width of 2
// and pivot x of 0.5, left is -1 and right is 1. Without a sprite, `corners` is left untouched.
bool SpriteRenderer::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    if (!_sprite) return false;
    const Vector2 size = _sprite->GetSize();
    const Vector2 pivot = _sprite->GetPivot();
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    const Transform& transform = GetTransform();
    corners = {transform.TransformPoint({left, bottom, 0.0f}), transform.TransformPoint({left + size.x, bottom, 0.0f}),
               transform.TransformPoint({left + size.x, bottom + size.y, 0.0f}),
               transform.TransformPoint({left, bottom + size.y, 0.0f})};
    return true;
}

const std::vector<SpriteRenderer*>& SpriteRenderer::AllEnabled() {
    return EngineAccess::RequireState().rendering.spriteRenderers;
}

// Sorts by sortingOrder first, lower values earlier, and then from far to near, so nearer sprites
// are drawn over farther ones. Null entries and renderers without a sprite are left out. Depth is
// measured along cameraForward and not as plain distance, so sprites on a plane facing the camera
// tie.
std::vector<SpriteRenderer*> SpriteRenderer::InDrawingOrder(std::span<SpriteRenderer* const> renderers,
                                                            Vector3 cameraPosition, Vector3 cameraForward) {
    struct Entry {
        SpriteRenderer* renderer;
        float depth;
    };
    std::vector<Entry> entries;
    entries.reserve(renderers.size());
    for (SpriteRenderer* renderer : renderers) {
        if (!renderer || !renderer->_sprite) continue;
        entries.push_back(
            {renderer, Vector3::Dot(renderer->GetTransform().GetPosition() - cameraPosition, cameraForward)});
    }
    // Stable: equal orders at equal depths keep the order they came in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    std::vector<SpriteRenderer*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) ordered.push_back(entry.renderer);
    return ordered;
}

void SpriteRenderer::OnEnable() {
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    auto& list = state->rendering.spriteRenderers;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void SpriteRenderer::OnDisable() { Unlist(); }

void SpriteRenderer::Unlist() {
    if (EngineState* state = EngineAccess::TryState()) std::erase(state->rendering.spriteRenderers, this);
}

}  // namespace Platform::Engine
