#pragma once

#include <array>
#include <string>

#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/RectTransform.h"

namespace Game::UI::Testing {

// A rectangle's place on the canvas, named for the failure messages of layout tests.
struct Box {
    std::string name;
    float x0, y0, x1, y1;
};

inline Box BoxOf(const std::string& name, const Platform::Ui::RectTransform& rect) {
    std::array<Platform::Engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    return {name, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Touching edges do not overlap: neighbours may share a border.
inline bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

inline bool Inside(const Box& inner, const Box& outer) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

}  // namespace Game::UI::Testing
