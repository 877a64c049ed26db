#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "app/Fwd.h"

namespace Tests::Display {

// The game's UI scene as the game makes it (App::BuildUIScene over the shipped content),
// left as it stands once the game is ready: the loading screen faded out, every popup
// hidden, the HUD up. Built without the game's services: nothing is injected, and the
// frame is about what is drawn.
class ReadyGameUi {
public:
    // The shipped content, read once; an error names what could not be read.
    static std::shared_ptr<const App::GameContent> Content(std::string& error);

    // Builds the UI scene into `scene`.
    static void Build(Platform::Engine::Scene& scene, const App::GameContent& content);
    // After the engine's first frames: the loading screen as the ready game leaves it.
    // False when the scene has no loading screen.
    static bool HideLoadingScreen(Platform::Engine::SceneManager& scenes);
    // The canvas the game draws on, or null.
    static Platform::Ui::RectTransform* Canvas(Platform::Engine::SceneManager& scenes);
};

}  // namespace Tests::Display
