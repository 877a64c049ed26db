#pragma once

namespace Platform::Engine {

// The built-in shapes; the values are the engine's own.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

}  // namespace Platform::Engine
