/*
 * Creates objects that carry a RectTransform and sets their common placements. The overloads build
 * on one another, down to the one that makes the object in a scene.
 */
#include "Platform/Ui/UIObjects.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

RectTransform& UIObjects::Create(Engine::Scene& scene, std::string name, Engine::Transform* parent) {
    Engine::GameObject& object = scene.CreateGameObject(std::move(name), parent);
    // A child takes its parent's layer; without a parent the object keeps the layer it was created
    // with.
    if (parent) object.SetLayer(parent->GetGameObject().GetLayer());
    return *object.AddComponent<RectTransform>();
}

RectTransform& UIObjects::Create(std::string name, RectTransform& parent) {
    return Create(*parent.GetGameObject().GetScene(), std::move(name), &parent.GetTransform());
}

void UIObjects::Stretch(RectTransform& rect) {
    // Anchors on opposite corners with a zero size delta make the rectangle follow its parent's
    // size.
    rect.SetAnchorMin(Engine::Vector2::Zero());
    rect.SetAnchorMax(Engine::Vector2::One());
    rect.SetSizeDelta(Engine::Vector2::Zero());
    rect.SetAnchoredPosition(Engine::Vector2::Zero());
}

RectTransform& UIObjects::PlaceFromTopLeft(RectTransform& rect, Engine::Vector2 at, Engine::Vector2 size) {
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(size);
    // The offset is given downwards while y grows upwards, so (10, 20) becomes an anchored
    // position of (10, -20).
    rect.SetAnchoredPosition({at.x, -at.y});
    return rect;
}

RectTransform& UIObjects::CreateFromTopLeft(std::string name, RectTransform& parent, Engine::Vector2 at,
                                            Engine::Vector2 size) {
    return PlaceFromTopLeft(Create(std::move(name), parent), at, size);
}

}  // namespace Platform::Ui
