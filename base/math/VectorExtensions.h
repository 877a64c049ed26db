#pragma once

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Base::Math {

// Component edits and comparisons of engine vectors.
class VectorExtensions {
public:
    static Platform::Engine::Vector3 SetX(Platform::Engine::Vector3 vector, float x) { return {x, vector.y, vector.z}; }
    static Platform::Engine::Vector3 SetY(Platform::Engine::Vector3 vector, float y) { return {vector.x, y, vector.z}; }
    static Platform::Engine::Vector3 SetZ(Platform::Engine::Vector3 vector, float z) { return {vector.x, vector.y, z}; }
    static Platform::Engine::Vector2 SetX(Platform::Engine::Vector2 vector, float x) { return {x, vector.y}; }
    static Platform::Engine::Vector2 SetY(Platform::Engine::Vector2 vector, float y) { return {vector.x, y}; }

    // The ground-plane projection (x, z).
    static Platform::Engine::Vector2 ToVector2XZ(Platform::Engine::Vector3 vector) { return {vector.x, vector.z}; }

    // The screen point of a world position seen by worldCamera, on the screen drawn by
    // screenCamera: the camera's own screen point when the two are one camera; otherwise
    // the world camera's viewport point turned into a pixel of the screen camera's
    // rectangle. z stays the distance in front of the world camera.
    static Platform::Engine::Vector3 WorldToScreenPoint(Platform::Engine::Vector3 world,
                                                        const Platform::Engine::Camera& worldCamera,
                                                        const Platform::Engine::Camera& screenCamera);
    // Where an element of the screen camera's world must stand to cover the 3-D object
    // at worldPoint: the screen camera's world point at WorldToScreenPoint, as far in
    // front of the screen camera as the object is in front of the world camera.
    static Platform::Engine::Vector3 WorldToScreenSpaceCameraPoint(Platform::Engine::Vector3 worldPoint,
                                                                   const Platform::Engine::Camera& worldCamera,
                                                                   const Platform::Engine::Camera& screenCamera);

    // Each component pair nearly equal (Mathf::Approximately), not the engine's == .
    static bool IsVector3EqualApproximately(Platform::Engine::Vector3 first, Platform::Engine::Vector3 otherVector);
    // Each component differs by at most maxTolerance.
    static bool IsLooselyEqual(Platform::Engine::Vector3 first, Platform::Engine::Vector3 otherVector,
                               float maxTolerance);
};

}  // namespace Base::Math
