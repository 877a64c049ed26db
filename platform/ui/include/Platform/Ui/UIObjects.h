#pragma once

#include <string>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// Makes game objects with a UI rectangle, as scene and template code builds UI trees.
class UIObjects {
public:
    // A root of the scene, or a child of `parent` (keeping local values).
    static RectTransform& Create(Engine::Scene& scene, std::string name, Engine::Transform* parent = nullptr);
    static RectTransform& Create(std::string name, RectTransform& parent);
    // Anchors on the parent's corners with no inset: the rectangle fills its parent.
    static void Stretch(RectTransform& rect);
    // Anchors and pivot on the parent's top-left corner, so that `at` is how far right of
    // and below that corner the rectangle's own top-left corner stands, in canvas units
    // (the way a page is laid out, y growing downwards).
    static RectTransform& PlaceFromTopLeft(RectTransform& rect, Engine::Vector2 at, Engine::Vector2 size);
    // A new child of `parent`, placed so.
    static RectTransform& CreateFromTopLeft(std::string name, RectTransform& parent, Engine::Vector2 at,
                                            Engine::Vector2 size);
};

}  // namespace Platform::Ui
