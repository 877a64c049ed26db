/*
 * Keeps the engine state's list of lights in step with enabling, disabling and destruction, so the
 * lookups read that list instead of searching scenes.
 */
#include "Platform/Engine/Light.h"

#include <algorithm>

#include "EngineAccess.h"
#include "EngineState.h"

namespace Platform::Engine {

Light::~Light() { Unlist(); }

const std::vector<Light*>& Light::AllEnabled() { return EngineAccess::RequireState().rendering.lights; }

// The first directional light in list order wins; null when none is listed.
Light* Light::MainDirectional() {
    for (Light* light : AllEnabled()) {
        if (light->_type == Type::Directional) return light;
    }
    return nullptr;
}

void Light::OnEnable() {
    EngineState* state = EngineAccess::TryState();
    if (state && std::find(state->rendering.lights.begin(), state->rendering.lights.end(), this) ==
                     state->rendering.lights.end()) {
        state->rendering.lights.push_back(this);
    }
}

void Light::OnDisable() { Unlist(); }

// Repeating it does no harm, so the destructor may run it after OnDisable.
void Light::Unlist() {
    EngineState* state = EngineAccess::TryState();
    if (state) std::erase(state->rendering.lights, this);
}

}  // namespace Platform::Engine
