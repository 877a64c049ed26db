/*
 * Computes a camera's projection, converts points between world, viewport and screen, keeps the
 * list of enabled cameras and raises the render events. World and viewport meet in ToLocal,
 * ToWorld and HalfExtents, while screen conversions go through the viewport and the pixel
 * rectangle. OnEnable puts a camera on the engine's list and Unlist takes it off; Main, AllCameras
 * and RenderCameras read that list. RenderCameras calls handlers between its steps, so it checks
 * each camera again before going on with it.
 */
#include "Platform/Engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "EngineAccess.h"
#include "Lifecycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

RenderingState& Rendering() { return EngineAccess::RequireState().rendering; }

bool IsListed(const RenderingState& rendering, int id) {
    return std::any_of(rendering.cameras.begin(), rendering.cameras.end(),
                       [id](const RenderingState::CameraEntry& entry) { return entry.id == id; });
}

// Each handler in turn; one that throws is logged with the camera and the rest still run.
void Raise(EngineEvent<void(Camera&)>& event, Camera& camera) {
    event.ForEach([&camera](const auto& handler) {
        try {
            handler(camera);
        } catch (...) {
            Log::Debug::LogException(std::current_exception(), &camera);
        }
    });
}

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = Mathf::Clamp(degrees, MinimumFieldOfView, MaximumFieldOfView);
}

// A ratio accepted by SetAspect wins; otherwise the aspect follows the pixel rectangle, with 1
// when that has no height.
float Camera::GetAspect() const {
    if (_aspectSet) return _aspect;
    const Rect pixels = GetPixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // Written as a negation so that NaN, which fails the comparison, is refused too.
    if (!(aspect > 0.0f) || std::isinf(aspect)) {
        Log::Debug::LogError("Camera::SetAspect: " + std::to_string(aspect) + " is not an aspect ratio; ignored", this);
        return;
    }
    _aspect = aspect;
    _aspectSet = true;
}

// The viewport is cut to the screen by its edges, not by its size: x 0.5 with width 1 on a screen
// 1920 pixels wide gives the edges 0.5 and 1, so 960 pixels starting at 960. Max keeps the size
// from going negative when the far edge lies before the near one.
Rect Camera::GetPixelRect() const {
    const RenderingState& rendering = Rendering();
    const auto width = static_cast<float>(rendering.screenWidth);
    const auto height = static_cast<float>(rendering.screenHeight);
    const float xMin = Mathf::Clamp01(_rect.xMin());
    const float yMin = Mathf::Clamp01(_rect.yMin());
    const float xMax = Mathf::Clamp01(_rect.xMax());
    const float yMax = Mathf::Clamp01(_rect.yMax());
    return Rect::MinMaxRect(xMin * width, yMin * height, Mathf::Max(xMin, xMax) * width,
                            Mathf::Max(yMin, yMax) * height);
}

int Camera::GetPixelWidth() const { return Mathf::RoundToInt(GetPixelRect().width); }

int Camera::GetPixelHeight() const { return Mathf::RoundToInt(GetPixelRect().height); }

Matrix4x4 Camera::GetProjectionMatrix() const {
    const float aspect = GetAspect();
    if (!_orthographic) return Matrix4x4::Perspective(_fieldOfView, aspect, _nearClipPlane, _farClipPlane);
    const float halfWidth = _orthographicSize * aspect;
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane,
                            _farClipPlane);
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // The object's forward axis (+z) becomes camera space's -z.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
           Matrix4x4::InverseTRS(transform.GetPosition(), transform.GetRotation(), Vector3::One());
}

