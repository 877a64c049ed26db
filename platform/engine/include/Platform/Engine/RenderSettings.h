#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/EngineEnums.h"

namespace Platform::Engine {

// The current engine's scene-wide render state: the fog and the ambient light. Headless it is only kept; a
// renderer applies it to every camera that draws while fog is on. The start values are
// the engine's own: fog off, ExponentialSquared, grey, density 0.01, linear from 0 to
// 300. Needs a running engine (std::logic_error).
class RenderSettings {
public:
    static bool GetFog();
    static void SetFog(bool enabled);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static Color GetFogColor();
    static void SetFogColor(Color color);
    // Of the two exponential modes.
    static float GetFogDensity();
    static void SetFogDensity(float density);
    // Of the linear mode, in world units from the camera; any values are kept as given
    // (a start beyond the end, or below 0, is the caller's choice).
    static float GetFogStartDistance();
    static void SetFogStartDistance(float distance);
    static float GetFogEndDistance();
    static void SetFogEndDistance(float distance);
    // The flat light every lit surface gets besides the directional light.
    static Color GetAmbientLight();
    static void SetAmbientLight(Color color);
};

}  // namespace Platform::Engine
