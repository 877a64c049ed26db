/*
 * Drives components from Awake to OnDestroy and runs the per-frame callbacks. Refresh compares
 * what a component's state should be with what it was last told, and sends the callbacks that
 * close the gap; activation and destruction both work by changing flags and then refreshing. Any
 * callback may destroy any object, so loops work on copied lists of ids and pointers and ask
 * IsAlive before touching an entry. Frame lists keep null gaps until Compact runs outside an
 * iteration, and deferred destroys wait for FlushDeferredDestroys.
 */
#include "Lifecycle.h"

#include <algorithm>

#include "EngineAccess.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

using ObjectList = std::vector<std::pair<int, GameObject*>>;
using ComponentList = std::vector<std::pair<int, Component*>>;

// Callbacks may create children under an object being destroyed; each pass handles
// those, and the bound stops a callback that keeps creating them from looping forever.
constexpr int MaxDestroyPasses = 16;

// A copy, because callbacks may add or remove components while the caller loops over it.
ComponentList SnapshotComponents(const GameObject& gameObject) {
    ComponentList list;
    list.reserve(gameObject.Components().size());
    for (const auto& component : gameObject.Components())
        list.emplace_back(component->GetInstanceID(), component.get());
    return list;
}

}  // namespace

// The pointer is only compared, never followed, so it may point to an object already deleted.
// Looking up the id as well keeps a new object with another id at the same address from passing
// for the old one.
bool Lifecycle::IsAlive(const EngineState& state, int id, const Object* object) {
    auto found = state.live.find(id);
    return found != state.live.end() && found->second == object;
}

// Exceptions from the callback are logged here, so one failing component does not stop the loop
// that called it. The id is taken first because the callback may delete the component before it
// throws; the log then gets null in its place.
void Lifecycle::Invoke(Component& component, Callback callback) {
    const int id = component.GetInstanceID();
    try {
        (component.*callback)();
    } catch (...) {
        std::exception_ptr exception = std::current_exception();
        EngineState* state = EngineAccess::TryState();
        const bool alive = state && IsAlive(*state, id, &component);
        Log::Debug::LogException(exception, alive ? &component : nullptr);
    }
}

bool Lifecycle::IsTransform(const Component& component) {
    return component._gameObject && &component == component._gameObject->_transform;
}

// The caller must have checked that the component has a game object. One that is being destroyed,
// lies outside a scene or sits below an inactive parent gives false, which is how Refresh comes to
// send OnDisable.
bool Lifecycle::ShouldBeAwake(const Component& component) {
    const GameObject& gameObject = *component._gameObject;
    return !component._destroying && !gameObject._destroying && gameObject._scene &&
           gameObject._scene->_callbacksEnabled && gameObject.IsActiveInHierarchy();
}

// Adds the component to the list of each callback in its mask and records its position there, so
// that Unregister needs no search. It must run once per component: a second call would list it
// twice and lose the first position.
void Lifecycle::Register(Component& component) {
    if (IsTransform(component) || component._frameCallbacks == FrameCallbacks::None) return;
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    const FrameCallbacks::Mask bits[] = {FrameCallbacks::FixedUpdate, FrameCallbacks::Update,
                                         FrameCallbacks::LateUpdate};
    for (std::size_t list = 0; list < state->frameCallbacks.size(); ++list) {
        if ((component._frameCallbacks & bits[list]) == 0) continue;
        auto& components = state->frameCallbacks[list].components;
        component._callbackSlots[list] = static_cast<int>(components.size());
        components.push_back(&component);
    }
}

// Leaves nulls instead of erasing, because a shift would make a running loop skip an entry and
// would spoil the positions other components hold. Positions are reset even without an engine, so
// a repeated call does nothing.
void Lifecycle::Unregister(Component& component) {
    EngineState* state = EngineAccess::TryState();
    for (std::size_t list = 0; list < component._callbackSlots.size(); ++list) {
        int& slot = component._callbackSlots[list];
        if (slot < 0) continue;
        const auto index = static_cast<std::size_t>(slot);
        slot = -1;
        if (!state) continue;
        EngineState::CallbackList& entries = state->frameCallbacks[list];
        if (index < entries.components.size() && entries.components[index] == &component) {
            entries.components[index] = nullptr;
            entries.hasGaps = true;
        }
    }
}

