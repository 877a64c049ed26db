/*
 * Switches the page object before its view, so Repaint follows activation and CleanUp follows
 * deactivation.
 */
#include "game/ui/api/Tabs/InGameShopTab.h"

#include "game/ui/api/UIComponentExtension.h"

namespace Game::UI {

void InGameShopTabToggle::OnToggled(bool isOn) const {
    UIComponentExtension::SetActiveIfChanged(Content, isOn);
    if (!View) return;
    if (isOn) View->Repaint();
    else View->CleanUp();
}

}  // namespace Game::UI
