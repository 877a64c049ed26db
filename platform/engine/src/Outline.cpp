/*
 * Lists an outline in the engine state while it is enabled, and takes it off when disabled or
 * destroyed.
 */
#include "Platform/Engine/Outline.h"

#include <algorithm>

#include "EngineAccess.h"
#include "EngineState.h"

namespace Platform::Engine {

// A scene dropped without callbacks destroys its components without OnDisable.
Outline::~Outline() { Unlist(); }

const std::vector<Outline*>& Outline::AllEnabled() { return EngineAccess::RequireState().rendering.outlines; }

void Outline::OnEnable() {
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    auto& list = state->rendering.outlines;
    // The search keeps a repeated OnEnable from listing it twice; new outlines go last.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Outline::OnDisable() { Unlist(); }

void Outline::Unlist() {
    if (EngineState* state = EngineAccess::TryState()) std::erase(state->rendering.outlines, this);
}

}  // namespace Platform::Engine
