#pragma once

namespace Platform::Engine {

// What a camera clears before it draws; the values are the engine's own.
enum class CameraClearFlags {
    Skybox = 1,
    SolidColor = 2,  // the background colour
    Depth = 3,       // only the depth: draws over the cameras before it (a UI camera)
    Nothing = 4,
};

}  // namespace Platform::Engine
