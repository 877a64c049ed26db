#pragma once

#include "EngineState.h"
#include "Platform/Engine/Engine.h"

namespace Platform::Engine {

// The implementation's way to the current engine's state.
class EngineAccess {
public:
    static EngineState* TryState() {
        Engine* engine = Engine::TryCurrent();
        return engine ? engine->_state.get() : nullptr;
    }
    // Throws std::logic_error when no engine runs.
    static EngineState& RequireState() { return *Engine::Current()._state; }
};

}  // namespace Platform::Engine
