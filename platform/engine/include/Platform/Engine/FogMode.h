#pragma once

namespace Platform::Engine {

// The engine's fog modes; the values are the engine's own.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

}  // namespace Platform::Engine
