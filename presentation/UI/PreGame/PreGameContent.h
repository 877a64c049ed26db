#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class RectTransform;
}

namespace Runtime::UI {

// The pre-game screens' share of the UI scene.
class PreGameContent {
public:
    static constexpr const char* GameLoadingScreenObjectName = "GameLoadingScreen";

    // The blocking screen stretched over the canvas, drawn over everything built before
    // it, with its animation, help panel and log-out button. Returns its object, for the
    // scene's injector to list.
    static Platform::Engine::GameObject& BuildGameLoadingScreen(Platform::Ui::RectTransform& canvas);
};

}  // namespace Runtime::UI
