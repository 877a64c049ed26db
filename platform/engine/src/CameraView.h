#pragma once

#include <array>

#include "Platform/Engine/Camera.h"

namespace Platform::Engine {

// What a camera's view depends on (its pose and projection); two equal views see the
// same things, so a caller that kept the last one knows whether to look again.
struct CameraView {
    bool seeing = false;
    std::array<float, 16> worldToCamera{};
    bool orthographic = false;
    float fieldOfView = 0.0f;
    float orthographicSize = 0.0f;
    float aspect = 0.0f;
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    bool operator==(const CameraView&) const = default;

    // Sees nothing without a camera, or while it is not active and enabled.
    static CameraView Of(const Camera* camera) {
        CameraView view;
        if (!camera || !camera->IsActiveAndEnabled()) return view;
        view.seeing = true;
        view.worldToCamera = camera->GetWorldToCameraMatrix().values;
        view.orthographic = camera->IsOrthographic();
        view.fieldOfView = camera->GetFieldOfView();
        view.orthographicSize = camera->GetOrthographicSize();
        view.aspect = camera->GetAspect();
        view.nearPlane = camera->GetNearClipPlane();
        view.farPlane = camera->GetFarClipPlane();
        return view;
    }
};

}  // namespace Platform::Engine
