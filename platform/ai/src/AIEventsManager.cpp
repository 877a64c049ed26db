/*
 * Forwards emotes and resets to the AISystem on the same object; when there is none, the call ends
 * after a warning.
 */
#include "Platform/Ai/AIEventsManager.h"

#include "Platform/Ai/AISystem.h"
#include "Platform/Log/Debug.h"

namespace Platform::Ai {

void AIEventsManager::Awake() { _system = GetComponent<AISystem>(); }

AISystem* AIEventsManager::System() {
    // Looked for again while none is known, so an AISystem added after Awake is still found.
    if (!_system) _system = GetComponent<AISystem>();
    if (!_system) Log::Debug::LogWarning("AIEventsManager: no AISystem on the object", this);
    return _system;
}

void AIEventsManager::PlayEmoteAnimation(int index) {
    if (AISystem* system = System()) system->PlayEmoteAnimation(index);
}

void AIEventsManager::ResetAI() {
    if (AISystem* system = System()) system->ResetAI();
}

}  // namespace Platform::Ai
