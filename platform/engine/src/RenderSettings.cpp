/*
 * Reads and writes the fog and ambient light in the engine's rendering state, one field per getter
 * and setter. Values are stored as given: nothing here checks that a density is positive or that
 * the fog's start lies before its end.
 */
#include "Platform/Engine/RenderSettings.h"

#include "EngineAccess.h"

namespace Platform::Engine {

namespace {

// Returns a reference, so the setters write into the engine's own state. It is looked up on each
// call and not kept between calls.
RenderingState& Rendering() { return EngineAccess::RequireState().rendering; }

}  // namespace

bool RenderSettings::GetFog() { return Rendering().fog; }
void RenderSettings::SetFog(bool enabled) { Rendering().fog = enabled; }
FogMode RenderSettings::GetFogMode() { return Rendering().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { Rendering().fogMode = mode; }
Color RenderSettings::GetFogColor() { return Rendering().fogColor; }
void RenderSettings::SetFogColor(Color color) { Rendering().fogColor = color; }
float RenderSettings::GetFogDensity() { return Rendering().fogDensity; }
void RenderSettings::SetFogDensity(float density) { Rendering().fogDensity = density; }
float RenderSettings::GetFogStartDistance() { return Rendering().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float distance) { Rendering().fogStartDistance = distance; }
float RenderSettings::GetFogEndDistance() { return Rendering().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) { Rendering().fogEndDistance = distance; }
Color RenderSettings::GetAmbientLight() { return Rendering().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { Rendering().ambientLight = color; }

}  // namespace Platform::Engine
