/*
 * Keeps tab pages in step with their toggles: a toggle turning on or the popup showing leads to
 * UpdateViews, and hiding cleans up the view chosen last.
 */
#include "game/ui/api/Tabs/BaseTabViewPopup.h"

namespace Game::UI {

void BaseTabViewPopup::OnConstruct() {
    for (const InGameShopTabToggle& tab : tabs) {
        if (!tab.Toggle) continue;
        tab.Toggle->GetOnValueChanged().AddListener([this](bool isOn) {
            if (isOn) UpdateViews();
        });
    }
    if (popup) {
        popup->onShow.AddListener([this] { OnWindowVisible(); });
        popup->onHide.AddListener([this] { OnWindowHidden(); });
    }
}

// With tabs off, on, on, the first is cleaned up, the second painted and the third left untouched.
// Views must bear repeated CleanUp calls, as every pass cleans the tabs that are off.
void BaseTabViewPopup::UpdateViews() {
    const InGameShopTabToggle* chosen = nullptr;
    for (const InGameShopTabToggle& tab : tabs) {
        if (tab.IsOn()) {
            if (!chosen) chosen = &tab;
        }
    }
    for (const InGameShopTabToggle& tab : tabs) {
        if (!tab.IsOn()) tab.OnToggled(false);
    }
    if (!chosen) return;
    chosen->OnToggled(true);
    _currentView = chosen->View;
}

void BaseTabViewPopup::OnWindowHidden() {
    if (_currentView) _currentView->CleanUp();
}

}  // namespace Game::UI
