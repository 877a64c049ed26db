#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Game::Questions {

class AttributeRefillMcqRewardTrigger;
class LessonRowMcqTrigger;

// The question triggers as an editor would have placed them. Nothing is injected here: the
// scene's injector injects the objects these are on.
class McqTriggersContent final {
public:
    // The trigger that answers refill requests (the HUD's stamina bar, the stamina overlay)
    // with questions that refill "Energy", on an object of its own in the scene.
    static AttributeRefillMcqRewardTrigger& BuildAttributeRefillTrigger(Platform::Engine::Scene& scene);
    // A lesson trigger on every learning row under root (inactive ones too), bound to the
    // row's learning buttons; call it before root is injected.
    static std::vector<LessonRowMcqTrigger*> AddLessonRowTriggers(Platform::Engine::GameObject& root);
};

}  // namespace Game::Questions
