#pragma once

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Ui {

// A ray from a camera through a screen point, in world space.
struct CameraRay {
    Engine::Vector3 origin;
    Engine::Vector3 direction;  // normalised

    Engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// What the UI needs of a camera that shows a canvas (screen space with a camera, or
// world space): the engine's camera is adapted to it. Screen points are in pixels from
// the bottom-left corner; a screen point's z is the distance in front of the camera.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    virtual CameraRay ScreenPointToRay(Engine::Vector2 screenPoint) const = 0;
    virtual Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 screenPoint) const = 0;
    virtual Engine::Vector3 WorldToScreenPoint(Engine::Vector3 worldPoint) const = 0;
    virtual Engine::Quaternion GetRotation() const = 0;
    // Cameras drawn later (higher depth) are in front: their canvases are hit first.
    virtual float GetDepth() const = 0;
};

}  // namespace Platform::Ui
