#pragma once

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

    // Each component pair nearly equal (Mathf::Approximately), not the engine's == .
    static bool IsVector3EqualApproximately(Platform::Engine::Vector3 first, Platform::Engine::Vector3 otherVector);
    // Each component differs by at most maxTolerance.
    static bool IsLooselyEqual(Platform::Engine::Vector3 first, Platform::Engine::Vector3 otherVector,
                               float maxTolerance);
};

}  // namespace Base::Math
