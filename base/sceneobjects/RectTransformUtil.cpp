/*
 * Converts world points to a canvas's local space and forces immediate layout rebuilds, either for
 * a given list of rectangles or for the tree below a root. The tree walk goes through
 * RebuildChildren, which calls itself for each active child before rebuilding that child.
 */
#include "base/sceneobjects/RectTransformUtil.h"

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Base::SceneObjects {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::LayoutRebuilder;
using Platform::Ui::RectTransform;
using Platform::Ui::RectTransformUtility;

namespace {

// A rebuild runs size-changed call-backs, which may move or destroy objects: the children
// are taken first and each is checked again before its turn.
void RebuildChildren(const Transform& parent) {
    std::vector<Platform::Engine::ObjectHandle<Transform>> children;
    children.reserve(static_cast<std::size_t>(parent.ChildCount()));
    for (int index = 0; index < parent.ChildCount(); ++index) children.emplace_back(parent.GetChild(index));
    for (const auto& handle : children) {
        Transform* child = handle.Get();
        // The flag is read at the child's turn, so a child that an earlier sibling's rebuild
        // destroyed or deactivated is skipped.
        if (!child || !child->GetGameObject().IsActiveSelf()) continue;
        RebuildChildren(*child);
        // Rebuilding the subtree may have destroyed this child, so the handle is asked again
        // before the pointer is used.
        if (!handle.Get()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace

bool RectTransformUtil::WorldToPointInCanvas(Vector3 worldPoint, const Platform::Ui::Canvas& canvas,
                                             const RectTransform& canvasRectTransform, Vector2& result) {
    const Platform::Ui::ICanvasCamera* camera = canvas.GetWorldCamera();
    const Vector2 screenPoint = RectTransformUtility::WorldToScreenPoint(camera, worldPoint);
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRectTransform, screenPoint, camera);
    // The result is written on failure too, so the caller's earlier value never survives the call.
    result = local.value_or(Vector2::Zero());
    return local.has_value();
}

void RectTransformUtil::RebuildLayouts(std::span<RectTransform* const> layouts) {
    for (RectTransform* layout : layouts) {
        if (layout) LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    }
}

// Passing root's transform as the parent is what leaves root itself out of the rebuild.
void RectTransformUtil::RebuildLayoutsRecursively(RectTransform& root) { RebuildChildren(root.GetTransform()); }

}  // namespace Base::SceneObjects
