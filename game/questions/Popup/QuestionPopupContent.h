#pragma once

#include <memory>

#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Questions {

class McqChoiceComponent;
class McqQuestionPopup;

// The question popup's template on the UI canvas: a centred window over a dimmer with the
// run's title and a close button, the mastery row, the question and its answers side by
// side (the question's picture under its text, a button that enlarges it), the report and
// next buttons, the loading and error views with the retry button, a busy indicator over
// the content, and the enlarged question over the whole screen. Built inactive, then
// active; the caller injects the returned popup's object.
class QuestionPopupContent final {
public:
    static McqQuestionPopup& BuildQuestionPopup(Platform::Ui::RectTransform& canvas,
                                                std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
    // One answer button under the parent (the popup's template), not yet injected.
    static McqChoiceComponent& BuildChoice(Platform::Ui::RectTransform& parent);
};

}  // namespace Game::Questions
