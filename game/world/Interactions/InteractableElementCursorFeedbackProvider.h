#pragma once

#include <memory>

#include "game/input/api/Cursors/IGameCursorManager.h"
#include "game/world/Interactions/BaseInteractionFeedbackProvider.h"

namespace Game::World {

// The element's cursor while its feedback is on, the default cursor when it turns off.
class InteractableElementCursorFeedbackProvider final : public BaseInteractionFeedbackProvider {
protected:
    void OnConstruct() override {
        BaseInteractionFeedbackProvider::OnConstruct();
        _cursorManager = Resolver().Resolve<Game::Input::IGameCursorManager>();
    }
    void OnFeedbackEvent(const InteractableFeedbackEventArgs& args) override {
        const auto& feedback = args.Feedback();
        if (!feedback || !feedback->UseCursorFeedback) return;
        _cursorManager->TrySetCursor(args.IsOn() ? feedback->CursorFeedback : nullptr);
    }

private:
    std::shared_ptr<Game::Input::IGameCursorManager> _cursorManager;
};

}  // namespace Game::World
