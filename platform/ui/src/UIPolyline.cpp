/*
 * Draws a line through a list of points with one thin, rotated Image per pair of neighbours.
 * Points and thickness are only stored by their setters and show after the next SetVerticesDirty,
 * whereas a colour reaches existing segments at once.
 */
#include "Platform/Ui/UIPolyline.h"

#include <cmath>
#include <numbers>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"

namespace Platform::Ui {

void UIPolyline::SetPoints(std::vector<Engine::Vector2> points) { _points = std::move(points); }

void UIPolyline::SetThickness(float thickness) { _thickness = thickness; }

void UIPolyline::SetColor(Engine::Color color) {
    _color = color;
    for (Image* segment : _segments) segment->SetColor(color);
}

void UIPolyline::SetVerticesDirty() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // Four points need three segments; fewer than two points need none. Existing segments are
    // reused, and only the surplus is destroyed or the shortfall created.
    const std::size_t wanted = _points.size() < 2 ? 0 : _points.size() - 1;
    while (_segments.size() > wanted) {
        Engine::GameObject::Destroy(_segments.back()->GetGameObject());
        _segments.pop_back();
    }
    while (_segments.size() < wanted) {
        RectTransform& segment = UIObjects::Create("Segment", *rect);
        segment.SetAnchorMin({0.5f, 0.5f});
        segment.SetAnchorMax({0.5f, 0.5f});
        segment.SetPivot({0.5f, 0.5f});
        auto* image = segment.GetGameObject().AddComponent<Image>();
        image->SetColor(_color);
        // Keeps the line from catching pointer hits meant for what lies beneath it.
        image->SetRaycastTarget(false);
        _segments.push_back(image);
    }
    // The points are relative to the rectangle's pivot; the segments are anchored at its
    // centre, so each is moved by the pivot's offset from the centre.
    const Engine::Rect area = rect->GetRect();
    // For a 200 by 100 rectangle with its pivot at the lower left corner, the centre is (100, 50).
    const Engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    for (std::size_t i = 0; i < wanted; ++i) {
        const Engine::Vector2 a = _points[i];
        const Engine::Vector2 b = _points[i + 1];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        RectTransform& segment = *_segments[i]->GetRectTransform();
        // From (0, 0) to (30, 40) the segment is 50 long, has its middle at (15, 20) and is turned
        // by about 53 degrees.
        segment.SetSizeDelta({std::sqrt(dx * dx + dy * dy), _thickness});
        segment.SetAnchoredPosition({(a.x + b.x) * 0.5f - centre.x, (a.y + b.y) * 0.5f - centre.y});
        const float degrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
        segment.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    }
}

}  // namespace Platform::Ui
