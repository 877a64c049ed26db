#pragma once

#include "Platform/Ai/Fwd.h"
#include "Platform/Engine/Component.h"

namespace Platform::Ai {

// What others call of an agent from outside its step: emotes and resets, passed to the
// AISystem on the same object (taken when it wakes). Without one, both are logged.
class AIEventsManager : public Engine::Component {
public:
    void PlayEmoteAnimation(int index);
    void ResetAI();

    AISystem* GetAISystem() const { return _system; }

protected:
    void Awake() override;

private:
    AISystem* System();

    AISystem* _system = nullptr;
};

}  // namespace Platform::Ai