// The inverse of GetWorldToCameraMatrix: its factors are undone in reverse order, and the z flip
// is its own inverse. The object's scale is left out of both.
Matrix4x4 Camera::GetCameraToWorldMatrix() const {
    const Transform& transform = GetTransform();
    return Matrix4x4::TRS(transform.GetPosition(), transform.GetRotation(), Vector3::One()) *
           Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

// Here z grows ahead of the camera, unlike in the camera matrices, so the viewport conversions can
// use it as the distance.
Vector3 Camera::ToLocal(Vector3 worldPosition) const {
    const Transform& transform = GetTransform();
    return Quaternion::Inverse(transform.GetRotation()) * (worldPosition - transform.GetPosition());
}

Vector3 Camera::ToWorld(Vector3 localPosition) const {
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.GetRotation() * localPosition;
}

// In perspective this is the size one unit ahead: a field of view of 60 degrees gives tan(30
// degrees) = 0.577 as half height, and with an aspect of 2 a half width of about 1.155.
Vector3 Camera::HalfExtents() const {
    const float halfHeight = _orthographic ? _orthographicSize : std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * GetAspect(), halfHeight, 0.0f};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 local = ToLocal(position);
    const Vector3 half = HalfExtents();
    // Perspective: the view's half extents grow with the distance.
    const float scale = _orthographic ? 1.0f : local.z;
    return {(local.x / (half.x * scale) + 1.0f) * 0.5f, (local.y / (half.y * scale) + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Vector3 half = HalfExtents();
    const float scale = _orthographic ? 1.0f : position.z;
    return ToWorld(
        {(position.x * 2.0f - 1.0f) * half.x * scale, (position.y * 2.0f - 1.0f) * half.y * scale, position.z});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect pixels = GetPixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect pixels = GetPixelRect();
    // A rectangle without width or height maps every point to its corner.
    const float x = pixels.width > 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height > 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// The ray starts on the near plane, not at the camera. In perspective it goes on along the line
// from the camera through that point; orthographic rays all run parallel to the forward axis.
Ray Camera::ViewportPointToRay(Vector3 position) const {
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, _nearClipPlane});
    if (_orthographic) return Ray(origin, GetTransform().GetForward());
    return Ray(origin, origin - GetTransform().GetPosition());
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

Camera::~Camera() { Unlist(); }

void Camera::OnEnable() {
    EngineState* state = EngineAccess::TryState();
    if (state) state->rendering.cameras.push_back({GetInstanceID(), this});
}

void Camera::OnDisable() { Unlist(); }

// Asks through TryState because a camera may go when no engine state is left. OnDisable and the
// destructor both call this; the second call finds nothing to erase.
void Camera::Unlist() {
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    std::erase_if(state->rendering.cameras,
                  [this](const RenderingState::CameraEntry& entry) { return entry.camera == this; });
}

// Of several tagged cameras the one listed first is returned, which is the one enabled earliest;
// null when no enabled camera has the tag.
Camera* Camera::Main() {
    for (const RenderingState::CameraEntry& entry : Rendering().cameras) {
        if (entry.camera->GetGameObject().CompareTag(MainCameraTag)) return entry.camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (const RenderingState::CameraEntry& entry : Rendering().cameras) cameras.push_back(entry.camera);
    return cameras;
}

void Camera::RenderCameras(const std::function<void(Camera&)>& draw) {
    EngineState& state = EngineAccess::RequireState();
    RenderingState& rendering = state.rendering;
    // Handlers may enable, disable or destroy cameras: walk a copy, checking each entry.
    auto order = rendering.cameras;
    // Lower depths come first, and the stable sort keeps the order of enabling among equals: A, B
    // and C with depths 1, 0 and 0 are rendered as B, C, A.
    std::stable_sort(order.begin(), order.end(),
                     [](const RenderingState::CameraEntry& a, const RenderingState::CameraEntry& b) {
                         return a.camera->GetDepth() < b.camera->GetDepth();
                     });
    for (const RenderingState::CameraEntry& entry : order) {
        // Looks the id up before touching the pointer, which may dangle if an earlier camera's
        // handler destroyed this one.
        if (!IsListed(rendering, entry.id)) continue;
        Camera& camera = *entry.camera;
        Raise(rendering.preRender, camera);
        // From here on the check is for being alive, not for being listed: a camera disabled by
        // its own handler is still drawn and still gets postRender.
        if (!Lifecycle::IsAlive(state, entry.id, &camera)) continue;
        if (draw) {
            try {
                draw(camera);
            } catch (...) {
                Log::Debug::LogException(std::current_exception(), &camera);
            }
            if (!Lifecycle::IsAlive(state, entry.id, &camera)) continue;
        }
        Raise(rendering.postRender, camera);
    }
}

EventConnection Camera::OnPreRender(std::function<void(Camera&)> handler) {
    return Rendering().preRender.Connect(std::move(handler));
}

EventConnection Camera::OnPostRender(std::function<void(Camera&)> handler) {
    return Rendering().postRender.Connect(std::move(handler));
}

EventConnection Camera::OnPostUpdate(std::function<void()> handler) {
    return Rendering().postUpdate.Connect(std::move(handler));
}

}  // namespace Platform::Engine
