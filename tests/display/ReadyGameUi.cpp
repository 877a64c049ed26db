/*
 * Loads the game's content, builds its UI scene and puts the loading screen into its faded-out
 * state without running the fade. HideLoadingScreen and Canvas search the scenes for objects, so
 * they find something only after Build.
 */
#include "tests/display/ReadyGameUi.h"

#include <exception>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "app/GameContent.h"
#include "app/Scenes/UIScene.h"
#include "game/loading/GameLoadingScreen.h"

namespace Tests::Display {

std::shared_ptr<const App::GameContent> ReadyGameUi::Content(std::string& error) {
    try {
        return App::GameContent::Load(std::string(KORVO_CONTENT_DIR));
    } catch (const std::exception& failure) {
        // `error` is written only on this path, so callers test the returned pointer.
        error = failure.what();
        return nullptr;
    }
}

void ReadyGameUi::Build(Platform::Engine::Scene& scene, const App::GameContent& content) {
    App::BuildUIScene(scene, content);
}

bool ReadyGameUi::HideLoadingScreen(Platform::Engine::SceneManager& scenes) {
    auto* screen = scenes.FindObjectOfType<Game::Loading::GameLoadingScreen>(true);
    Platform::Ui::CanvasGroup* group = screen ? screen->blockingUI.Get() : nullptr;
    // Also reached when the screen exists but its blockingUI is empty.
    if (!group) return false;
    // What the screen's fade leaves at the game's ready state.
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // Only the group changes; the screen's object stays active, which the frame tests assert
    // before switching it off themselves.
    group->SetAlpha(0.0f);
    return true;
}

Platform::Ui::RectTransform* ReadyGameUi::Canvas(Platform::Engine::SceneManager& scenes) {
    auto* canvas = scenes.FindObjectOfType<Platform::Ui::Canvas>();
    return canvas ? &canvas->GetCanvasRect() : nullptr;
}

}  // namespace Tests::Display
