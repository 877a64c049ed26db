/*
 * Resets, searches and names parts of a transform hierarchy, holding no state between calls.
 * Searches downward use an explicit stack or recursion over the children, while paths are built by
 * climbing parent links. A path taken from a bone below a root can be handed to the lookup by path
 * to walk down again from that root.
 */
#include "base/sceneobjects/TransformUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Log/Debug.h"

namespace Base::SceneObjects {

using Platform::Engine::Transform;

void TransformUtil::ResetLocal(Transform& transform) {
    transform.SetLocalPosition(Platform::Engine::Vector3::Zero());
    transform.SetLocalRotation(Platform::Engine::Quaternion::Identity());
    transform.SetLocalScale(Platform::Engine::Vector3::One());
}

std::vector<Transform*> TransformUtil::FindInactiveTransforms(Transform& root) {
    // Inputs: the subtree of root. State: the stack of transforms still to visit.
    // Output: each inactive transform whose ancestors (up to root) are all active.
    std::vector<Transform*> inactive;
    std::vector<Transform*> pending{&root};
    while (!pending.empty()) {
        Transform* current = pending.back();
        pending.pop_back();
        // Tests the object's own flag, not its state in the hierarchy; the continue keeps an
        // inactive object's children off the stack, so nothing below it is reported.
        if (!current->GetGameObject().IsActiveSelf()) {
            inactive.push_back(current);
            continue;
        }
        for (int index = 0; index < current->ChildCount(); ++index) pending.push_back(current->GetChild(index));
    }
    return inactive;
}

void TransformUtil::FindTransformsByName(const Transform& parent, std::string_view targetName,
                                         std::vector<Transform*>& targetTransforms) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        Transform* child = parent.GetChild(index);
        // A match does not end the descent: its own descendants are searched too.
        if (child->GetName() == targetName) targetTransforms.push_back(child);
        FindTransformsByName(*child, targetName, targetTransforms);
    }
}

std::vector<std::string> TransformUtil::GetFullPathTo(const Transform& root, const Transform& bone) {
    std::vector<std::string> names;
    // Climbs from bone, so with B under A under root it collects B, A, and the reversal gives A,
    // B.
    for (const Transform* current = &bone; current && current != &root; current = current->GetParent()) {
        names.push_back(current->GetName());
    }
    std::reverse(names.begin(), names.end());
    return names;
}

Transform* TransformUtil::FindChildByPath(Transform& root, std::span<const std::string> path) {
    Transform* current = &root;
    for (const std::string& name : path) {
        current = current->Find(name);
        if (!current) {
            // The full path is joined here, on failure, so a successful lookup does no string
            // building.
            std::string joined;
            for (std::size_t index = 0; index < path.size(); ++index) {
                if (index > 0) joined += "/";
                joined += path[index];
            }
            Platform::Log::Debug::LogError(
                fmt::format("Could not find bone {} in path {} in root {}!", name, joined, root.GetName()));
            return nullptr;
        }
    }
    return current;
}

}  // namespace Base::SceneObjects
