#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Base::SceneObjects {

// Walking, searching and resetting transforms. Main thread only.
class TransformUtil {
public:
    // Local position zero, local rotation identity, local scale one.
    static void ResetLocal(Platform::Engine::Transform& transform);

    // The T of the outermost ancestor that has one (the transform itself is not looked
    // at); null when no ancestor has a T.
    template <class T>
    static T* GetOutermostParentOfType(const Platform::Engine::Transform& transform) {
        T* outermost = nullptr;
        for (auto* parent = transform.GetParent(); parent; parent = parent->GetParent()) {
            if (T* found = parent->GetGameObject().GetComponent<T>()) outermost = found;
        }
        return outermost;
    }

    // The first T on the transform or its nearest ancestor with one, active or not.
    template <class T>
    static bool TryGetComponentInParentRecursive(const Platform::Engine::Transform& transform, T*& component) {
        for (const Platform::Engine::Transform* current = &transform; current; current = current->GetParent()) {
            if (T* found = current->GetGameObject().GetComponent<T>()) {
                component = found;
                return true;
            }
        }
        component = nullptr;
        return false;
    }

    // The topmost transforms of the subtree whose own active flag is off (the root
    // included). A stack walk: children are pushed in order, so they are visited last
    // pushed first, and the result lists them in that order.
    static std::vector<Platform::Engine::Transform*> FindInactiveTransforms(Platform::Engine::Transform& root);

    // Appends every descendant named exactly targetName, pre-order, children in order;
    // the parent itself is not examined.
    static void FindTransformsByName(const Platform::Engine::Transform& parent, std::string_view targetName,
                                     std::vector<Platform::Engine::Transform*>& targetTransforms);

    // The names from root's child down to bone, bone last; up to the top of the hierarchy
    // when root is no ancestor of bone; empty when bone is root.
    static std::vector<std::string> GetFullPathTo(const Platform::Engine::Transform& root,
                                                  const Platform::Engine::Transform& bone);

    // Follows the names from root (a name may hold "a/b" steps). A missing step logs the
    // error "Could not find bone <name> in path <a/b/c> in root <root>!" and gives null;
    // an empty path gives root.
    static Platform::Engine::Transform* FindChildByPath(Platform::Engine::Transform& root,
                                                        std::span<const std::string> path);
};

}  // namespace Base::SceneObjects
