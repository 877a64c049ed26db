#pragma once

#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/CanvasGroup.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"

namespace Game::Hud {

// The layer of on-screen controls over the HUD: shown exactly while the input manager
// says the on-screen controls are visible (a touch platform, or the setting that enables
// them elsewhere, in the roaming view and not paused), hidden otherwise. It starts hidden
// and stays so until the manager's next word, so a desktop run never shows it.
class MobileHUD : public Game::Startup::SubscriberComponentWithSettings {
public:
    // Content: the alpha group of the whole layer.
    Platform::Engine::ObjectHandle<Platform::Ui::CanvasGroup> canvasGroup;

protected:
    void Awake() override;
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void SetVisible(bool visible);
};

}  // namespace Game::Hud
