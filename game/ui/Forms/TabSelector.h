#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/input/api/IInputAction.h"
#include "game/input/api/IInputManager.h"
#include "game/ui/Forms/ITabSelectable.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// Moves the focus through a form's fields on each Tab of the "UI" map, in the stored
// order, wrapping from the last field to the first. A field chosen by the pointer resets
// the position, so the next Tab goes to the field after it.
class TabSelector : public Game::World::CompositeSubscriberComponent, public ITabSelector {
public:
    // The fields in hierarchy order; each is a component that is an ITabSelectable.
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::Component>> selectables;

    // Collects every ITabSelectable below this object, inactive ones included.
    void RefreshSelectables();
    void SetSelected(const ITabSelectable& selectable) override;
    int CurrentIndex() const { return _currentIndex; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnUnsubscribed() override;

private:
    void OnTab();

    int _currentIndex = 0;
    // The manager owns the action; holding it keeps the action alive.
    std::shared_ptr<Game::Input::IInputManager> _inputManager;
    Game::Input::IInputAction* _tab = nullptr;
    std::optional<Game::Input::PerformedHandlerId> _tabHandler;
};

}  // namespace Game::UI
