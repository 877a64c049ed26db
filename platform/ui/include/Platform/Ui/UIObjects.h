#pragma once

#include <string>

namespace Platform::Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Platform::Engine

namespace Platform::Ui {

class RectTransform;

// Makes game objects with a UI rectangle, as scene and template code builds UI trees.
class UIObjects {
public:
    // A root of the scene, or a child of `parent` (keeping local values).
    static RectTransform& Create(Engine::Scene& scene, std::string name, Engine::Transform* parent = nullptr);
    static RectTransform& Create(std::string name, RectTransform& parent);
    // Anchors on the parent's corners with no inset: the rectangle fills its parent.
    static void Stretch(RectTransform& rect);
};

}  // namespace Platform::Ui
