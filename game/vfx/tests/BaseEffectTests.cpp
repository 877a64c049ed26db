/*
 * Plays a BaseEffect on a stepped engine and checks when its object is shown. The fixture builds a
 * hidden object whose effect lives for 1 s and rests for 0.5 s. Each test calls Play, advances
 * quarter-second frames and samples the active flag or the recorded log. Time moves only when a
 * test steps the engine, so the expected lists are exact.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/vfx/api/BaseEffect.h"

namespace Game::Vfx::Testing {
namespace {

// Quarter-second frames, so every wait ends on a frame boundary.
constexpr double Frame = 0.25;

struct EffectFixture {
    EffectFixture() {
        engine.Get().Scenes().RegisterScene("Effects", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Effects");
        object = &scene->CreateGameObject("Effect");
        effect = object->AddComponent<BaseEffect>();
        effect->lifeTime = 1.0f;
        effect->repeatCooldown = 0.5f;
        object->SetActive(false);
    }
    // Whether the object is shown at each half second from now on, for `seconds`.
    std::vector<bool> ShownEveryHalfSecond(double seconds) {
        // Two 0.25 s frames run before each sample, so the first value is taken at 0.5 s, not at
        // 0; 4.5 s gives nine values.
        std::vector<bool> shown;
        for (double t = 0; t < seconds; t += 0.5) {
            engine.Steps(2, Frame);
            shown.push_back(object->IsActiveSelf());
        }
        return shown;
    }

    // Declared before the engine, so it is destroyed after it and still records during the
    // engine's teardown.
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    Platform::Engine::GameObject* object = nullptr;
    BaseEffect* effect = nullptr;
};

TEST(BaseEffectTest, ARepeatingPlayShowsForItsLifetimeAndRestsBetweenShows) {
    EffectFixture fixture;
    fixture.engine.Step(Frame);
    fixture.effect->Play(true, 1.0f);
    // 0.5: waiting; 1.0-2.0 shown; 2.0-2.5 resting; 2.5-3.5 shown; 3.5-4.0 resting.
    EXPECT_EQ(fixture.ShownEveryHalfSecond(4.5),
              (std::vector<bool>{false, true, true, false, true, true, false, true, true}));
    fixture.effect->Stop();
    const bool shownWhenStopped = fixture.object->IsActiveSelf();
    EXPECT_EQ(fixture.ShownEveryHalfSecond(3), std::vector<bool>(6, shownWhenStopped));
    EXPECT_FALSE(fixture.effect->IsPlaying());
}

TEST(BaseEffectTest, APlayThatDoesNotRepeatStaysShownAndANewPlayReplacesTheOld) {
    EffectFixture fixture;
    fixture.effect->Play(false, 0.0f);
    EXPECT_EQ(fixture.ShownEveryHalfSecond(3), std::vector<bool>(6, true));
    fixture.object->SetActive(false);
    fixture.effect->Play(true, 2.0f);
    // With the 2 s delay all three samples would be false. The 0.5 s delay shows the object from
    // 0.5 to 1.5 s, hence true, true, false.
    fixture.effect->Play(true, 0.5f);
    EXPECT_EQ(fixture.ShownEveryHalfSecond(1.5), (std::vector<bool>{true, true, false}));
}

TEST(BaseEffectTest, AnEffectDestroyedWhilePlayingIsNeverTouchedAgain) {
    EffectFixture fixture;
    fixture.effect->Play(true, 0.5f);
    fixture.engine.Steps(3, Frame);
    Platform::Engine::GameObject::Destroy(*fixture.object);
    // Ten seconds cover several 1.5 s cycles, so a leftover repeat would have come due.
    fixture.engine.Steps(40, Frame);
    EXPECT_TRUE(fixture.log.Exceptions().empty());
}

}  // namespace
}  // namespace Game::Vfx::Testing
