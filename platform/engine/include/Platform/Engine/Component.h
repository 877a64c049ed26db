#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/ICoroutineOwner.h"
#include "Platform/Engine/FrameCallbacks.h"
#include "Platform/Engine/Object.h"

namespace Platform::Engine {

// A behaviour attached to one game object. The engine calls the protected callbacks:
//   Awake       once, when the object is first active in the hierarchy (at AddComponent
//               when it already is), also for a disabled component;
//   OnEnable    each time "enabled and active in the hierarchy" becomes true (after Awake);
//   Start       once, at the Update point of a frame after the first OnEnable, before
//               the first Update;
//   FixedUpdate, Update, LateUpdate  every frame while active and enabled, once started;
//   OnDisable   each time that condition becomes false (also before destruction);
//   OnDestroy   at destruction, if Awake ran.
// Only the frame callbacks a class overrides are called (see FrameCallbacks).
// An exception from a callback is logged with the component as context and does not
// stop the frame. The game object is set only after the constructor: use Awake.
// The component's own coroutines (its member coroutines, and free or static ones whose
// first parameter is the component) are bound to it: their frame waits end cancelled
// when it is destroyed, whatever token they were given (see ICoroutineOwner).
class Component : public Object, public Async::ICoroutineOwner {
public:
    ~Component() override;

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _enabledState; }

    // Cancelled when the component is destroyed: after its OnDisable, before its
    // OnDestroy (also when it never woke, and when its scene is dropped without
    // callbacks). The frame waits of the component's own coroutines check it without
    // being given it, so they end cancelled with the component instead of resuming
    // into a freed object. Pass it to the rest of the asynchronous work started for the
    // component (a helper coroutine it awaits, a request, a coroutine holding only an
    // ObjectHandle), which is not bound to it. Asked for after the destruction began,
    // it is already cancelled.
    Async::CancellationToken GetDestroyCancellationToken() const;
    // The destroy token: what binds the component's own coroutines to it.
    Async::CancellationToken GetLifetimeToken() const final { return GetDestroyCancellationToken(); }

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
    friend class FrameCallbacks;

    // Cancels the destroy token once; its callbacks may run any code.
    void EndLife();

    GameObject* _gameObject = nullptr;
    // Made at the first request: most components never ask for it.
    mutable std::unique_ptr<Async::CancellationTokenSource> _destroySource;
    bool _enabled = true;
    bool _awoken = false;        // Awake ran
    bool _enabledState = false;  // OnEnable ran and OnDisable did not since
    bool _started = false;
    bool _startQueued = false;
    bool _destroying = false;
    bool _destroyCalled = false;
    bool _pendingDestroy = false;
    bool _lifeEnded = false;
    FrameCallbacks::Mask _frameCallbacks = FrameCallbacks::None;
    // The slot in each of the engine's per-frame lists (FixedUpdate, Update,
    // LateUpdate), -1 when not listed there.
    std::array<int, 3> _callbackSlots{-1, -1, -1};
};

}  // namespace Platform::Engine

// The searches above need the complete game object.
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/GameObject.h"
