/*
 * Joins the factory from the frame update, once per enabled spell, and leaves it on disable.
 */
#include "game/hud/Framework/HudSectionElement.h"

namespace Game::Hud {

void HudSectionElement::OnConstruct() { _hudElementFactory = Resolver().Resolve<IHudElementFactory>(); }

void HudSectionElement::Update() {
    if (_registered || !_hudElementFactory) return;
    _registered = true;
    _hudElementFactory->RegisterElement(*this);
}

void HudSectionElement::OnDisable() {
    CompositeSubscriberComponent::OnDisable();
    if (_hudElementFactory) _hudElementFactory->UnregisterElement(*this);
    // Cleared so that the first update after enabling again registers the element anew.
    _registered = false;
}

void HudSectionElement::OnDestroy() {
    if (_hudElementFactory) _hudElementFactory->ForgetElement(*this);
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Hud
