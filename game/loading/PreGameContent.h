#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Loading {

// The pre-game screens' share of the UI scene.
class PreGameContent {
public:
    static constexpr const char* GameLoadingScreenObjectName = "GameLoadingScreen";
    static constexpr const char* GameEventsDialogObjectName = "GameEventsDialog";
    static constexpr const char* ForceUpdatePopupObjectName = "ForceUpdatePopup";

    // The blocking screen stretched over the canvas, drawn over everything built before
    // it, with its animation, help panel and log-out button. Returns its object, for the
    // scene's injector to list.
    static Platform::Engine::GameObject& BuildGameLoadingScreen(Platform::Ui::RectTransform& canvas);
    // The load-error dialog: a message box of its own under the canvas, with the
    // GameEventsDialog beside its UIDialog, so that opening it puts it over the loading
    // screen. Returns its object, for the scene's injector to list.
    static Platform::Engine::GameObject& BuildGameEventsDialog(
        Platform::Ui::RectTransform& canvas, std::shared_ptr<const UI::PopupAnimationConfig> animation);
    // The forced-update popup under the canvas, hidden: title, message and the update
    // button. Returns its object, for the scene's injector to list.
    static Platform::Engine::GameObject& BuildForceUpdatePopup(
        Platform::Ui::RectTransform& canvas, std::shared_ptr<const UI::PopupAnimationConfig> animation);
};

}  // namespace Game::Loading
