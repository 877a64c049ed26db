#include "app/Scenes/HudScene.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/startup/api/Startup/AutoDependencyInjector.h"
#include "game/hud/Display/HudContent.h"

namespace App {

void BuildHudScene(Platform::Ui::RectTransform& canvas) {
    Platform::Engine::GameObject& hud = Game::Hud::HudContent::BuildHud(canvas);
    Platform::Engine::GameObject& mobileHud = Game::Hud::HudContent::BuildMobileHud(canvas);
    // The HUD's own injector, on an object of its own that nothing hides: the scene loader
    // hands it the root container with the other scopes of the loaded scenes.
    Platform::Engine::GameObject& scope = Platform::Ui::UIObjects::Create("HudLifetimeScope", canvas).GetGameObject();
    scope.AddComponent<Game::Startup::AutoDependencyInjector>()->autoInjectSceneObjects = {&hud, &mobileHud};
}

}  // namespace App
