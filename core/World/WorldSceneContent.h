#pragma once

namespace Platform::Engine {
class Scene;
}

namespace Runtime::World {

// The world scene's ground and eye: the main terrain, with the collider of its ground and
// the component that names it the main one, and the main camera above it.
class WorldSceneContent final {
public:
    static constexpr const char* EnvironmentObjectName = "Environment";
    static constexpr const char* CameraObjectName = "Main Camera";
    // Samples per side of the terrain's height grid (a flat ground until the world's own
    // heights are shipped as content).
    static constexpr int HeightSamples = 33;

    static void Build(Platform::Engine::Scene& scene);
};

}  // namespace Runtime::World
