#pragma once

namespace Platform::Engine {

// The projection a virtual camera gives the real camera while it is live.
struct LensSettings {
    // Vertical, in degrees.
    float FieldOfView = 40.0f;
    // Half the view's height, for an orthographic camera.
    float OrthographicSize = 10.0f;
    float NearClipPlane = 0.1f;
    float FarClipPlane = 5000.0f;
};

}  // namespace Platform::Engine
