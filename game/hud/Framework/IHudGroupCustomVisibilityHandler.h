#pragma once

#include <string>

namespace Game::Hud {

// May veto showing or hiding the groups it handles (a running world event keeps some
// groups hidden).
class IHudGroupCustomVisibilityHandler {
public:
    virtual ~IHudGroupCustomVisibilityHandler() = default;
    virtual bool CanToggleGroup(const std::string& group, bool visible) = 0;
    virtual bool ShouldHandleGroup(const std::string& group) = 0;
};

}  // namespace Game::Hud
