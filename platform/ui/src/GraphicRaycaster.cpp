/*
 * Finds the graphics of one canvas under the pointer and appends them to the results, front first.
 * Raycast asks AllowedFromAbove whether the canvas's ancestors let the ray through, then
 * CanvasWalk goes down the tree in draw order, and its hits are sorted and turned into results.
 * Without a camera the hits are kept with a stamp of the tree and replayed while both the point
 * and the tree stay the same.
 */
#include "Platform/Ui/GraphicRaycaster.h"

#include <algorithm>
#include <climits>

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ICanvasCamera.h"
#include "Platform/Ui/ICanvasRaycastFilter.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

struct Hit {
    Graphic* graphic;
    int depth;
};

// One ray cast over one canvas's tree.
// inputs: the screen point and camera;
// state:  on the way down, whether the groups above still let rays through, and the
//         draw index of every graphic met (later is in front);
// output: the graphics hit, with their depth.
class CanvasWalk {
public:
    // stamp is null when the result will not be kept; the walk then records nothing.
    CanvasWalk(Vector2 point, const ICanvasCamera* camera, std::vector<Hit>& hits, TreeStamp* stamp)
        : _runtime(UIRuntime::Current()), _point(point), _camera(camera), _hits(hits), _stamp(stamp) {}

    // Visits a parent before its children, so children get higher draw indexes. blocks is passed
    // by value: a group changes it for its own object and everything below, but not for siblings.
    void Visit(GameObject& object, int siblingIndex, bool blocks, bool isCanvasRoot) {
        // Recorded before the active test, so an inactive object is part of the stamp too, though
        // its children are not.
        if (_stamp) _stamp->Meet(object.GetTransform(), siblingIndex);
        if (!object.IsActiveSelf()) return;
        // An object without a rectangle has no UI behaviours; its children may.
        if (const RectTransform* rect = _runtime.RectOf(object)) {
            const auto& behaviours = rect->Behaviours();
            // Groups get a pass of their own before any graphic is tested, so a group listed after
            // a graphic on the same object still governs it.
            for (const auto& entry : behaviours) {
                // An enabled nested canvas ends this branch, so its graphics are not among this
                // walk's hits. isCanvasRoot keeps the starting canvas from ending its own walk.
                if ((entry.roles & UIBehaviour::RoleCanvas) && !isCanvasRoot && entry.behaviour->IsActiveAndEnabled())
                    return;
                if ((entry.roles & UIBehaviour::RoleCanvasGroup) && entry.behaviour->IsActiveAndEnabled()) {
                    const auto* group = static_cast<const CanvasGroup*>(entry.behaviour);
                    // Below a group that does not block, a blocking group stays closed to rays
                    // unless it ignores its parents, which opens its branch again.
                    blocks = group->GetIgnoreParentGroups() ? group->GetBlocksRaycasts()
                                                            : blocks && group->GetBlocksRaycasts();
                }
            }
            for (const auto& entry : behaviours) {
                // Canvas groups are left out here because blocks already carries their effect.
                if (entry.filter && !(entry.roles & UIBehaviour::RoleCanvasGroup) &&
                    entry.behaviour->IsActiveAndEnabled()) {
                    // A mask that does not hold the point hides everything below it.
                    if (!entry.filter->IsRaycastLocationValid(_point, _camera)) return;
                }
                if (entry.roles & UIBehaviour::RoleGraphic) {
                    auto* graphic = static_cast<Graphic*>(entry.behaviour);
                    if (!graphic->IsActiveAndEnabled()) continue;
                    // Counted before the target and hit tests, so depth is the place among all
                    // enabled graphics met. If the middle one of three is not a target, the other
                    // two still get 0 and 2.
                    const int depth = _depth++;
                    if (blocks && graphic->GetRaycastTarget() && Contains(*graphic, *rect))
                        _hits.push_back({graphic, depth});
                }
            }
        }
        Engine::Transform& transform = object.GetTransform();
        for (int index = 0; index < transform.ChildCount(); ++index) {
            if (Engine::Transform* child = transform.GetChild(index))
                Visit(child->GetGameObject(), index, blocks, false);
        }
    }

private:
    bool Contains(const Graphic& graphic, const RectTransform& rect) const {
        // The rectangle is tested first; HitTest runs only for points inside it and can narrow the
        // shape further.
        return RectTransformUtility::RectangleContainsScreenPoint(rect, _point, _camera) &&
               graphic.HitTest(_point, _camera);
    }

    const UIRuntime& _runtime;
    Vector2 _point;
    const ICanvasCamera* _camera;
    std::vector<Hit>& _hits;
    TreeStamp* _stamp;
    int _depth = 0;
};

// The groups and masks above a nested canvas that does not override sorting still
// apply to its graphics; the climb stops after a canvas that overrides sorting.
bool AllowedFromAbove(const Canvas& canvas, Vector2 point, const ICanvasCamera* camera) {
    if (canvas.GetOverrideSorting()) return true;
    bool blocks = true;
    // Set by a group that ignores its parents: groups further up no longer count, while masks
    // further up still do.
    bool groupsIgnored = false;
    for (Engine::Transform* current = canvas.GetTransform().GetParent(); current; current = current->GetParent()) {
        // The climb ends only after the whole object has been examined, so groups and masks beside
        // the overriding canvas still apply.
        bool stop = false;
        for (const auto& component : current->GetGameObject().Components()) {
            auto* behaviour = dynamic_cast<UIBehaviour*>(component.get());
            if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
            const unsigned roles = behaviour->GetRoles();
            if (roles & UIBehaviour::RoleCanvasGroup) {
                const auto* group = static_cast<const CanvasGroup*>(behaviour);
                if (!groupsIgnored) {
                    blocks = blocks && group->GetBlocksRaycasts();
                    if (group->GetIgnoreParentGroups()) groupsIgnored = true;
                }
            } else if (roles & UIBehaviour::RoleRaycastFilter) {
                if (!dynamic_cast<const ICanvasRaycastFilter*>(behaviour)->IsRaycastLocationValid(point, camera))
                    return false;
            }
            if ((roles & UIBehaviour::RoleCanvas) && static_cast<const Canvas*>(behaviour)->GetOverrideSorting())
                stop = true;
        }
        if (stop) break;
    }
    return blocks;
}

}  // namespace

