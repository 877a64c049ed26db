/*
 * Pins down who steers a roaming character: the keyboard's actions, the on-screen stick and Jump
 * button, or nobody while the roaming player refuses input. The fixture injects a
 * CharacterInputProgram, attaches the camera to a character and steps the engine once. Tests then
 * queue key presses or move the on-screen controls, and read the outcome from the program's
 * source, from the controls manager, or from a PlayerInput linked through its proxy. The last test
 * takes the longer way round, where a request handler prepares the spawned character and makes
 * that link.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/input/Character/LocalCharacterInputPreparer.h"
#include "game/input/api/Character/CustomPlayerInputProxy.h"
#include "game/input/tests/Character/CharacterInputProgram.h"

namespace Game::Input {
namespace {

using Platform::Engine::Vector2;
using Testing::CharacterInputProgram;

class RoamingCharacterInputSystemTest : public ::testing::Test {
protected:
    RoamingCharacterInputSystemTest() {
        program.Inject();
        // Attaching a character is what makes the on-screen controls show, so fixture tests start
        // with them visible. Tests that need the state before this use a program of their own.
        program.characterCamera->Attach(&program.scene->CreateGameObject("Character"));
        program.engine.Step();
    }

    // The keyboard walks right and holds "Jump"; the on-screen stick is pushed a quarter
    // right (a half after its multiplier).
    void HoldEverything() {
        program.input.QueuePress(program.keyboard.Key("d"));
        program.input.QueuePress(program.keyboard.Key("space"));
        program.stick->SetStickOffset({25.0f, 0.0f});
        // Key presses are only queued above; this step delivers them, so a test may read them once
        // the helper returns.
        program.engine.Step();
    }

    CharacterInputProgram program;
};

// Who steers the character in each situation; the roaming player answers whether roaming
// input is allowed (it says no while a pausing popup is open and in the tower view).
TEST_F(RoamingCharacterInputSystemTest, TheGatingTable) {
    struct Case {
        const char* situation;
        bool roamingInputAllowed;
        bool mobile;
        float axis;
        bool jump;
        // Kept apart from `axis` because the two differ with mobile input on: the stick gives 0.5
        // while the held "d" key still gives a raw 1.0.
        float rawAxis;
    };
    const Case cases[] = {
        {"desktop, roaming", true, false, 1.0f, true, 1.0f},
        {"mobile on: the stick, not the keyboard's Jump, but raw axes read the actions", true, true, 0.5f, false, 1.0f},
        {"phone with a pausing popup open", false, true, 0.0f, false, 0.0f},
        {"tower mode on desktop", false, false, 0.0f, false, 0.0f},
        {"tower mode on a phone", false, true, 0.0f, false, 0.0f},
    };
    // Everything is held once, before the loop, and no row steps the engine. A row therefore
    // differs from the one before it only in the gate and the mobile flag, and the source must
    // consult both at the moment it is read.
    HoldEverything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        program.roamingPlayer->roamingInputAllowed = c.roamingInputAllowed;
        program.SetMobile(c.mobile);
        EXPECT_FLOAT_EQ(program.source->GetAxis("Horizontal"), c.axis);
        EXPECT_EQ(program.source->GetButton("Jump"), c.jump);
        EXPECT_FLOAT_EQ(program.source->GetAxisRaw("Horizontal"), c.rawAxis);
        if (!c.roamingInputAllowed) {
            EXPECT_FALSE(program.source->GetDoublePress("Jump"));
            EXPECT_EQ(program.source->GetLookVector(), Vector2{});
        }
    }
}

TEST_F(RoamingCharacterInputSystemTest, WithMobileInputOnlyTheOnScreenJumpPressesWithItsFrameEdges) {
    program.SetMobile(true);
    // There is no step between the press and the reads, so the down edge belongs to the current
    // frame. The next step ends that edge while the button stays held, and the release gives its
    // up edge without a step too.
    program.jump->Press();
    EXPECT_TRUE(program.source->GetButtonDown("Jump"));
    EXPECT_TRUE(program.source->GetButton("Jump"));
    program.engine.Step();
    EXPECT_FALSE(program.source->GetButtonDown("Jump"));
    program.jump->Release();
    EXPECT_TRUE(program.source->GetButtonUp("Jump"));
    EXPECT_FALSE(program.source->GetButton("Jump"));
}

TEST(RoamingCharacterInputSystemAlone, NoRoamingPlayerMeansNoInput) {
    CharacterInputProgram alone;
    // Set before Inject. The same "d" key gives an axis of 1.0 in the fixture, so the zeros below
    // come from the absent roaming player and not from missing input.
    alone.withRoamingPlayer = false;
    alone.Inject();
    alone.input.QueuePress(alone.keyboard.Key("d"));
    alone.engine.Step();
    EXPECT_FLOAT_EQ(alone.source->GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(alone.source->GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(RoamingCharacterInputSystemTest, ThePointerComesFromTheInputManagerWhateverTheGate) {
    program.roamingPlayer->roamingInputAllowed = false;
    EXPECT_EQ(program.source->GetPointerPosition(), Vector2{}) << "no pointer device";
    program.inputManager->pointer = Vector2{30.0f, 40.0f};
    program.inputManager->hovered = true;
    EXPECT_EQ(program.source->GetPointerPosition(), (Vector2{30.0f, 40.0f}));
    EXPECT_TRUE(program.source->IsPointerOverUI());
    // Comparing the whole vector also proves that the single IsPointerOverUI call asked the input
    // manager exactly once.
    EXPECT_EQ(program.inputManager->hoverQueries, std::vector<int>{-1}) << "asked about the current pointer";
}

TEST_F(RoamingCharacterInputSystemTest, TheControlsAnswerFromTheirControlsAloneAndShowWhileACharacterIsAttached) {
    // Both flags are off, yet the stick still answers below: its reading does not depend on them.
    // The held space key must not leak into the manager's Jump either.
    program.manager->allowAxisInput = false;
    program.manager->allowButtonInput = false;
    HoldEverything();
    EXPECT_FLOAT_EQ(program.manager->GetAxis("Horizontal"), 0.5f) << "the stick, not the keyboard";
    EXPECT_FALSE(program.manager->GetButton("Jump", Platform::Character::ButtonAction::GetButton));
    EXPECT_FLOAT_EQ(program.manager->GetAxis("Fire1"), 0.0f) << "no control of that name";

    EXPECT_TRUE(program.controls->IsActiveSelf());
    program.characterCamera->Attach(nullptr);
    EXPECT_FALSE(program.controls->IsActiveSelf());
    EXPECT_EQ(program.virtualInput->GetVirtualControlsManager(), program.manager);
}

TEST(RoamingCharacterInputSystemAlone, TheControlsStayHiddenUntilTheCameraAttachesACharacter) {
    CharacterInputProgram fresh;
    fresh.Inject();
    EXPECT_FALSE(fresh.controls->IsActiveSelf());
    fresh.characterCamera->Attach(&fresh.scene->CreateGameObject("Character"));
    EXPECT_TRUE(fresh.controls->IsActiveSelf());
}

TEST_F(RoamingCharacterInputSystemTest, TheCharacterReadsThroughItsProxyOnceInjectedAndNoLongerAfterItGoes) {
    Platform::Engine::GameObject& character = program.scene->CreateGameObject("Student");
    auto* characterInput = character.AddComponent<Platform::Character::PlayerInput>();
    auto* proxy = character.AddComponent<CustomPlayerInputProxy>();
    program.engine.Step();
    EXPECT_EQ(characterInput->GetSource(), nullptr) << "nothing links it at start";

    // Injection makes the link in both directions: the PlayerInput gets the proxy as its source,
    // and the roaming source records the character. The engine step above ran without creating it.
    program.container->Inject(*proxy);
    EXPECT_EQ(characterInput->GetSource(), proxy);
    EXPECT_EQ(program.source->LinkedObject(), &character);
    HoldEverything();
    EXPECT_FLOAT_EQ(characterInput->GetAxis("Horizontal"), 1.0f);
    program.roamingPlayer->roamingInputAllowed = false;
    EXPECT_FLOAT_EQ(characterInput->GetAxis("Horizontal"), 0.0f) << "the gate applies through the proxy";

    // Destroying the proxy must clear both ends at once, or the PlayerInput would keep a pointer
    // to a destroyed component.
    Platform::Engine::GameObject::DestroyComponentImmediate(*proxy);
    EXPECT_EQ(characterInput->GetSource(), nullptr);
    EXPECT_EQ(program.source->LinkedObject(), nullptr);
}

TEST(LocalCharacterInputPreparerTest, ASpawnedCharacterIsSteeredByTheRoamingSourceThroughItsProxy) {
    using Input = Game::Startup::PrepareLocalPlayerRequestInput;
    using Output = Game::Startup::PrepareLocalPlayerRequestOutput;
    CharacterInputProgram program;
    program.configure = [](Platform::Di::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<Platform::Bus::MessageBusOptions>());
        // Registered as a singleton under the handler interface, so the preparer and the test,
        // which invokes the handlers itself, work with one and the same instance.
        builder.Register<Base::Requests::BaseAsyncAllRequestsHandler<Input, Output>>(Platform::Di::Lifetime::Singleton)
            .As<LocalCharacterInputPreparer::PrepareHandlers>();
        builder.Register<LocalCharacterInputPreparer>(Platform::Di::Lifetime::Singleton).AsSelf();
    };
    Platform::Di::IObjectResolver& resolver = program.Inject();
    const auto preparers = resolver.Resolve<LocalCharacterInputPreparer::PrepareHandlers>();
    // The result is dropped on purpose: resolving is what constructs the preparer, and the request
    // below needs it to exist.
    resolver.Resolve<LocalCharacterInputPreparer>();

    Platform::Engine::GameObject& character = program.scene->CreateGameObject("Student");
    auto preparing = preparers->InvokeAllAsync(Input(&character), {});
    ASSERT_TRUE(preparing.IsCompleted());
    for (const Output& answer : preparing.GetResult()) EXPECT_TRUE(answer.Success());
    // The test adds no components to the character, so the PlayerInput and the proxy found here
    // were put there during preparation.
    auto* characterInput = character.GetComponent<Platform::Character::PlayerInput>();
    ASSERT_NE(characterInput, nullptr);
    EXPECT_EQ(characterInput->GetSource(), character.GetComponent<CustomPlayerInputProxy>());
    EXPECT_EQ(program.source->LinkedObject(), &character);

    // Recording starts only now, so the count of one error covers the request without a character
    // and nothing from the successful one.
    Platform::Testing::ScopedRecordingLogHandler log;
    auto nobody = preparers->InvokeAllAsync(Input(nullptr), {});
    ASSERT_TRUE(nobody.IsCompleted());
    for (const Output& answer : nobody.GetResult()) EXPECT_FALSE(answer.AbortLoadIfFailed()) << "the load goes on";
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error), 1u);
}

}  // namespace
}  // namespace Game::Input