// Ends a parent's work before its children's and deletes nothing itself.
void Lifecycle::EndLifeOfSubtree(GameObject& root) {
    // Indexed: a cancellation callback may add components or children on the way.
    for (std::size_t index = 0; index < root._components.size(); ++index) root._components[index]->EndLife();
    const SiblingList& children = root._transform->_children;
    for (std::size_t index = 0; index < children.Count(); ++index) EndLifeOfSubtree(children.At(index));
}

// Closes the gaps and keeps the order: [A, null, C] becomes [A, C], and C's recorded position goes
// from 2 to 1. During an iteration it returns with hasGaps still set, so a later call does the
// work.
void Lifecycle::Compact(EngineState& state) {
    if (state.iterating > 0) return;
    for (std::size_t list = 0; list < state.frameCallbacks.size(); ++list) {
        EngineState::CallbackList& entries = state.frameCallbacks[list];
        if (!entries.hasGaps) continue;
        std::size_t kept = 0;
        for (Component* component : entries.components) {
            if (!component) continue;
            component->_callbackSlots[list] = static_cast<int>(kept);
            entries.components[kept++] = component;
        }
        entries.components.resize(kept);
        entries.hasGaps = false;
    }
}

// Sends at most Awake and then one of OnEnable or OnDisable. Each flag is set before its callback,
// so a refresh made from inside that callback does not send it again.
void Lifecycle::Refresh(Component& component) {
    if (!component._gameObject || IsTransform(component)) return;
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    const int id = component.GetInstanceID();
    if (!component._awoken && ShouldBeAwake(component)) {
        component._awoken = true;
        Invoke(component, &Component::Awake);
        if (!IsAlive(*state, id, &component)) return;
    }
    // Worked out after Awake, which may have changed the enabled flag or the hierarchy.
    const bool enabled = component._awoken && component._enabled && ShouldBeAwake(component);
    if (enabled && !component._enabledState) {
        component._enabledState = true;
        // A component disabled and enabled again before its Start keeps its first queue entry,
        // with the earlier frame number.
        if (!component._started && !component._startQueued) {
            component._startQueued = true;
            state->pendingStarts.push_back({id, &component, state->frameCount});
        }
        Invoke(component, &Component::OnEnable);
    } else if (!enabled && component._enabledState) {
        component._enabledState = false;
        Invoke(component, &Component::OnDisable);
    }
}

// Parents come before their children in the list.
void Lifecycle::CollectSubtree(GameObject& root, ObjectList& out) {
    out.emplace_back(root.GetInstanceID(), &root);
    for (const auto& child : root._transform->_children) CollectSubtree(*child, out);
}

// The subtree is listed before any callback runs. If the first object's Awake destroys the third,
// the third is skipped; objects created meanwhile are not in the list, but Attach refreshes their
// components itself.
void Lifecycle::RefreshSubtree(GameObject& root) {
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    ObjectList objects;
    CollectSubtree(root, objects);
    for (const auto& [objectId, gameObject] : objects) {
        if (!IsAlive(*state, objectId, gameObject)) continue;
        for (const auto& [componentId, component] : SnapshotComponents(*gameObject)) {
            if (IsAlive(*state, componentId, component)) Refresh(*component);
        }
    }
}

// Only the roots are copied up front; each subtree is listed when its turn comes, so it includes
// children added by the callbacks of earlier roots.
void Lifecycle::RefreshScene(Scene& scene) {
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    ObjectList roots;
    for (const auto& root : scene._roots) roots.emplace_back(root->GetInstanceID(), root.get());
    for (const auto& [id, root] : roots) {
        if (IsAlive(*state, id, root)) RefreshSubtree(*root);
    }
}

