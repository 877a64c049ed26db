#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Tween/TweenManager.h"
#include "game/vfx/api/RendererFadeEffect.h"

namespace Game::Vfx::Testing {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

// Quarter-second frames: a one-second fade takes four.
constexpr double Frame = 0.25;

// Two renderers drawing with one shared, half-red material; the fade effect sits on the
// first and fades its renderer.
class RendererFade : public ::testing::Test {
protected:
    RendererFade() {
        engine.Get().Scenes().RegisterScene("Fade", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Fade");
        shared->color = {0.5f, 0.0f, 0.0f, 1.0f};
        Platform::Engine::GameObject& faded = scene->CreateGameObject("Faded");
        renderer = faded.AddComponent<Platform::Engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        other = scene->CreateGameObject("Other").AddComponent<Platform::Engine::MeshRenderer>();
        other->SetSharedMaterial(shared);
        effect = faded.AddComponent<RendererFadeEffect>();
        effect->Renderer = renderer;
        engine.Step(Frame);
    }
    float Alpha() const { return renderer->GetSharedMaterial()->color.a; }
    // The renderer's alpha after each of `frames` frames.
    std::vector<float> AlphaEachFrame(int frames) {
        std::vector<float> alphas;
        for (int i = 0; i < frames; ++i) {
            engine.Step(Frame);
            alphas.push_back(Alpha());
        }
        return alphas;
    }

    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    Platform::Tween::TweenManager tweens;
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<Platform::Engine::Material> shared = std::make_shared<Platform::Engine::Material>();
    Platform::Engine::MeshRenderer* renderer = nullptr;
    Platform::Engine::MeshRenderer* other = nullptr;
    RendererFadeEffect* effect = nullptr;
};

// The alpha goes down frame by frame to the target and the fade ends with it; the colour
// stays, and the other renderer of the shared material keeps its look.
TEST_F(RendererFade, AFadeTweensTheAlphaToItsTargetOverItsDurationOnThisRendererAlone) {
    Task<void> fade = effect->FadeAsync(0.0f, 1.0f, {});
    ASSERT_FALSE(fade.IsCompleted());
    EXPECT_NE(renderer->GetSharedMaterial(), shared) << "the renderer draws with a copy of its own";

    std::vector<float> alphas = AlphaEachFrame(3);
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        EXPECT_LT(alphas[i], i == 0 ? 1.0f : alphas[i - 1]) << "frame " << i;
        EXPECT_GT(alphas[i], 0.0f) << "frame " << i;
    }
    EXPECT_FALSE(fade.IsCompleted()) << "three quarters of a second into a one-second fade";
    engine.Steps(2, Frame);
    ASSERT_TRUE(fade.IsCompleted());
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(renderer->GetSharedMaterial()->color.r, 0.5f);
    EXPECT_FLOAT_EQ(shared->color.a, 1.0f) << "the shared material is untouched";
    EXPECT_EQ(other->GetSharedMaterial(), shared);

    // Back in again on the same copy.
    Task<void> back = effect->FadeAsync(1.0f, 0.5f, {});
    engine.Steps(3, Frame);
    ASSERT_TRUE(back.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(renderer->GetSharedMaterial(), effect->FadedMaterial());
}

// Cancelling stops the tween where it stands: the task ends cancelled and later frames
// leave the alpha alone.
TEST_F(RendererFade, CancellingTheTokenKillsTheTweenWhereItStands) {
    CancellationTokenSource cancellation;
    Task<void> fade = effect->FadeAsync(0.0f, 1.0f, cancellation.Token());
    engine.Steps(2, Frame);
    const float halfway = Alpha();
    ASSERT_LT(halfway, 1.0f);
    cancellation.Cancel();
    EXPECT_FALSE(effect->IsFading());
    EXPECT_EQ(AlphaEachFrame(4), std::vector<float>(4, halfway));
    ASSERT_TRUE(fade.IsCompleted());
    EXPECT_TRUE(fade.IsCanceled());
}

// A newer fade takes over from where the older one stands (which then ends, not
// cancelled), and removing the effect ends the fade it runs.
TEST_F(RendererFade, ANewerFadeTakesOverAndTheEffectsRemovalEndsItsFade) {
    Task<void> first = effect->FadeAsync(0.0f, 1.0f, {});
    engine.Steps(2, Frame);
    const float taken = Alpha();
    Task<void> second = effect->FadeAsync(1.0f, 1.0f, {});
    engine.Step(Frame);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_GT(Alpha(), taken) << "the newer fade rises from where the older one stood";
    EXPECT_FALSE(second.IsCompleted());

    // Removed at the end of this frame, after the tween's step of it.
    Platform::Engine::GameObject::DestroyComponent(*effect);
    engine.Step(Frame);
    const float standing = Alpha();
    EXPECT_EQ(AlphaEachFrame(3), std::vector<float>(3, standing));
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

// Without a renderer or with an index the renderer has no material at: a warning naming
// the object, nothing faded, and the task ends at once.
TEST_F(RendererFade, AFadeWithNothingToFadeWarnsAndEndsAtOnce) {
    struct Case {
        const char* name;
        bool renderer;
        int index;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"no renderer", false, 0, "RendererFadeEffect on Faded: no renderer to fade"},
        {"a second material", true, 1, "RendererFadeEffect on Faded: the renderer has no material at index 1"},
        {"a negative index", true, -1, "RendererFadeEffect on Faded: the renderer has no material at index -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        effect->Renderer = c.renderer ? renderer : nullptr;
        effect->MaterialIndex = c.index;
        Task<void> fade = effect->FadeAsync(0.0f, 1.0f, {});
        EXPECT_TRUE(fade.IsCompletedSuccessfully());
        engine.Steps(5, Frame);
        EXPECT_EQ(renderer->GetSharedMaterial(), shared);
        EXPECT_FLOAT_EQ(shared->color.a, 1.0f);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries().front().Type, Platform::Log::LogType::Warning);
        EXPECT_EQ(log.Entries().front().Message, c.warning);
    }
}

}  // namespace
}  // namespace Game::Vfx::Testing
