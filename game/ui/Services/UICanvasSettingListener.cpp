/*
 * Turns a change of the visibility setting into canvases switched on or off. The change handler
 * filters the events and hands the current flags to Apply, which can also be called directly and
 * tests every descriptor against them.
 */
#include "game/ui/Services/UICanvasSettingListener.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"

namespace Game::UI {

Platform::Async::Task<void> UICanvasSettingListener::OnGameSettingChanged(
    std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
    // Other settings are ignored, as is a change that arrives while no settings object is
    // available.
    if (args && args->ChangedSetting() == Game::Startup::GameSetting::UserInterfaceVisibilityFlags && GameSettings())
        Apply(GameSettings()->UserInterfaceFlags());
    return Platform::Async::CompletedTask();
}

void UICanvasSettingListener::Apply(Game::Startup::UserInterfaceFlags current) {
    // A copy: switching a canvas runs call-backs that may change the list.
    const std::vector<CanvasDescriptor> descriptors = canvases;
    for (const CanvasDescriptor& descriptor : descriptors) {
        Platform::Ui::Canvas* canvas = descriptor.canvas.Get();
        if (!canvas) continue;
        // With descriptor bits 0110, current flags 0100 share a bit and switch the canvas off,
        // while 1001 share none and leave it on.
        const bool enabled = (current & descriptor.flags) == Game::Startup::UserInterfaceFlags::None;
        canvas->SetEnabled(enabled);
        if (auto* raycaster = canvas->GetGameObject().GetComponent<Platform::Ui::GraphicRaycaster>())
            raycaster->SetEnabled(enabled);
    }
}

}  // namespace Game::UI