// An object without a parent must have a scene, as its list is read from there.
SiblingList& Lifecycle::Siblings(const GameObject& gameObject) {
    Transform* parent = gameObject._transform->_parent;
    return parent ? parent->_children : gameObject._scene->_roots;
}

// The parent link is still readable after the removal because the returned pointer keeps the
// object alive.
std::unique_ptr<GameObject> Lifecycle::Detach(GameObject& gameObject) {
    std::unique_ptr<GameObject> owned = Siblings(gameObject).Remove(gameObject);
    if (Transform* parent = gameObject._transform->_parent) parent->ChildrenChanged();
    return owned;
}

// Changes only the scene pointers; no callback runs until the objects are refreshed.
void Lifecycle::SetScene(GameObject& root, Scene* scene) {
    root._scene = scene;
    for (const auto& child : root._transform->_children) SetScene(*child, scene);
}

// inputs: an object; callbacks of its subtree may create, destroy or move objects;
// state:  the objects already marked as destroying, in hierarchy order;
// output: OnDisable of each enabled component, then OnDestroy of each awoken one,
//         batch by batch until no unmarked object is left below the root, then the
//         subtree is deleted.
void Lifecycle::DestroyImmediate(GameObject& gameObject) {
    // Stops a callback in this subtree from starting the same destruction again.
    if (gameObject._destroying) return;
    EngineState& state = EngineAccess::RequireState();
    const int rootId = gameObject.GetInstanceID();
    for (int pass = 0; pass < MaxDestroyPasses; ++pass) {
        if (!IsAlive(state, rootId, &gameObject)) return;
        ObjectList subtree;
        CollectSubtree(gameObject, subtree);
        ObjectList batch;
        for (const auto& entry : subtree) {
            // Marked by an earlier pass or by a destruction already under way, so its callbacks
            // are not repeated here.
            if (entry.second->_destroying) continue;
            entry.second->_destroying = true;
            batch.push_back(entry);
        }
        // No new objects appeared since the last pass. If callbacks keep creating them, the loop
        // ends at its bound and the subtree is deleted all the same.
        if (batch.empty()) break;
        for (const auto& [objectId, object] : batch) {
            if (!IsAlive(state, objectId, object)) continue;
            for (const auto& [componentId, component] : SnapshotComponents(*object)) {
                // The object is marked by now, so this refresh can only disable. The whole batch
                // is disabled before its first OnDestroy.
                if (IsAlive(state, componentId, component)) Refresh(*component);
            }
        }
        for (const auto& [objectId, object] : batch) {
            if (!IsAlive(state, objectId, object)) continue;
            for (const auto& [componentId, component] : SnapshotComponents(*object)) {
                if (!IsAlive(state, componentId, component)) continue;
                component->EndLife();
                // Ending the component's work can run callbacks that destroy it.
                if (!IsAlive(state, componentId, component)) continue;
                // OnDestroy pairs with Awake, so a component that never awoke gets none. If a
                // component's own OnDestroy destroys its game object, the flag keeps that call
                // from being made twice.
                if (!component->_awoken || component->_destroyCalled || IsTransform(*component)) continue;
                component->_destroyCalled = true;
                Invoke(*component, &Component::OnDestroy);
            }
        }
    }
    if (!IsAlive(state, rootId, &gameObject)) return;
    // Taken out of its sibling list before deletion, so callbacks run by the destructor do not
    // find it there.
    std::unique_ptr<GameObject> owned = Detach(gameObject);
    owned.reset();
}

