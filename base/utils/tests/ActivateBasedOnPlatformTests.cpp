/*
 * Checks that waking a component turns one of its two object lists on and the other off, chosen by
 * the platform the engine was started with. Every case builds a fresh engine and scene, puts the
 * objects in states that mostly contradict the expected result, then activates the holder and
 * reads the states back.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/utils/ActivateBasedOnPlatform.h"

namespace Base::Utils {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RuntimePlatform;

struct PlatformCase {
    RuntimePlatform Platform;
    bool Mobile;
};

class ActivateBasedOnPlatformTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(ActivateBasedOnPlatformTest, ShowsTheListOfThePlatformKindWhenItWakes) {
    Platform::Engine::EngineOptions options;
    options.Platform = GetParam().Platform;
    Platform::Testing::SteppedEngine engine(options);
    Platform::Engine::SceneManager& scenes = engine.Get().Scenes();
    scenes.RegisterScene("Scenes/Test.scene", [](Platform::Engine::Scene&) {});
    Platform::Engine::Scene& scene = scenes.LoadScene("Scenes/Test.scene");

    GameObject& mobileHud = scene.CreateGameObject("mobile");
    // Both HUD objects start in the opposite of their expected state, so an Awake that did nothing
    // would fail. On Android, "mobile" starts inactive and must end active, while "desktop" goes
    // the other way.
    mobileHud.SetActive(!GetParam().Mobile);
    GameObject& desktopHud = scene.CreateGameObject("desktop");
    desktopHud.SetActive(GetParam().Mobile);
    GameObject& alreadyRight = scene.CreateGameObject("already right");
    alreadyRight.SetActive(GetParam().Mobile);

    // Wired while inactive, as a scene file would be, so that Awake sees the lists.
    GameObject& holder = scene.CreateGameObject("holder");
    holder.SetActive(false);
    auto& component = *holder.AddComponent<ActivateBasedOnPlatform>();
    // The null entry sits before a real one, so the component has to skip it and still reach the
    // object that follows.
    component.objectsToActivateOnMobile = {&mobileHud, nullptr, &alreadyRight};
    component.objectsToActivateOnDesktop = {&desktopHud};
    // Activation is what triggers Awake, so both lists must be filled before this line.
    holder.SetActive(true);

    EXPECT_EQ(mobileHud.IsActiveSelf(), GetParam().Mobile);
    EXPECT_EQ(desktopHud.IsActiveSelf(), !GetParam().Mobile);
    EXPECT_EQ(alreadyRight.IsActiveSelf(), GetParam().Mobile);
}

INSTANTIATE_TEST_SUITE_P(Platforms, ActivateBasedOnPlatformTest,
                         testing::Values(PlatformCase{RuntimePlatform::Android, true},
                                         PlatformCase{RuntimePlatform::IPhonePlayer, true},
                                         PlatformCase{RuntimePlatform::WindowsPlayer, false},
                                         PlatformCase{RuntimePlatform::LinuxServer, false}));

}  // namespace
}  // namespace Base::Utils
