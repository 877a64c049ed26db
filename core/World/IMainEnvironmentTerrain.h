#pragma once

namespace Runtime::World {

class Terrain;

// Names the world's main terrain (a scene component of the world scene) for the services
// that need it. It must be in the scene before any of them is first resolved.
class IMainEnvironmentTerrain {
public:
    virtual ~IMainEnvironmentTerrain() = default;

    // Null when the scene set none.
    virtual Terrain* GetTerrain() const = 0;
};

}  // namespace Runtime::World
