#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/Fwd.h"
#include "app/Fwd.h"

namespace App {

// What the first scene's root scope needs from the program, wired like scene data.
struct BootSceneServices {
    std::shared_ptr<GameContent> Content;
    std::function<void(RuntimeMainLifetimeScope&)> WireScope;
    // The run has a window whose student fills in the account forms (BuildUIScene).
    bool StudentForms = true;
};

// Registers every scene of the game under its path. A scene is code: each function
// creates the scene's objects and the references between them.
void RegisterGameScenes(Platform::Engine::SceneManager& scenes, BootSceneServices services);

}  // namespace App
