/*
 * Checks how a character's locomotion handler is wired to player input, and what it leaves running
 * for an owner and for a copy. The fixture steps an engine by hand and feeds one shared fake input
 * source, so a test can press a key, advance and read the position or the ability. A character is
 * assembled and constructed against the container first; the test then decides whether it is the
 * local player and calls Initialize, which acts on that choice.
 */
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/MovementType.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Character/PlayerInputProxy.h"
#include "Platform/Character/Testing/FakeInputSource.h"
#include "Platform/Character/Testing/FakeLookSource.h"
#include "Platform/Character/Testing/FakeNetworkInfo.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/character/api/testing/FakeAbilityStartCheck.h"
#include "game/multiplayer/Character/NetworkLocomotionHandler.h"

namespace Game::Multiplayer::Tests {
namespace {

using Platform::Engine::GameObject;

// The smallest ability that a button press can start, so that whether it is active tells whether
// the start was let through.
class DashAbility final : public Platform::Character::Ability {
public:
    DashAbility() {
        StartType = Platform::Character::AbilityStartType::ButtonDown;
        InputName = "Dash";
    }
    std::string_view GetTypeName() const override { return "Dash"; }
};

// Plain pointers to parts the scene's object owns; they dangle once that object is destroyed.
struct Character {
    GameObject* Object = nullptr;
    NetworkLocomotionHandler* Handler = nullptr;
    Platform::Character::CharacterLocomotion* Locomotion = nullptr;
    Platform::Character::Testing::FakeNetworkInfo* Info = nullptr;
    DashAbility* Dash = nullptr;
};

// A scene with the session's player input on an object of its own, which also carries a
// character input fed by the test, and characters built as the player template builds them.
class NetworkLocomotion : public ::testing::Test {
protected:
    NetworkLocomotion() {
        _engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("World");
        // Both inputs sit on one object on purpose: the character input is found through its
        // neighbour, and the neighbour's presence keeps this object from being deactivated with a
        // copy.
        GameObject& session = _scene->CreateGameObject("PlayerInput");
        session.AddComponent<Platform::Input::PlayerInput>();
        _sessionInput = session.AddComponent<Platform::Character::PlayerInput>();
        _sessionInput->SetSource(&_source);
        Platform::Di::ContainerBuilder builder;
        // The character input is not registered, so the handler has to get from the registered
        // player input to the character input beside it.
        Platform::Di::RegisterComponentInHierarchy<Platform::Input::PlayerInput>(builder, true);
        _services = builder.Build();
    }
    // Runs before the members are destroyed, so the container is disposed of while the engine and
    // its scene still exist.
    ~NetworkLocomotion() override { _services->Dispose(); }

    // Returns a character whose handler is constructed but not initialized, leaving the caller to
    // set the local player or replace the input first. Construct comes last, when the network
    // info, the optional proxy and the locomotion are already on the object.
    Character Make(bool proxied) {
        Character c;
        c.Object = &_scene->CreateGameObject("NetworkPlayer");
        c.Info = c.Object->AddComponent<Platform::Character::Testing::FakeNetworkInfo>();
        if (proxied) c.Object->AddComponent<Platform::Character::PlayerInputProxy>();
        c.Handler = c.Object->AddComponent<NetworkLocomotionHandler>();
        c.Locomotion = c.Object->AddComponent<Platform::Character::CharacterLocomotion>();
        c.Locomotion->AddMovementType<Platform::Character::ThirdPersonMovementType>();
        c.Locomotion->SetLookSource(&_look);
        c.Dash = &c.Locomotion->AddAbility<DashAbility>();
        c.Handler->Construct(*_services);
        return c;
    }

