/*
 * Checks that the player's identity is read through from the authentication service and never
 * stored in the component. Each case swaps the user on the fake service and reads the same
 * PlayerInfo again, without constructing it anew. Empty strings stand for whatever is missing, be
 * it one value or the whole user.
 */
#include "game/character/api/PlayerInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"

namespace Game::Character {
namespace {

using Game::Auth::Testing::FakeAuthUser;

class PlayerInfoTest : public ::testing::Test {
protected:
    // The component is added to an object first and given its dependencies afterwards by calling
    // Construct by hand. The collection is registered under its interface type, which is why the
    // pointer is cast.
    PlayerInfoTest() {
        engine.Get().Scenes().RegisterScene("Scenes/Info.scene", [](Platform::Engine::Scene&) {});
        Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Info.scene");
        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(std::static_pointer_cast<Game::Auth::IAuthenticationServiceCollection>(collection));
        container = builder.Build();
        info = scene.CreateGameObject("LocalPlayer").AddComponent<PlayerInfo>();
        info->Construct(*container);
    }

    Platform::Testing::SteppedEngine engine;
    // Declared before the collection because the collection's initialiser takes it, and members
    // are initialised in the order of declaration. The cases keep this pointer to change the
    // signed-in user.
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> service =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> collection =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(service);
    std::shared_ptr<Platform::Di::Container> container;
    PlayerInfo* info = nullptr;
};

// The identity is whoever is signed in at the time of the call; nothing set on it sticks.
TEST_F(PlayerInfoTest, ItReadsTheSignedInUserAtEveryCallAndIgnoresItsSetters) {
    auto ada = std::make_shared<FakeAuthUser>("student-ada");
    ada->UserId = "user-ada";
    ada->PreferredName = "Ada";
    service->User = ada;
    // Read through the interface first, the way other code in the game would see the identity; the
    // later checks use the component directly.
    const Game::World::IPlayerInfo& identity = *info;
    EXPECT_EQ(identity.StudentId(), "student-ada");
    EXPECT_EQ(identity.UserId(), "user-ada");
    EXPECT_EQ(identity.Username(), "Ada");
    EXPECT_EQ(identity.PlayerId(), "") << "no sign-in service gives a player id";

    // The setters can be called without error but have no effect: the reads below still give Ada's
    // values, and the player id stays empty.
    info->SetStudentId("student-eve");
    info->SetUsername("Eve");
    info->SetUserId("user-eve");
    info->SetPlayerId("player-eve");
    EXPECT_EQ(info->StudentId(), "student-ada");
    EXPECT_EQ(info->Username(), "Ada");
    EXPECT_EQ(info->UserId(), "user-ada");
    EXPECT_EQ(info->PlayerId(), "");

    // Only the service's user changes here. Ben has no preferred name, so an empty username also
    // shows that "Ada" was not left over from the earlier reads.
    service->User = std::make_shared<FakeAuthUser>("student-ben");
    EXPECT_EQ(info->StudentId(), "student-ben");
    EXPECT_EQ(info->Username(), "") << "a missing value reads empty";
}

TEST_F(PlayerInfoTest, NoOneSignedInGivesEmptyStrings) {
    // With no user at all the getters must answer with empty strings and must not reach through
    // the null pointer.
    service->User = nullptr;
    EXPECT_EQ(info->StudentId(), "");
    EXPECT_EQ(info->UserId(), "");
    EXPECT_EQ(info->Username(), "");
    EXPECT_EQ(info->PlayerId(), "");
}

}  // namespace
}  // namespace Game::Character
