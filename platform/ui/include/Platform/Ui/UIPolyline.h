#pragma once

#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// A line through points in its rectangle's local space, drawn as one image segment per
// pair of neighbouring points: each segment is a child rectangle centred between its two
// points, as long as their distance and Thickness wide, turned about z to join them.
// Points change only through SetPoints; SetVerticesDirty lays the segments out again.
class UIPolyline : public UIBehaviour {
public:
    const std::vector<Engine::Vector2>& GetPoints() const { return _points; }
    void SetPoints(std::vector<Engine::Vector2> points);
    float GetThickness() const { return _thickness; }
    void SetThickness(float thickness);
    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color);
    // Lays the segments out from the points, adding or removing segment objects as needed.
    void SetVerticesDirty();
    // The segment images in point order (one fewer than the points).
    const std::vector<Image*>& Segments() const { return _segments; }

private:
    std::vector<Engine::Vector2> _points;
    float _thickness = 2.0f;
    Engine::Color _color = Engine::Color::White();
    std::vector<Image*> _segments;
};

}  // namespace Platform::Ui