    // The order matters on the way out: members are destroyed in reverse, so the engine goes
    // before the input and look sources that its components point to, and the log outlasts them
    // all.
    Platform::Testing::ScopedRecordingLogHandler _log;
    Platform::Character::Testing::FakeInputSource _source;
    Platform::Character::Testing::FakeLookSource _look;
    Platform::Testing::SteppedEngine _engine;
    Platform::Engine::Scene* _scene = nullptr;
    Platform::Character::PlayerInput* _sessionInput = nullptr;
    std::shared_ptr<Platform::Di::Container> _services;
};

// The proxy of a character is given the character input that lives beside the session's
// player input; the owner walks by it, a copy's handler is switched off and walks nobody.
TEST_F(NetworkLocomotion, TheOwnerWalksByTheSessionsInputAndACopyIsSwitchedOff) {
    struct Case {
        const char* name;
        bool local;
    };
    for (const Case test : {Case{"owner", true}, Case{"copy", false}}) {
        Character c = Make(true);
        auto* proxy = c.Object->GetComponent<Platform::Character::PlayerInputProxy>();
        EXPECT_EQ(proxy->GetInput(), _sessionInput) << test.name;
        EXPECT_EQ(c.Handler->GetPlayerInput(), proxy) << test.name;
        // Switched off beforehand so that Initialize has something to change: for the owner it
        // comes back on, for the copy it stays off.
        c.Locomotion->SetEnabled(false);
        c.Info->LocalPlayer = test.local;
        c.Handler->Initialize();
        EXPECT_EQ(c.Handler->IsEnabled(), test.local) << test.name;
        EXPECT_EQ(c.Locomotion->IsEnabled(), test.local) << test.name << ": the owner's locomotion is switched on";
        EXPECT_TRUE(c.Object->IsActiveSelf()) << test.name << ": the input on the character keeps it";
        EXPECT_TRUE(_sessionInput->GetGameObject().IsActiveSelf()) << test.name << ": the session's input stays";
        // On for both cases now. A copy that still stands where it was is then held back by its
        // disabled handler and not by its locomotion.
        c.Locomotion->SetEnabled(true);
        _source.SetAxis("Vertical", 1);
        _engine.Steps(25);
        // The source is shared by both cases, so the axis is released before the next character is
        // made.
        _source.SetAxis("Vertical", 0);
        // 25 steps of full forward input carry the owner more than one unit along z; the copy must
        // not get that far.
        EXPECT_EQ(c.Object->GetTransform().GetPosition().z > 1.0f, test.local) << test.name;
        // Removed at once, so that the owner is not still in the scene, walking by the same input,
        // when the copy is tested.
        GameObject::DestroyImmediate(*c.Object);
    }
}

TEST_F(NetworkLocomotion, ACopyDeactivatesAPlayerInputOfItsOwnObjectOnly) {
    // Built without a proxy, so the input can be handed over directly. LocalPlayer is left at the
    // fake's default, and the test relies on that meaning a copy.
    Character c = Make(false);
    GameObject& inputObject = _scene->CreateGameObject("Character input");
    auto* separate = inputObject.AddComponent<Platform::Character::PlayerInput>();
    c.Handler->SetPlayerInput(separate);
    c.Handler->Initialize();
    EXPECT_FALSE(inputObject.IsActiveSelf()) << "no session input on it: switched off with the copy";

    // The same steps with the session's input. Its object also carries the engine's player input,
    // which other characters depend on, so it has to stay active.
    Character other = Make(false);
    other.Handler->SetPlayerInput(_sessionInput);
    other.Handler->Initialize();
    EXPECT_TRUE(_sessionInput->GetGameObject().IsActiveSelf());
}

TEST_F(NetworkLocomotion, AbilityCostsAreAskedBeforeAnInputStart) {
    Character c = Make(true);
    // Added after Construct but before Initialize, so the check must be looked up no earlier than
    // initialization.
    auto* costs = c.Object->AddComponent<Game::Character::Testing::FakeAbilityStartCheck>();
    c.Info->LocalPlayer = true;
    c.Handler->Initialize();
    // Blocked comes first: a dash started in the first round could still be active in the second
    // and hide a refused start.
    for (const bool blocked : {true, false}) {
        costs->blocked = blocked;
        _source.Press("Dash");
        _engine.Step();
        // Released and moved on a frame, so that the next round's press counts as a new
        // button-down and not as a held button.
        _source.Release("Dash");
        _source.NextFrame();
        EXPECT_EQ(c.Dash->IsActive(), !blocked);
    }
    // One question for each of the two presses, including the one that was refused.
    EXPECT_EQ(costs->asked, 2);
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
