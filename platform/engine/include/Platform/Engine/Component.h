#pragma once

#include <vector>

#include "Platform/Engine/Object.h"

namespace Platform::Engine {

class GameObject;
class Transform;
class Lifecycle;

// A behaviour attached to one game object. The engine calls the protected callbacks:
//   Awake       once, when the object is first active in the hierarchy (at AddComponent
//               when it already is), also for a disabled component;
//   OnEnable    each time "enabled and active in the hierarchy" becomes true (after Awake);
//   Start       once, at the Update point of a frame after the first OnEnable, before
//               the first Update;
//   FixedUpdate, Update, LateUpdate  every frame while active and enabled, once started;
//   OnDisable   each time that condition becomes false (also before destruction);
//   OnDestroy   at destruction, if Awake ran.
// An exception from a callback is logged with the component as context and does not
// stop the frame. The game object is set only after the constructor: use Awake.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _enabledState; }

    // A component carries the name of its game object.
    std::string GetName() const override;
    void SetName(std::string name) override;

    // Shortcuts to the same searches on the game object (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;        // Awake ran
    bool _enabledState = false;  // OnEnable ran and OnDisable did not since
    bool _started = false;
    bool _startQueued = false;
    bool _destroying = false;
    bool _destroyCalled = false;
    bool _pendingDestroy = false;
    int _registryIndex = -1;  // slot in the engine's per-frame list, -1 when not listed
};

}  // namespace Platform::Engine

// The searches above need the complete game object.
#include "Platform/Engine/GameObject.h"