void Lifecycle::DestroyComponentImmediate(Component& component) {
    if (!component._gameObject) return;
    if (IsTransform(component)) {
        Log::Debug::LogError("The Transform of '" + component.GetName() +
                                 "' cannot be destroyed on its own; destroy the game object instead",
                             &component);
        return;
    }
    if (component._destroying) return;
    EngineState& state = EngineAccess::RequireState();
    const int id = component.GetInstanceID();
    component._destroying = true;
    // With the mark set this sends OnDisable if the component was enabled, and can no longer
    // awaken it.
    Refresh(component);
    if (!IsAlive(state, id, &component)) return;
    component.EndLife();
    if (!IsAlive(state, id, &component)) return;
    if (component._awoken && !component._destroyCalled) {
        component._destroyCalled = true;
        Invoke(component, &Component::OnDestroy);
        if (!IsAlive(state, id, &component)) return;
    }
    auto& components = component._gameObject->_components;
    auto found = std::find_if(components.begin(), components.end(),
                              [&component](const auto& owned) { return owned.get() == &component; });
    if (found == components.end()) return;
    // Ownership leaves the list before the component is deleted, so its destructor runs with the
    // list already in order.
    std::unique_ptr<Component> owned = std::move(*found);
    components.erase(found);
    owned.reset();
}

// inputs: components enabled so far, each with the frame it was enabled in;
// state:  pendingStarts (also grown by the Start calls themselves);
// output: Start of each one enabled in an earlier frame that is still enabled; the
//         rest wait (this frame's) or are dropped (disabled since, queued again on
//         their next OnEnable).
void Lifecycle::RunStarts(EngineState& state) {
    std::vector<EngineState::PendingStart> due;
    std::vector<EngineState::PendingStart> later;
    // A component enabled while frameCount is 5 stays in the queue for that frame and is due once
    // the count is 6.
    for (const auto& pending : state.pendingStarts) {
        (pending.frame < state.frameCount ? due : later).push_back(pending);
    }
    // Stored before any Start runs, so components enabled by those calls join the queue without
    // disturbing the due list.
    state.pendingStarts = std::move(later);
    for (const auto& pending : due) {
        if (!IsAlive(state, pending.id, pending.component)) continue;
        Component& component = *pending.component;
        component._startQueued = false;
        if (component._started || !component._enabledState) continue;
        component._started = true;
        Invoke(component, &Component::Start);
    }
}

void Lifecycle::RunCallbacks(EngineState& state, std::size_t list) {
    // The order must match the mask bits in Register: list 0 is FixedUpdate, 1 is Update and 2 is
    // LateUpdate.
    static constexpr Callback callbacks[] = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const Callback callback = callbacks[list];
    std::vector<Component*>& components = state.frameCallbacks[list].components;
    // A count and not a flag, so a nested run does not let Compact shift the list under the outer
    // one.
    ++state.iterating;
    // Indexed: callbacks may add components (appended, not started yet) or destroy
    // some (their slots become null).
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component* component = components[index];
        if (!component || !component->_started || !component->_enabledState) continue;
        Invoke(*component, callback);
    }
    --state.iterating;
    Compact(state);
}

void Lifecycle::FlushDeferredDestroys(EngineState& state) {
    // OnDestroy may ask for more destroys; they are done in this frame too, within the
    // bound, and what is left after it waits for the next frame end.
    for (int pass = 0; pass < MaxDestroyPasses; ++pass) {
        if (state.deferredComponents.empty() && state.deferredObjects.empty()) break;
        // Moved out first, so requests made during these destroys gather in an empty list for the
        // next pass.
        const auto components = std::move(state.deferredComponents);
        state.deferredComponents.clear();
        for (const auto& [id, component] : components) {
            if (IsAlive(state, id, component)) DestroyComponentImmediate(*component);
        }
        // Taken after the components are done, so objects queued by their OnDestroy go in this
        // same pass.
        const auto objects = std::move(state.deferredObjects);
        state.deferredObjects.clear();
        for (const auto& [id, object] : objects) {
            // An entry may have died since it was queued, for example along with its parent
            // earlier in this loop.
            if (IsAlive(state, id, object)) DestroyImmediate(*object);
        }
    }
    Compact(state);
}

}  // namespace Platform::Engine
