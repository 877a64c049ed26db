#pragma once

#include "Platform/Engine/Component.h"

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

// One shot of the camera rig: where the real camera stands (this object's position and
// rotation) and with which lens when this virtual camera is live. Of several, the one of
// highest priority is live; the rig's brain on the real camera blends between them and
// copies the live lens. Headless, only the state is kept.
class VirtualCamera final : public Component {
public:
    const LensSettings& GetLens() const { return _lens; }
    LensSettings& Lens() { return _lens; }
    void SetLens(const LensSettings& lens) { _lens = lens; }

    int GetPriority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

private:
    LensSettings _lens;
    int _priority = 10;
};

}  // namespace Platform::Engine
