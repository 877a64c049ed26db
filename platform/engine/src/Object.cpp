#include "Platform/Engine/Object.h"

#include <atomic>

#include "EngineAccess.h"

namespace Platform::Engine {

namespace {
// Process-wide so that an id never repeats, even across engines in one test run.
std::atomic<int> g_nextInstanceId{1};
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : _instanceId(g_nextInstanceId.fetch_add(1)), _name(std::move(name)) {
    if (EngineState* state = EngineAccess::TryState()) state->live.emplace(_instanceId, this);
}

bool Object::IsAlive(int instanceId, const Object* object) {
    const EngineState* state = EngineAccess::TryState();
    if (!state || !object) return false;
    auto found = state->live.find(instanceId);
    return found != state->live.end() && found->second == object;
}

Object::~Object() {
    if (EngineState* state = EngineAccess::TryState()) state->live.erase(_instanceId);
}

}  // namespace Platform::Engine
