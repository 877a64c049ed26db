#include <string>

#include <gtest/gtest.h>

#include "Platform/Services/IPlayerAuthentication.h"
#include "game/gameservices/api/GameServicesPlayerNameService.h"
#include "game/gameservices/api/testing/GameServicesProgram.h"

namespace Game::GameServices::Testing {
namespace {

using Platform::Log::LogType;

// The backend's name follows the preferred name: set at the sign-in (the backend adds
// "#" and four digits), left alone when only those differ, updated again for a change of
// letter case; a blank preferred name is reported and changes nothing.
TEST(GameServicesPlayerNameServiceTest, TheBackendNameFollowsThePreferredName) {
    GameServicesProgram program;
    auto backend = program.Resolve<Platform::Services::IPlayerAuthentication>();
    auto names = program.Resolve<GameServicesPlayerNameService>();
    auto backendName = [&] { return program.Await(backend->GetPlayerNameAsync(false, {})); };

    program.Cognito->User->PreferredName = "Ada";
    ASSERT_TRUE(program.SignIn().Success());
    ASSERT_TRUE(program.Engine().PumpUntil(
        [&] { return program.Log.Contains(LogType::Log, "player name updated to Ada#"); }, 0.0));
    const std::string first = backendName();
    EXPECT_EQ(first.substr(0, 4), "Ada#");

    program.Await(names->UpdatePlayerNameAsync());
    EXPECT_TRUE(program.Log.Contains(LogType::Log, "already up to date: " + first));

    program.Cognito->User->PreferredName = "ada";
    program.Await(names->UpdatePlayerNameAsync());
    EXPECT_EQ(backendName(), "ada" + first.substr(3)) << "same digits, new case";

    program.Cognito->User->PreferredName = " ";
    program.Await(names->UpdatePlayerNameAsync());
    EXPECT_EQ(program.Log.ExceptionMessages().back(), "Platform username is invalid");
    EXPECT_EQ(backendName(), "ada" + first.substr(3));
}

}  // namespace
}  // namespace Game::GameServices::Testing
