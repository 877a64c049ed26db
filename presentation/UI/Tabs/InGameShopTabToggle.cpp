/*
 * Switches a tab's content on or off before telling its view to repaint or clean up; either may be
 * missing.
 */
#include "presentation/UI/Tabs/InGameShopTabToggle.h"

namespace Runtime::UI {

void InGameShopTabToggle::OnToggled(bool isOn) const {
    if (Content && Content->IsActiveSelf() != isOn) Content->SetActive(isOn);
    if (!View) return;
    if (isOn) View->Repaint();
    else View->CleanUp();
}

}  // namespace Runtime::UI
