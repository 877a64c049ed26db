/*
 * Steps the selection through a list of fields when the Tab action fires. Subscribing attaches one
 * handler to the action and unsubscribing removes it, while OnTab and SetSelected share the
 * current index.
 */
#include "game/ui/Forms/TabSelector.h"

#include "Platform/Engine/GameObject.h"

namespace Game::UI {

namespace {
ITabSelectable* AsSelectable(const Platform::Engine::ObjectHandle<Platform::Engine::Component>& entry) {
    return dynamic_cast<ITabSelectable*>(entry.Get());
}
}  // namespace

void TabSelector::RefreshSelectables() {
    selectables.clear();
    for (ITabSelectable* selectable : GetGameObject().GetComponentsInChildren<ITabSelectable>(true)) {
        auto* component = dynamic_cast<Platform::Engine::Component*>(selectable);
        // Leaves out selectables on the selector's own object; only those on objects below it are
        // listed.
        if (component != nullptr && component->GetGameObject().GetInstanceID() != GetGameObject().GetInstanceID()) {
            selectables.emplace_back(component);
        }
    }
}

void TabSelector::SetSelected(const ITabSelectable& selectable) {
    for (std::size_t index = 0; index < selectables.size(); ++index) {
        const ITabSelectable* entry = AsSelectable(selectables[index]);
        // Matches by Id, first match first; an unknown field leaves the index unchanged.
        if (entry != nullptr && entry->Id() == selectable.Id()) {
            _currentIndex = static_cast<int>(index);
            return;
        }
    }
}

void TabSelector::OnConstruct() {
    _inputManager = Resolver().TryResolve<Game::Input::IInputManager>();
    if (_inputManager) _tab = _inputManager->FindAction("UI", "Tab");
}

std::vector<Platform::Bus::Subscription> TabSelector::SubscribeToEvents() {
    // The handler sits on the action itself; the bag stays empty.
    if (_tab != nullptr && !_tabHandler) _tabHandler = _tab->AddPerformedHandler([this] { OnTab(); });
    return {};
}

void TabSelector::OnUnsubscribed() {
    if (_tab != nullptr && _tabHandler) _tab->RemovePerformedHandler(*_tabHandler);
    _tabHandler.reset();
}

void TabSelector::OnTab() {
    if (selectables.empty()) return;
    // With 3 fields, index 2 goes to 3 % 3 = 0. The remainder also brings an index left over from
    // a longer list back into range. A field that is gone still uses up its step, so the next
    // press moves past it.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(selectables.size());
    if (ITabSelectable* next = AsSelectable(selectables[static_cast<std::size_t>(_currentIndex)])) next->Select();
}

}  // namespace Game::UI
