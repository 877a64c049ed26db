#pragma once

#include "game/ui/api/IAnimatableUIElement.h"
#include "game/ui/api/UIElementAnimationPhase.h"

namespace Game::UI {

// A window's show or hide animation began or finished.
class UIElementAnimateEventArgs {
public:
    UIElementAnimateEventArgs(IAnimatableUIElement* source, UIElementAnimationPhase phase)
        : _source(source), _phase(phase) {}

    IAnimatableUIElement* Source() const { return _source; }
    UIElementAnimationPhase Phase() const { return _phase; }

private:
    IAnimatableUIElement* _source;
    UIElementAnimationPhase _phase;
};

}  // namespace Game::UI
