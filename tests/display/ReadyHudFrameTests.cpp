#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/WindowedLoop.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/RectTransform.h"
#include "game/loading/GameEventsDialog.h"
#include "game/loading/GameLoadingScreen.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/update/api/ForceUpdatePopup.h"
#include "platform/render/demo/DemoScenes.h"
#include "platform/render/tests/RenderFixture.h"
#include "tests/display/ReadyGameUi.h"

namespace Tests::Display {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;

// Enough frames for every popup's hiding and the HUD's first layout to settle.
constexpr int SettleFrames = 30;
constexpr double FrameSeconds = 0.02;

// The game's UI once it is ready, drawn through the window on the software renderer.
class ReadyHudFrame : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& display = Platform::Render::Testing::VirtualDisplay::Require();
        if (!display.Ok()) GTEST_SKIP() << "no display to draw on: " << display.Error();
        std::string error;
        content = ReadyGameUi::Content(error);
        ASSERT_TRUE(content) << error;
        // The popups' window animations tween on the engine's frame loop, as in the game.
        program = std::make_unique<Platform::Render::Demo::DemoProgram>([this](Platform::Engine::Scene& scene) {
            if (!Platform::Tween::TweenManager::TryCurrent())
                tweens = std::make_unique<Platform::Tween::TweenManager>();
            ReadyGameUi::Build(scene, *content);
        });
        Step(2);
        ASSERT_TRUE(ReadyGameUi::HideLoadingScreen(Scenes()));
        Step(SettleFrames);
        auto opened = Platform::Render::WindowedLoop::Open(&program->Input(), Platform::Render::Demo::LoopOptions());
        ASSERT_TRUE(opened.loop) << opened.error;
        loop = std::move(opened.loop);
    }
    void TearDown() override {
        loop.reset();
        // The tweens go after the engine, as in the game.
        program.reset();
        tweens.reset();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) program->Get().Step(FrameSeconds);
    }
    SceneManager& Scenes() { return program->Get().Scenes(); }
    // One windowed frame; what it drew.
    Platform::Render::Renderer::Statistics Frame() {
        EXPECT_TRUE(loop->Frame(program->Get()));
        return loop->GetRenderer().LastFrame();
    }

    std::shared_ptr<const App::GameContent> content;
    std::unique_ptr<Platform::Tween::TweenManager> tweens;
    std::unique_ptr<Platform::Render::Demo::DemoProgram> program;
    std::unique_ptr<Platform::Render::WindowedLoop> loop;
};

template <class T>
GameObject* ObjectOf(SceneManager& scenes) {
    T* found = scenes.FindObjectOfType<T>(true);
    return found ? &found->GetGameObject() : nullptr;
}

// A hidden window draws nothing: taking it out of the frame changes neither the
// graphics drawn nor the draw calls. The HUD itself, taken out, does.
TEST_F(ReadyHudFrame, HiddenScreensAndPopupsDrawNothingAndTheHudDraws) {
    const Platform::Render::Renderer::Statistics ready = Frame();
    EXPECT_GT(ready.uiGraphics, 0);
    EXPECT_GT(ready.uiDrawCalls, 0);

    struct Hidden {
        std::string name;
        std::function<GameObject*(SceneManager&)> find;
    };
    const std::vector<Hidden> hidden = {
        {"the loading screen", ObjectOf<Game::Loading::GameLoadingScreen>},
        {"the game-events dialog", ObjectOf<Game::Loading::GameEventsDialog>},
        {"the forced-update popup", ObjectOf<Game::Update::ForceUpdatePopup>},
        {"the loading popup", ObjectOf<Game::Loading::UILoadingPopup>},
    };
    for (const Hidden& each : hidden) {
        SCOPED_TRACE(each.name);
        GameObject* object = each.find(Scenes());
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->IsActiveInHierarchy());
        object->SetActive(false);
        const auto without = Frame();
        object->SetActive(true);
        EXPECT_EQ(without.uiGraphics, ready.uiGraphics);
        EXPECT_EQ(without.uiDrawCalls, ready.uiDrawCalls);
    }

    Platform::Ui::RectTransform* canvas = ReadyGameUi::Canvas(Scenes());
    ASSERT_NE(canvas, nullptr);
    Platform::Engine::Transform* hud = canvas->GetTransform().Find("HUD");
    ASSERT_NE(hud, nullptr);
    hud->GetGameObject().SetActive(false);
    const auto withoutHud = Frame();
    hud->GetGameObject().SetActive(true);
    EXPECT_LT(withoutHud.uiGraphics, ready.uiGraphics);
}

// The still HUD draws what it kept: nothing is built again frame after frame.
TEST_F(ReadyHudFrame, AStillHudIsNotBuiltAgain) {
    Frame();
    const auto still = Frame();
    EXPECT_EQ(still.uiRebuiltCanvases, 0);
    EXPECT_GT(still.uiGraphics, 0);
}

}  // namespace
}  // namespace Tests::Display
