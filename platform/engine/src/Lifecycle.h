#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// The callback rules of components and the ownership moves of the hierarchy, in one
// place. Every step that runs user code re-checks afterwards that what it holds is
// still alive: a callback may destroy anything, itself included.
class Lifecycle {
public:
    using Callback = void (Component::*)();

    static bool IsAlive(const EngineState& state, int id, const Object* object);
    static void Invoke(Component& component, Callback callback);

    // The per-frame lists, each entered only when the component's class has that callback.
    static constexpr std::size_t FixedUpdateList = 0;
    static constexpr std::size_t UpdateList = 1;
    static constexpr std::size_t LateUpdateList = 2;

    static void Register(Component& component);
    static void Unregister(Component& component);

    // Cancels the destroy tokens of every component of the subtree.
    static void EndLifeOfSubtree(GameObject& root);

    // Brings one component's callbacks in line with its state (Awake, OnEnable,
    // OnDisable as due).
    static void Refresh(Component& component);
    // The same for every component of the subtree, in hierarchy order.
    static void RefreshSubtree(GameObject& root);
    static void RefreshScene(Scene& scene);

    static SiblingList& Siblings(const GameObject& gameObject);
    static std::unique_ptr<GameObject> Detach(GameObject& gameObject);
    static void SetScene(GameObject& root, Scene* scene);

    static void DestroyImmediate(GameObject& gameObject);
    static void DestroyComponentImmediate(Component& component);

    // The per-frame parts of the loop.
    static void RunStarts(EngineState& state);
    // One of the lists above, in order; a component added meanwhile waits for its Start.
    static void RunCallbacks(EngineState& state, std::size_t list);
    static void FlushDeferredDestroys(EngineState& state);

private:
    static bool IsTransform(const Component& component);
    static bool ShouldBeAwake(const Component& component);
    static void CollectSubtree(GameObject& root, std::vector<std::pair<int, GameObject*>>& out);
    static void Compact(EngineState& state);
};

}  // namespace Platform::Engine
