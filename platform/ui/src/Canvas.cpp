/*
 * Places a root canvas over the screen or in front of its camera, and answers questions of
 * sorting, scale and camera by climbing to the canvases above it. Setters that affect the
 * placement run UpdateRootRect while the canvas is active; it takes the scale from a CanvasScaler
 * if there is one, sizes the rectangle and writes the transform. Placed then records the screen
 * values used, so that FollowScreen can skip the work until one of them differs.
 */
#include "Platform/Ui/Canvas.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/ICanvasCamera.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UIRuntime::Current().Register(*this);
    MarkChanged();
    UpdateRootRect();
}

void Canvas::OnDisable() {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->Unregister(*this);
    MarkChanged();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (_renderMode == mode) return;
    _renderMode = mode;
    MarkChanged();
    if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetWorldCamera(ICanvasCamera* camera) {
    _worldCamera = camera;
    MarkChanged();
    if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetSortingLayerID(int id) {
    if (_sortingLayerId == id) return;
    _sortingLayerId = id;
    MarkChanged();
}

void Canvas::SetSortingOrder(int order) {
    if (_sortingOrder == order) return;
    _sortingOrder = order;
    MarkChanged();
}

void Canvas::SetOverrideSorting(bool value) {
    if (_overrideSorting == value) return;
    _overrideSorting = value;
    MarkChanged();
}

Canvas* Canvas::GetParentCanvas() const {
    // Read in place: the UI pass asks it of every canvas every frame.
    for (Engine::Transform* parent = GetTransform().GetParent(); parent; parent = parent->GetParent()) {
        for (const auto& component : parent->GetGameObject().Components()) {
            auto* canvas = dynamic_cast<Canvas*>(component.get());
            // The climb starts at the parent, so a canvas never finds itself, and it passes over
            // disabled canvases: the nearest enabled one counts.
            if (canvas && canvas->IsActiveAndEnabled()) return canvas;
        }
    }
    return nullptr;
}

Canvas& Canvas::GetRootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->GetParentCanvas()) root = parent;
    return *root;
}

// An override ends the climb. A canvas of layer 3 without an override, under a root of layer 7,
// reports 7; with the override it reports 3. The sorting order follows the same rule.
int Canvas::GetEffectiveSortingLayerID() const {
    if (_overrideSorting) return _sortingLayerId;
    const Canvas* parent = GetParentCanvas();
    return parent ? parent->GetEffectiveSortingLayerID() : _sortingLayerId;
}

int Canvas::GetEffectiveSortingOrder() const {
    if (_overrideSorting) return _sortingOrder;
    const Canvas* parent = GetParentCanvas();
    return parent ? parent->GetEffectiveSortingOrder() : _sortingOrder;
}

// The outermost canvas decides: a factor set on a nested canvas is stored but not reported while
// it has a parent canvas.
float Canvas::GetScaleFactor() const {
    const Canvas* parent = GetParentCanvas();
    return parent ? parent->GetScaleFactor() : _scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated test so that NaN is turned away too. The factor must stay above zero
    // because UpdateRootRect divides by it.
    if (!(factor > 0.0f) || _scaleFactor == factor) return;
    _scaleFactor = factor;
    MarkChanged();
    if (IsActiveAndEnabled()) UpdateRootRect();
}

ICanvasCamera* Canvas::GetEventCamera() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->GetParentCanvas()) root = parent;
    if (root->_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->_worldCamera;
}

bool Canvas::IsScreenOverlay() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->GetParentCanvas()) root = parent;
    // A camera-mode root without a camera counts as an overlay, in step with UpdateRootRect, which
    // then places it by the overlay branch.
    return root->_renderMode != RenderMode::WorldSpace && GetEventCamera() == nullptr;
}

RectTransform& Canvas::GetCanvasRect() const {
    // Looked up on first use and kept. Awake adds the component when it is absent, so the result
    // is used without a check.
    if (!_rect) _rect = GetComponent<RectTransform>();
    return *_rect;
}

