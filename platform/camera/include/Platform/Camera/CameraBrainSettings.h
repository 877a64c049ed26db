#pragma once

#include "Platform/Tween/Ease.h"

namespace Platform::Camera {

// When the brain moves the real camera.
enum class BrainUpdateMethod {
    // At the end of every fixed step (after the components' FixedUpdate of that step):
    // in phase with what physics moves. A frame without a fixed step leaves it still.
    FixedUpdate,
    // Once a frame after every LateUpdate and late tween: for what moves per frame.
    LateUpdate,
    // Per live camera: in the fixed step while its targets are moved by the fixed step,
    // else in late update (see CameraBrain).
    SmartUpdate,
    // Only when told: CameraBrain::ManualUpdate().
    ManualUpdate,
};

// How the brain goes from one live virtual camera to the next.
struct CameraBlendDefinition {
    // The curve of the blend's progress.
    Tween::Ease Curve = Tween::Ease::InOutSine;
    // Seconds of the brain's updates; 0 or less is a cut (the new camera at once).
    float Time = 2.0f;
};

struct CameraBrainSettings {
    BrainUpdateMethod UpdateMethod = BrainUpdateMethod::LateUpdate;
    CameraBlendDefinition DefaultBlend;
};

}  // namespace Platform::Camera
