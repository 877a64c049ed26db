#pragma once

#include "game/world/Interactions/BaseInteractionFeedbackProvider.h"

namespace Game::World {

// The outline of the element's object: enabled (added when missing) with the feedback's
// colour, width and kind while on, disabled when off.
class InteractionOutlineFeedbackProvider final : public BaseInteractionFeedbackProvider {
protected:
    void OnFeedbackEvent(const InteractableFeedbackEventArgs& args) override;
};

}  // namespace Game::World