void Canvas::FollowScreen() {
    const UIRuntime& runtime = UIRuntime::Current();
    const Vector2 screen = runtime.GetScreenSize();
    // A camera can move or zoom without changing any recorded value, so a canvas that follows one
    // is placed again on each call.
    const bool followsCamera = _renderMode == RenderMode::ScreenSpaceCamera && _worldCamera;
    if (_placed.valid && !followsCamera && _placed.screenX == screen.x && _placed.screenY == screen.y &&
        _placed.dpi == runtime.GetScreenDpi() && _placed.subtreeVersion == GetTransform().GetSubtreeVersion()) {
        return;
    }
    UpdateRootRect();
}

void Canvas::UpdateRootRect() {
    // Cleared before the early return, so that a canvas which was in world space or nested is
    // placed afresh once it becomes a screen root.
    _placed.valid = false;
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    UIRuntime& runtime = UIRuntime::Current();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
        const float factor = scaler->ComputeScaleFactor(runtime.GetScreenSize(), runtime.GetScreenDpi());
        // Written to the field directly, since SetScaleFactor would call this method again. A
        // factor of zero or less leaves the previous one in force.
        if (factor > 0.0f) _scaleFactor = factor;
        _referencePixelsPerUnit = scaler->GetReferencePixelsPerUnit();
    }
    const Vector2 screen = runtime.GetScreenSize();
    RectTransform& rect = GetCanvasRect();
    Engine::Transform& transform = GetTransform();
    // With both anchors on the same point, the size delta is the whole size. A 1920 by 1080 screen
    // at factor 2 gives a rectangle of 960 by 540 units, which the overlay branch scales by 2 to
    // cover the screen again.
    rect.SetAnchorMin(Vector2::Zero());
    rect.SetAnchorMax(Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / _scaleFactor);
    if (_renderMode == RenderMode::ScreenSpaceCamera && _worldCamera) {
        // The plane fills the camera's view at planeDistance: its world height over the
        // rectangle's height is the scale.
        const Vector3 bottom = _worldCamera->ScreenToWorldPoint({0.0f, 0.0f, _planeDistance});
        const Vector3 top = _worldCamera->ScreenToWorldPoint({0.0f, screen.y, _planeDistance});
        const float height = screen.y / _scaleFactor;
        // For a screen 1080 high at factor 2 the rectangle is 540 units high; if the camera sees
        // 10 world units at that distance, the scale is 10 / 540, about 0.0185. A rectangle
        // without height takes 1 rather than dividing by zero.
        const float scale = height > 0.0f ? Vector3::Distance(bottom, top) / height : 1.0f;
        const Vector3 centre = _worldCamera->ScreenToWorldPoint({screen.x / 2.0f, screen.y / 2.0f, _planeDistance});
        // The small tolerance keeps rounding in the computed centre from counting as a move.
        if (Vector3::Distance(transform.GetPosition(), centre) > 1e-5f) transform.SetPosition(centre);
        if (transform.GetRotation() != _worldCamera->GetRotation()) transform.SetRotation(_worldCamera->GetRotation());
        const Vector3 current = transform.GetLocalScale();
        if (current.x != scale || current.y != scale || current.z != scale)
            transform.SetLocalScale({scale, scale, scale});
        Placed(screen, runtime.GetScreenDpi());
        return;
    }
    // Set only what differs: a set marks the whole tree's world values as changed, and
    // this runs every frame.
    const Engine::Quaternion rotation = transform.GetLocalRotation();
    if (rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f || rotation.w != 1.0f) {
        transform.SetLocalRotation(Engine::Quaternion::Identity());
    }
    const Vector3 scale = transform.GetLocalScale();
    if (scale.x != _scaleFactor || scale.y != _scaleFactor || scale.z != _scaleFactor) {
        transform.SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
    }
    // The pivot is the rectangle's centre, so half the screen size puts its lower left corner at
    // the origin.
    rect.SetAnchoredPosition3D({screen.x / 2.0f, screen.y / 2.0f, 0.0f});
    Placed(screen, runtime.GetScreenDpi());
}

// Call it after the last write to the transform: the subtree version is read here, and a version
// taken earlier would make the canvas's own changes look like someone else's in FollowScreen.
void Canvas::Placed(Vector2 screen, float dpi) {
    _placed = {true, screen.x, screen.y, dpi, GetTransform().GetSubtreeVersion()};
}

}  // namespace Platform::Ui
