/*
 * Keeps a game object's components, the first of which is its Transform, and reaches parents and
 * children through that Transform. Changes that can run component callbacks go to Lifecycle, and
 * such a callback may destroy the very object being changed. Destroy and DestroyComponent
 * therefore only queue the work, while the Immediate forms do it during the call.
 */
#include "Platform/Engine/GameObject.h"

#include "EngineAccess.h"
#include "Lifecycle.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

// Depth first, an object's own components before its children. A false from the visitor ends the
// whole walk, not just this branch. An inactive child hides its subtree when inactive ones are
// excluded.
bool VisitSubtree(const GameObject& gameObject, bool includeInactive, const std::function<bool(Component&)>& visitor) {
    for (const auto& component : gameObject.Components()) {
        if (!visitor(*component)) return false;
    }
    const Transform& transform = gameObject.GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        const GameObject& child = transform.GetChild(index)->GetGameObject();
        if (!includeInactive && !child.IsActiveSelf()) continue;
        if (!VisitSubtree(child, includeInactive, visitor)) return false;
    }
    return true;
}

const GameObject* ParentOf(const GameObject& gameObject) {
    const Transform* parent = gameObject.GetTransform().GetParent();
    return parent ? &parent->GetGameObject() : nullptr;
}

}  // namespace

// The Transform is linked by hand and not through Attach, so it is never registered for frame
// callbacks or refreshed.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Refuses re-entry from the cancellation callbacks below (an object dropped
    // without its callbacks never passed through Lifecycle::DestroyImmediate).
    _destroying = true;
    // The work of every component below ends while the whole subtree is still there.
    Lifecycle::EndLifeOfSubtree(*this);
    // Last added first; the Transform (and with it the children) goes last.
    while (!_components.empty()) _components.pop_back();
}

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* current = this; current; current = ParentOf(*current)) {
        if (!current->_activeSelf) return false;
    }
    return true;
}

// The flag must change before the refresh, which reads it to choose between enabling and
// disabling. The refresh comes last because its callbacks may destroy this object.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    ++_transform->_subtreeVersion;
    if (Transform* parent = _transform->_parent) parent->ChildrenChanged();
    Lifecycle::RefreshSubtree(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Debug::LogError("Layer " + std::to_string(layer) + " of '" + GetName() + "' is outside 0..31; it stays " +
                                 std::to_string(_layer),
                             this);
        return;
    }
    if (_layer == layer) return;
    _layer = layer;
    MeshRenderer::NotifyChanged(*this);
}

// Returns false when the component did not survive its own first callbacks. The id is read up
// front, since the component may be gone by the time it is needed.
bool GameObject::Attach(std::unique_ptr<Component> component, FrameCallbacks::Mask frameCallbacks) {
    Component& attached = *component;
    const int id = attached.GetInstanceID();
    attached._gameObject = this;
    attached._frameCallbacks = frameCallbacks;
    _components.push_back(std::move(component));
    Lifecycle::Register(attached);
    Lifecycle::Refresh(attached);
    // Awake or OnEnable may have destroyed the component and this object: neither is
    // touched again here.
    const EngineState* state = EngineAccess::TryState();
    // With no engine the refresh ran no callbacks, so the component still exists.
    return !state || Lifecycle::IsAlive(*state, id, &attached);
}

void GameObject::Destroy(GameObject& gameObject) {
    // The mark keeps a second request from queuing the object twice.
    if (gameObject._pendingDestroy || gameObject._destroying) return;
    gameObject._pendingDestroy = true;
    EngineAccess::RequireState().deferredObjects.emplace_back(gameObject.GetInstanceID(), &gameObject);
}

void GameObject::DestroyImmediate(GameObject& gameObject) { Lifecycle::DestroyImmediate(gameObject); }

void GameObject::DestroyComponent(Component& component) {
    if (component._pendingDestroy || component._destroying) return;
    // The Transform is never queued or marked as pending.
    if (component._gameObject && &component == component._gameObject->_transform) {
        Lifecycle::DestroyComponentImmediate(component);  // logs the refusal
        return;
    }
    component._pendingDestroy = true;
    EngineAccess::RequireState().deferredComponents.emplace_back(component.GetInstanceID(), &component);
}

void GameObject::DestroyComponentImmediate(Component& component) { Lifecycle::DestroyComponentImmediate(component); }

bool GameObject::VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component&)>& visitor) const {
    // The walk below tests only each child's own flag, so the ancestors are checked once here.
    if (!includeInactive && !IsActiveInHierarchy()) return true;
    return VisitSubtree(*this, includeInactive, visitor);
}

bool GameObject::VisitComponentsInParent(bool includeInactive, const std::function<bool(Component&)>& visitor) const {
    for (const GameObject* current = this; current; current = ParentOf(*current)) {
        // An inactive object is skipped but the climb goes on: with an inactive child under an
        // active parent, only the parent's components are visited.
        if (!includeInactive && !current->IsActiveInHierarchy()) continue;
        // This walks the live list, so the visitor must not add or remove components of the object
        // being visited.
        for (const auto& component : current->_components) {
            if (!visitor(*component)) return false;
        }
    }
    return true;
}

}  // namespace Platform::Engine
