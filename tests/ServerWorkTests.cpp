#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/FrameStepping.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Startup/AutoDependencyInjector.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "tests/HudChecks.h"
#include "tests/ProgramFixture.h"

namespace App::Testing {
namespace {

// The pictures the images of the loaded scenes show, inactive ones included, by name:
// those whose pixels were made (painted or decoded) and those that stand without pixels.
struct Pictures {
    std::set<std::string> Painted;
    std::set<std::string> Unpainted;
};

Pictures PicturesOfTheScenes(const Platform::Engine::SceneManager& scenes) {
    Pictures pictures;
    const auto note = [&pictures](const Platform::Ui::Texture2D* texture, const std::string& name) {
        if (!texture) return;
        (texture->GetPixels().empty() ? pictures.Unpainted : pictures.Painted).insert(name);
    };
    for (const Platform::Ui::Image* image : scenes.FindObjectsOfType<Platform::Ui::Image>(true)) {
        if (const auto& sprite = image->GetSprite()) note(sprite->GetTexture().get(), sprite->GetName());
    }
    for (const Platform::Ui::RawImage* image : scenes.FindObjectsOfType<Platform::Ui::RawImage>(true)) {
        if (const auto& texture = image->GetTexture()) note(texture.get(), texture->GetName());
    }
    return pictures;
}

// The scene components that a scene's injector hands to the root scope, and below them,
// that were never constructed by it, by object name.
std::vector<std::string> NotInjected(const Platform::Engine::SceneManager& scenes) {
    std::vector<std::string> missing;
    for (const auto* injector : scenes.FindObjectsOfType<Game::Startup::AutoDependencyInjector>(true)) {
        for (const Platform::Engine::GameObject* object : injector->autoInjectSceneObjects) {
            if (!object) {
                missing.push_back(injector->GetGameObject().GetName() + ": an empty entry");
                continue;
            }
            for (const auto* component :
                 object->GetComponentsInChildren<Game::World::CompositeSubscriberComponent>(true)) {
                if (!component->Initialized()) missing.push_back(component->GetGameObject().GetName());
            }
        }
    }
    return missing;
}

using ServerWork = ProgramFixture;

// Every object a scene asks the root scope to inject gets its dependencies on the server,
// before and after GameReady, and nothing the scenes or the services reach goes
// unresolved: the display-only work the server leaves out takes no service with it.
TEST_F(ServerWork, TheRootScopeResolvesEveryServiceASceneAsksFor) {
    Platform::Engine::Engine& engine = program->Engine();
    EXPECT_THAT(NotInjected(engine.Scenes()), ::testing::IsEmpty());

    auto states = scope->Container()->Resolve<Game::Startup::IStateContainer>();
    Platform::Async::Task<void> ready =
        states->SetGameStateAsync(std::make_shared<Game::Startup::GameReadyEventArgs>("student"), {});
    Finish(ready);
    for (int frame = 0; frame < 120; ++frame) engine.Step(FrameSeconds);

    EXPECT_THAT(NotInjected(engine.Scenes()), ::testing::IsEmpty());
    EXPECT_THAT(HudElementsNotLive(engine.Scenes()), ::testing::IsEmpty());
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

// The server builds the HUD, the loading screen, the dialogs and the shop with their
// pictures' sizes and names, and paints none of them.
TEST_F(ServerWork, NoPictureOfTheScenesIsPainted) {
    const Pictures pictures = PicturesOfTheScenes(program->Engine().Scenes());
    EXPECT_THAT(pictures.Painted, ::testing::IsEmpty());
    EXPECT_THAT(pictures.Unpainted, ::testing::Contains("hud-panel")) << "the pictures stand, unpainted";
}

using PlayerWork = PlayerProgramFixture;

// The same scenes on a player: each picture the server leaves unpainted is painted here,
// so the server's empty list above is the server's own doing.
TEST_F(PlayerWork, EveryPictureOfTheScenesIsPainted) {
    const Pictures pictures = PicturesOfTheScenes(program->Engine().Scenes());
    EXPECT_THAT(pictures.Unpainted, ::testing::IsEmpty());
    EXPECT_THAT(pictures.Painted, ::testing::IsSupersetOf({"hud-panel", "hud-circle", "loading-backdrop"}));
}

}  // namespace
}  // namespace App::Testing
