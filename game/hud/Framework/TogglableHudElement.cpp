/*
 * Ties an element's alpha to its group: it joins the groups service on construction, and the
 * service is asked before each change of visibility.
 */
#include "game/hud/Framework/TogglableHudElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ui/api/Positioners/CanvasGroupExtensions.h"

namespace Game::Hud {

void TogglableHudElement::OnConstruct() {
    _groups = Resolver().Resolve<IHudElementGroupsService>();
    _groups->RegisterElement(*this);
}

void TogglableHudElement::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    if (_groups) _groups->UnregisterElement(*this);
}

bool TogglableHudElement::IsVisible() const {
    const Platform::Ui::CanvasGroup* alphaGroup = canvasGroup.Get();
    if (!alphaGroup) return false;
    const float alpha = alphaGroup->GetAlpha();
    // The tolerance scales with alpha: at 0.5 it is 5e-7, so 0.5 counts as visible. The fixed
    // floor matters just for values next to zero, which count as hidden, as do zero and negative
    // alpha.
    const float tolerance = std::max(1e-6f * std::abs(alpha), std::numeric_limits<float>::denorm_min() * 8.0f);
    return alpha > 0.0f && std::abs(alpha) >= tolerance;
}

void TogglableHudElement::SetVisible(bool visible) {
    if (!_groups || !_groups->CanToggleElement(this, visible)) return;
    if (Platform::Ui::CanvasGroup* alphaGroup = canvasGroup.Get()) {
        Game::UI::CanvasGroupExtensions::SetVisible(*alphaGroup, visible);
    }
}

}  // namespace Game::Hud
