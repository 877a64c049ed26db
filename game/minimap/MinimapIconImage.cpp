#include "game/minimap/MinimapIconImage.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"

namespace Game::Minimap {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

namespace {

void AddQuad(Platform::Engine::Transform& parent, const char* name, Vector3 position, Vector3 scale, int layer,
             const std::shared_ptr<const Platform::Engine::Material>& material) {
    GameObject& quad = parent.GetGameObject().GetScene()->CreateGameObject(name);
    quad.SetLayer(layer);
    quad.GetTransform().SetParent(&parent, false);
    quad.GetTransform().SetLocalPosition(position);
    // A quad faces along -z; turned about x it faces up, towards the camera above.
    quad.GetTransform().SetLocalRotation(Platform::Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    quad.GetTransform().SetLocalScale(scale);
    quad.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(
        Platform::Engine::Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Quad));
    quad.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(material);
}

}  // namespace

void MinimapIconImage::Build() {
    if (_quads) return;
    _material->name = "MinimapIcon";
    _material->unlit = true;
    GameObject& object = GetGameObject();
    GameObject& quads = object.GetScene()->CreateGameObject("Image");
    quads.SetLayer(object.GetLayer());
    quads.GetTransform().SetParent(&object.GetTransform(), false);
    _quads = &quads.GetTransform();
    // The body, and a smaller nose ahead of it along the heading.
    AddQuad(*_quads, "Body", {}, {1.0f, 1.0f, 1.0f}, object.GetLayer(), _material);
    AddQuad(*_quads, "Nose", {0.0f, 0.0f, 0.75f}, {0.5f, 0.5f, 1.0f}, object.GetLayer(), _material);
    SetSortingOrder(_sortingOrder);
}

void MinimapIconImage::SetSortingOrder(int order) {
    _sortingOrder = order;
    if (_quads) _quads->SetLocalPosition({0.0f, static_cast<float>(order) * OrderHeight, 0.0f});
}

}  // namespace Game::Minimap
