/*
 * Puts text on the tag's label, or does nothing without one.
 */
#include "game/tower/GradePanels/GradePanelSATTab.h"

#include "Platform/Ui/Label.h"

namespace Game::Tower {

void GradePanelSATTab::SetLabel(const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace Game::Tower
