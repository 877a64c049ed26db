#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

// A named node of a scene: a Transform first, then the components added to it, in
// order. Objects are created by Scene::CreateGameObject and owned by their scene (a
// root) or by their parent's Transform.
class GameObject final : public Object {
public:
    ~GameObject() override;

    bool IsActiveSelf() const { return _activeSelf; }
    // Active itself and every parent active.
    bool IsActiveInHierarchy() const;
    // Runs the enable or disable callbacks of the subtree whose state changes, in
    // hierarchy order (the object, then its children depth first).
    void SetActive(bool active);

    int GetLayer() const { return _layer; }
    // 0..31; anything else is logged and ignored.
    void SetLayer(int layer);

    // A name for a role that code looks objects up by ("MainCamera"); "Untagged" by default.
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    // Destroy was called and the end of the frame has not come yet.
    bool IsPendingDestroy() const { return _pendingDestroy; }

    // Awake and OnEnable run before this returns when the object is already active in
    // a loaded scene; Start follows at the next frame's Update point. Null when those
    // callbacks destroyed the new component or its object at once (DestroyImmediate);
    // a deferred Destroy leaves it valid until the end of the frame.
    template <class T, class... A>
    T* AddComponent(A&&... args);

    // T may be an interface: the first component that is a T, in component order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then the subtree depth first, children in order. Without
    // includeInactive an inactive object and its subtree are skipped (an inactive self
    // finds nothing); disabled components are found either way.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // At the end of the frame (children too): OnDisable of every enabled component,
    // then OnDestroy of every awoken one, then the objects are gone.
    static void Destroy(GameObject& gameObject);
    static void DestroyImmediate(GameObject& gameObject);
    // The same for one component; a Transform cannot be destroyed alone (logged).
    static void DestroyComponent(Component& component);
    static void DestroyComponentImmediate(Component& component);

    // The search orders of the templates above, for visitors that return false to stop.
    // The hierarchy must not change during a visit.
    bool VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component&)>& visitor) const;
    bool VisitComponentsInParent(bool includeInactive, const std::function<bool(Component&)>& visitor) const;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SiblingList;
    friend class Transform;

    explicit GameObject(std::string name);
    // False when the component's first callbacks destroyed it (and maybe this object).
    bool Attach(std::unique_ptr<Component> component, FrameCallbacks::Mask frameCallbacks);

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    int _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _destroying = false;
    bool _pendingDestroy = false;
    // Where it stands in its parent's (or its scene's) list, kept by that list.
    std::size_t _siblingSlot = 0;
};

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "a game object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* result = component.get();
    return Attach(std::move(component), FrameCallbacks::Of<T>()) ? result : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInChildren(includeInactive, [&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponentsInChildren(includeInactive, [&found](Component& component) {
        if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInParent(includeInactive, [&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found == nullptr;
    });
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return GetGameObject().template GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return GetGameObject().template GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return GetGameObject().template GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return GetGameObject().template GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return GetGameObject().template GetComponentInParent<T>(includeInactive);
}

}  // namespace Platform::Engine
