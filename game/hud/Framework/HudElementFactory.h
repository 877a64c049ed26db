#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/hud/Framework/IHudElementFactory.h"

namespace Game::Hud {

// The one factory of the HUD: every change of its sets offers every element to every
// section and announces element changes.
class HudElementFactory : public IHudElementFactory {
public:
    explicit HudElementFactory(Platform::Di::IObjectResolver& resolver);

    void RegisterElement(HudSectionElement& element) override;
    void RegisterSection(HudSection& section) override;
    void UnregisterElement(HudSectionElement& element) override;
    void UnregisterSection(HudSection& section) override;
    void ForgetElement(HudSectionElement& element) override;

private:
    void Refresh();

    std::shared_ptr<Platform::Bus::IPublisher<HudElementChangedEventArgs>> _publisher;
    std::vector<HudSectionElement*> _elements;
    std::vector<HudSection*> _sections;
};

}  // namespace Game::Hud
