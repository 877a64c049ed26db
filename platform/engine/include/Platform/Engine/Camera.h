#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// A view of the world from its object's position and rotation (the scale plays no
// part), looking along the object's forward axis, drawn into a part of the screen.
//
// Spaces: a viewport point is (0, 0) at the lower left of the camera's rectangle and
// (1, 1) at its upper right; a screen point is in pixels from the screen's lower left;
// in both, z is the distance in world units in front of the camera (negative behind it).
// Conversions follow the projection: a perspective camera widens with the distance, an
// orthographic one keeps its size (OrthographicSize is half its height). A point in the
// camera's own plane (z 0) has no perspective screen position (infinite or not a number).
//
// While active and enabled a camera is listed: Main() and RenderCameras() see it.
class Camera final : public Component {
public:
    // The tag of the world's main camera (GameObject::SetTag).
    static constexpr const char* MainCameraTag = "MainCamera";
    // Every layer.
    static constexpr int EverythingMask = -1;
    // Field-of-view bounds: narrower or wider is clamped.
    static constexpr float MinimumFieldOfView = 0.00001f;
    static constexpr float MaximumFieldOfView = 179.0f;

    Camera() = default;
    // Unlists the camera also when it goes without its disable callback.
    ~Camera() override;

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical, in degrees, of a perspective camera.
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the view's height in world units, of an orthographic camera.
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float GetNearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float GetFarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    // Width over height: of the pixel rectangle (1 when it has no height) until set;
    // ResetAspect goes back to following it.
    float GetAspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { _aspectSet = false; }

    // The normalised part of the screen drawn into: (0, 0, 1, 1) is the whole screen.
    Rect GetRect() const { return _rect; }
    void SetRect(Rect normalizedRect) { _rect = normalizedRect; }
    // The rectangle clamped to the screen, in pixels of the current screen.
    Rect GetPixelRect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;

    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float GetDepth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // The layers drawn, one bit per layer.
    int GetCullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    CameraClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    // What a renderer draws with: camera space looks down -z (OpenGL's convention).
    Matrix4x4 GetProjectionMatrix() const;
    Matrix4x4 GetWorldToCameraMatrix() const;
    Matrix4x4 GetCameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point (z is ignored): away from the camera's
    // position for a perspective camera, along its forward axis for an orthographic one.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    // The first listed camera tagged MainCameraTag, in the order they were enabled;
    // null when there is none. Needs a running engine (std::logic_error), like the rest.
    static Camera* Main();
    // The listed cameras, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    // One drawing of every listed camera, in increasing depth (equal depths in the order
    // they were enabled): the pre-render handlers, then draw(camera) when given, then the
    // post-render handlers. A renderer calls it once a frame; headless, nothing does
    // unless a test or a tool asks. A camera that a handler unlisted before its turn is
    // skipped; one destroyed during its own turn gets no further calls. A handler's or
    // draw's exception is logged with the camera and the drawing goes on.
    static void RenderCameras(const std::function<void(Camera&)>& draw = {});
    // Just before and just after each camera draws.
    static EventConnection OnPreRender(std::function<void(Camera&)> handler);
    static EventConnection OnPostRender(std::function<void(Camera&)> handler);
    // Once a frame at the PostUpdate point, after Update moved the cameras and before
    // LateUpdate: where screen elements that follow world objects place themselves.
    static EventConnection OnPostUpdate(std::function<void()> handler);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
    // The point in camera-local axes (x right, y up, z forward), and back.
    Vector3 ToLocal(Vector3 worldPosition) const;
    Vector3 ToWorld(Vector3 localPosition) const;
    // Half the view's width and height at distance 1 (perspective) or at any distance
    // (orthographic).
    Vector3 HalfExtents() const;

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _aspect = 1.0f;
    bool _aspectSet = false;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    float _depth = 0.0f;
    int _cullingMask = EverythingMask;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
};

}  // namespace Platform::Engine
