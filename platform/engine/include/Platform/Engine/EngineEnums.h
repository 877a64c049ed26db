#pragma once

namespace Platform::Engine {

// What a camera clears before it draws; the values are the engine's own.
enum class CameraClearFlags {
    Skybox = 1,
    SolidColor = 2,  // the background colour
    Depth = 3,       // only the depth: draws over the cameras before it (a UI camera)
    Nothing = 4,
};

// The engine's fog modes; the values are the engine's own.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The built-in shapes; the values are the engine's own.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// The platform the program runs on; the names are fixed, since log lines show them.
enum class RuntimePlatform {
    WindowsPlayer,
    OSXPlayer,
    LinuxPlayer,
    WindowsEditor,
    OSXEditor,
    LinuxEditor,
    Android,
    IPhonePlayer,
    WSAPlayerX64,
    WindowsServer,
    LinuxServer,
    OSXServer,
};

// The enumerator's own name ("LinuxPlayer").
const char* ToString(RuntimePlatform platform);

}  // namespace Platform::Engine
