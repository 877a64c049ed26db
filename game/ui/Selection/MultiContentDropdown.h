#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/Selection/IMultiContentDropdown.h"
#include "game/ui/api/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// A panel of free content that a primary click on the dropdown's own object opens, and
// a click anywhere outside it or on one of its group's items closes. While it is open a
// transparent blocker just below it catches the outside clicks. It starts closed, and
// leaves the registry when it is destroyed.
class MultiContentDropdown : public Game::World::CompositeSubscriberComponent,
                             public IMultiContentDropdown,
                             public Platform::Ui::IPointerClickHandler {
public:
    std::string groupId;
    // Carries a canvas, a graphic raycaster and a canvas group.
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> dropdown;

    ~MultiContentDropdown() override;

    const std::string& GroupId() const override { return groupId; }
    // Ignored once the dropdown is being destroyed.
    void Toggle(bool isOn) override;
    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;

    bool HasBlocker() const { return _blocker.Get() != nullptr; }
    Platform::Engine::GameObject* Blocker() const { return _blocker.Get(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateBlocker();
    void DestroyBlocker();
    void LeaveRegistry();

    Platform::Engine::ObjectHandle<Platform::Ui::Canvas> _dropdownCanvas;
    Platform::Engine::ObjectHandle<Platform::Ui::GraphicRaycaster> _dropdownRaycaster;
    Platform::Engine::ObjectHandle<Platform::Ui::CanvasGroup> _dropdownCanvasGroup;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _blocker;
    std::shared_ptr<IMultiDropdownRegistry> _dropdownRegistry;
    bool _destroyed = false;
};

}  // namespace Game::UI
