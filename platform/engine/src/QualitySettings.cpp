/*
 * Passes the vertical sync count to and from the engine state, storing it unchecked.
 */
#include "Platform/Engine/QualitySettings.h"

#include "EngineAccess.h"

namespace Platform::Engine {

int QualitySettings::VSyncCount() { return EngineAccess::RequireState().vSyncCount; }

void QualitySettings::SetVSyncCount(int count) { EngineAccess::RequireState().vSyncCount = count; }

}  // namespace Platform::Engine
