#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Ui {

// A ray from a camera through a screen point, in world space.
struct CameraRay {
    Engine::Vector3 origin;
    Engine::Vector3 direction;  // normalised

    Engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform::Ui
