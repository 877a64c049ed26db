#pragma once

#include <string>

namespace Game::Hud {

// A HUD element shown and hidden with the others of its group.
class ITogglableHudElement {
public:
    virtual ~ITogglableHudElement() = default;
    virtual const std::string& Group() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

// May veto showing or hiding the groups it handles (a running world event keeps some
// groups hidden).
class IHudGroupCustomVisibilityHandler {
public:
    virtual ~IHudGroupCustomVisibilityHandler() = default;
    virtual bool CanToggleGroup(const std::string& group, bool visible) = 0;
    virtual bool ShouldHandleGroup(const std::string& group) = 0;
};

// Named groups of HUD elements that features show and hide together.
class IHudElementGroupsService {
public:
    virtual ~IHudElementGroupsService() = default;
    virtual void RegisterElement(ITogglableHudElement& element) = 0;
    virtual void UnregisterElement(ITogglableHudElement& element) = 0;
    virtual void RegisterGroupCustomVisibilityHandler(IHudGroupCustomVisibilityHandler& handler) = 0;
    virtual void UnregisterGroupCustomVisibilityHandler(IHudGroupCustomVisibilityHandler& handler) = 0;
    virtual void SetGroupVisible(const std::string& group, bool visible) = 0;
    virtual bool CanToggleElement(const ITogglableHudElement* element, bool visible) = 0;
};

}  // namespace Game::Hud
