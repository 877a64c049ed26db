#pragma once

#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"

namespace Game::UI {

// A fixed tooltip text for the listener on the same object.
class UITooltipItem : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    std::string tip;

    // Resolves the shared tooltip and binds the listener with this item's text.
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<ITooltip> tooltip);

private:
    UITooltipListener* _listener = nullptr;
};

}  // namespace Game::UI