Canvas* GraphicRaycaster::GetCanvas() const {
    // Looked up on first need and kept; while no canvas is found, each call looks again.
    if (!_canvas) _canvas = GetComponent<Canvas>();
    return _canvas;
}

ICanvasCamera* GraphicRaycaster::GetEventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetEventCamera() : nullptr;
}

int GraphicRaycaster::GetSortOrderPriority() const {
    const Canvas* canvas = GetCanvas();
    // Canvases that are not screen overlays get the lowest possible priority.
    if (!canvas || !canvas->IsScreenOverlay()) return INT_MIN;
    return canvas->GetEffectiveSortingOrder();
}

int GraphicRaycaster::GetRenderOrderPriority() const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsScreenOverlay()) return INT_MIN;
    const auto& canvases = UIRuntime::Current().Canvases();
    // The list is searched for the root, so nested canvases share their root's place: a root that
    // is third gives 2. A root not in the list gives the list's size.
    const Canvas* root = &canvas->GetRootCanvas();
    const auto found = std::find(canvases.begin(), canvases.end(), root);
    return static_cast<int>(found - canvases.begin());
}

// Appends to results, which may already hold entries; the index of each new result continues from
// the current size.
void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled() || !IsActive()) return;
    const ICanvasCamera* camera = canvas->GetEventCamera();
    // A world-space canvas has no screen position without a camera, so nothing can be hit.
    if (canvas->GetRenderMode() == RenderMode::WorldSpace && !camera) return;
    const Vector2 point = eventData.position;
    // Through a camera the hits move with it, which no stamp of the tree sees.
    const bool keep = camera == nullptr;
    if (keep && _kept && point.x == _keptPoint.x && point.y == _keptPoint.y && _keptTree.Matches()) {
        const auto offset = static_cast<float>(results.size());
        // Kept indexes start at 0 and are shifted by what the list holds: with 3 results present,
        // 0 and 1 become 3 and 4.
        for (RaycastResult result : _keptHits) {
            result.index += offset;
            results.push_back(std::move(result));
        }
        return;
    }
    // Dropped before the work starts and set again only when the new list is complete.
    _kept = false;
    _keptHits.clear();
    if (keep) _keptTree.Begin(canvas->GetTransform());
    if (!AllowedFromAbove(*canvas, point, camera)) {
        // No walk runs in this case, so the canvas is recorded by hand with the same -1 the walk
        // gives its root, and the empty list is kept as the answer.
        if (keep) _keptTree.Meet(canvas->GetTransform(), -1);
        _kept = keep;
        _keptPoint = point;
        return;
    }

    std::vector<Hit> hits;
    CanvasWalk(point, camera, hits, keep ? &_keptTree : nullptr).Visit(canvas->GetGameObject(), -1, true, true);
    // The highest draw index comes first, because what is drawn last lies in front.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

    std::optional<CameraRay> ray;
    if (camera) ray = camera->ScreenPointToRay(point);
    for (const Hit& hit : hits) {
        Engine::Transform& transform = hit.graphic->GetTransform();
        float distance = 0.0f;
        // Without a camera this stands: the screen point with the graphic's own z, at distance 0.
        Vector3 worldPosition{point.x, point.y, transform.GetPosition().z};
        if (ray) {
            const Vector3 forward = transform.GetForward();
            // Zero or less means the graphic is edge-on to the camera or turned the other way.
            if (_ignoreReversedGraphics && Vector3::Dot(camera->GetRotation() * Vector3::Forward(), forward) <= 0.0f)
                continue;
            const float facing = Vector3::Dot(forward, ray->direction);
            if (facing == 0.0f) continue;
            // Distance along the ray to the graphic's plane. With forward (0,0,1), the graphic at
            // z = 10 and a ray from the origin along (0,0,1), it is 10 / 1 = 10. A facing of 0 is
            // a ray parallel to the plane, which would divide by zero; a negative distance lies
            // behind the ray's origin.
            distance = Vector3::Dot(forward, transform.GetPosition() - ray->origin) / facing;
            if (distance < 0.0f) continue;
            worldPosition = ray->GetPoint(distance);
        }
        RaycastResult result;
        result.gameObject = &hit.graphic->GetGameObject();
        result.module = this;
        result.distance = distance;
        result.index = static_cast<float>(results.size());
        result.depth = hit.depth;
        result.sortingLayer = canvas->GetEffectiveSortingLayerID();
        result.sortingOrder = canvas->GetEffectiveSortingOrder();
        result.worldPosition = worldPosition;
        result.worldNormal = -transform.GetForward();
        result.screenPosition = point;
        if (keep) {
            _keptHits.push_back(result);
            // Renumbered from 0, because the index in results depends on what other callers had
            // put there.
            _keptHits.back().index = static_cast<float>(_keptHits.size() - 1);
        }
        results.push_back(result);
    }
    _kept = keep;
    _keptPoint = point;
}

}  // namespace Platform::Ui
