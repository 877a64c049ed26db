#pragma once

#include "game/world/Interactions/BaseInteractionFeedback.h"

namespace Game::World {

// Feedback on from the start interaction (the pointer entering, by default) until the end
// one (the pointer leaving).
class UserInputInteractionFeedback final
    : public BaseInteractionFeedback<WorldElementInputInteractionType, WorldElementInputInteractionEventArgs> {
public:
    WorldElementInputInteractionType StartEventType = WorldElementInputInteractionType::PointerEnter;
    WorldElementInputInteractionType EndEventType = WorldElementInputInteractionType::PointerExit;

protected:
    bool ShouldProcessEvent(const WorldElementInputInteractionEventArgs& args) const override {
        return BaseInteractionFeedback::ShouldProcessEvent(args) &&
               (args.InteractionType() == StartEventType || args.InteractionType() == EndEventType);
    }
    void ProcessInteractionEvent(const WorldElementInputInteractionEventArgs& args) override {
        ToggleFeedback(args.InteractionType() == StartEventType);
    }
};

}  // namespace Game::World
