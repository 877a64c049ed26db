/*
 * Checks the change of a display name from the service's public call to its effects on the store,
 * the game's state and the log. The fixture registers scriptable fakes in a container and resolves
 * the real service from it, so a test sets the answers, calls Change and then inspects what the
 * same fakes recorded. A successful change asks for a user name, sends both names to the store and
 * updates the state. A failure at any of the steps tried must return its text and leave the
 * student's name alone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Log/ILogHandler.h"
#include "game/account/Auth/UserDetailsService.h"
#include "game/account/api/testing/FakeSignUpService.h"
#include "game/account/tests/AccountProgram.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/UpdateUserDetails.h"
#include "game/platformdata/api/User.h"
#include "game/startup/api/testing/FakeStateContainer.h"

namespace Game::Account {
namespace {

using Game::PlatformData::Testing::FakeStoreDatabase;
using Platform::Log::LogType;

// The service signed in as the fake's default user ("user-1"), with a student in the game's
// state and the sign-up service's fake generating the names.
class UserDetailsServiceTest : public ::testing::Test {
protected:
    // Registrations have to come before Build and the resolve after it. The fakes are registered
    // as instances, so the service works on the same objects that the tests script and inspect.
    UserDetailsServiceTest() {
        state->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        // The name a failed change must leave in place; the failure test compares against it after
        // every case.
        state->Student->PreferredName = "Old Name";
        program.Builder.RegisterInstance(signUp).As<ISignUpService>();
        program.Builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        program.Builder.Register<UserDetailsService>(Platform::Di::Lifetime::Singleton).As<IUserDetailsService>();
        program.Build();
        service = program.Container->Resolve<IUserDetailsService>();
    }

    // Waits for the task to finish, so the returned result and all side effects can be checked
    // right after the call. The empty braces pass a default cancellation token.
    UserDetailsChangeResult Change(std::string name) {
        auto task = service->ChangeUsernameAsync(std::move(name), {});
        return program.Await(task);
    }

    // Declared first and so destroyed last: the service and the fakes' pointers held here are
    // released before the container goes.
    Testing::AccountProgram program;
    std::shared_ptr<Testing::FakeSignUpService> signUp = std::make_shared<Testing::FakeSignUpService>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<IUserDetailsService> service;
};

TEST_F(UserDetailsServiceTest, ANewDisplayNameGoesOutWithAFreshUserNameAndTheGameFollows) {
    // The first value is the generated name, the second the error text; a case further down fills
    // only the second to make the generation fail.
    signUp->UsernameAnswer = {"skyrunner#0001", ""};
    auto data = std::make_shared<Game::PlatformData::UpdateUserDetailsQueryData>();
    // A distinct user object, so the later comparison with CurrentUser shows that the state took
    // over the very user from the store's answer.
    data->User = std::make_shared<Game::PlatformData::User>();
    program.Database->UserDetailsAnswer = FakeStoreDatabase::UserDetailsResponse::FromResult(data);

    // The leading space is deliberate: it must turn up unchanged in the user name request, in the
    // update and in the student's name.
    const UserDetailsChangeResult result = Change(" Sky Runner");
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Error, "");
    EXPECT_EQ(signUp->UsernameRequests, std::vector<std::string>{" Sky Runner"}) << "taken as given, untrimmed";
    ASSERT_EQ(program.Database->UserDetailsUpdates.size(), 1u);
    EXPECT_EQ(program.Database->UserDetailsUpdates[0].UserId, "user-1");
    EXPECT_EQ(program.Database->UserDetailsUpdates[0].PreferredName, std::optional<std::string>(" Sky Runner"));
    EXPECT_EQ(program.Database->UserDetailsUpdates[0].Username, std::optional<std::string>("skyrunner#0001"));
    EXPECT_EQ(state->Student->PreferredName, std::optional<std::string>(" Sky Runner"));
    EXPECT_EQ(state->CurrentUser(), data->User);
    // The log must carry the generated name exactly once; a second entry would fail as well as a
    // missing one.
    EXPECT_EQ(program.Log.Count(LogType::Log, "Generated username: skyrunner#0001"), 1u);
}

TEST_F(UserDetailsServiceTest, EachFailureComesBackWithItsTextAndChangesNothing) {
    // The general text expected when a failure brings no text of its own: the missing user id and
    // the store's empty error.
    const std::string updateError = program.Texts->UsernameUpdateErrorMessage.GetValue();
    // Updates is the number of store calls expected, which tells a failure before the store (0)
    // from one that the store itself reported (1).
    struct Case {
        const char* Label;
        bool HasUserId;
        GeneratedUsername Generated;
        FakeStoreDatabase::UserDetailsResponse Answer;
        std::string Error;
        std::size_t Updates;
    };
    // Ordered by how far the change gets. The first two stop before the store, so their null
    // result is never used; the last two reach it and differ only in whether the error has text.
    const std::vector<Case> cases = {
        {"no user id",
         false,
         {"ok#0001", ""},
         FakeStoreDatabase::UserDetailsResponse::FromResult(nullptr),
         updateError,
         0},
        {"no user name",
         true,
         {"", "That name is not allowed"},
         FakeStoreDatabase::UserDetailsResponse::FromResult(nullptr),
         "That name is not allowed",
         0},
        {"the platform's text",
         true,
         {"ok#0001", ""},
         FakeStoreDatabase::UserDetailsResponse::FromError("The name is not appropriate"),
         "The name is not appropriate",
         1},
        {"a failure without text",
         true,
         {"ok#0001", ""},
         FakeStoreDatabase::UserDetailsResponse::FromError(""),
         updateError,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        // All cases share one fixture. Without the clear, the fourth case would count the third's
        // update too and see 2 where it expects 1.
        program.Database->UserDetailsUpdates.clear();
        // Set in every round, so the id removed for the first case is back for those that follow.
        program.MainAuth->User->UserId = c.HasUserId ? std::optional<std::string>("user-1") : std::nullopt;
        signUp->UsernameAnswer = c.Generated;
        program.Database->UserDetailsAnswer = c.Answer;
        const UserDetailsChangeResult result = Change("New Name");
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.Error, c.Error);
        EXPECT_EQ(program.Database->UserDetailsUpdates.size(), c.Updates);
        EXPECT_EQ(state->Student->PreferredName, std::optional<std::string>("Old Name"));
    }
}

}  // namespace
}  // namespace Game::Account
