/*
 * Signs in through the Cognito service and checks that the game-services player follows from its
 * ID token. The authentication collection drives both services, each announces its outcome on the
 * bus, and the overall state is SignedIn only when the dependent service got through too. A
 * journal subscribed before the sign-in records the events in order, together with what a listener
 * could learn at that moment. The tests vary the token, the backend's fixture and its provider
 * list through the program's setup to reach the failures.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Services/IPlayerAuthentication.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/gameservices/api/GameServicesAuthenticationService.h"
#include "game/gameservices/api/testing/GameServicesProgram.h"

namespace Game::GameServices::Testing {
namespace {

using Game::Auth::AuthServiceEventArgs;
using Game::Auth::GameAuthState;

// Each service event as the collection's other listeners see it: which service, what,
// and whether a player id was to be had at that moment.
class EventJournal {
public:
    // The handler keeps a pointer to this journal, so the journal has to stay where it is while
    // subscribed. Create it before the sign-in, or the first events are missed.
    explicit EventJournal(GameServicesProgram& program) : _collection(program.Collection) {
        _subscription = program.Resolve<Platform::Bus::ISubscriber<AuthServiceEventArgs>>()->Subscribe(
            [this](const AuthServiceEventArgs& args) {
                std::optional<std::string> playerId;
                // Asked inside the handler, not after the sign-in: this is what shows whether the
                // player was set before or after the event went out.
                const bool hasPlayer = _collection->TryGetPlayerId(playerId);
                std::string kind = "other";
                if (dynamic_cast<const Game::Auth::AuthServiceSignedInEventArgs*>(&args)) kind = "signed in";
                if (dynamic_cast<const Game::Auth::AuthServiceSignedOutEventArgs*>(&args)) kind = "signed out";
                if (dynamic_cast<const Game::Auth::AuthServiceSignInFailedEventArgs*>(&args)) kind = "failed";
                // Other service events are left out, so that the tests can compare the whole list
                // exactly.
                if (kind == "other") return;
                // Gives, for example, "Cognito signed in" while there is no player yet, and the
                // same form with " (player)" at the end once there is one.
                Entries.push_back(args.Service()->ServiceId() + " " + kind + (hasPlayer ? " (player)" : ""));
            });
    }

    std::vector<std::string> Entries;

private:
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _collection;
    Platform::Bus::Subscription _subscription;
};

// The pointer starts null and the cast gives null for a service of another type, so the result is
// non-null only if the collection really holds the game-services one.
std::shared_ptr<GameServicesAuthenticationService> GameServicesOf(GameServicesProgram& program) {
    std::shared_ptr<Game::Auth::IAuthenticationService> service;
    program.Collection->TryGetService(GameServicesAuthenticationService::GameServicesServiceId, service);
    return std::dynamic_pointer_cast<GameServicesAuthenticationService>(service);
}

// The password sign-in of the Cognito service signs the game-services player in with its
// ID token; the signed-in event comes once the player is there, and the sign-out clears
// the player before its event.
TEST(GameServicesSignInTest, TheDependantSignsInWithTheCognitoTokenAndNamesThePlayerFirst) {
    GameServicesProgram program;
    EventJournal journal(program);
    auto state = program.Resolve<Game::Auth::IGameAuthStateContainer>();
    ASSERT_TRUE(program.SignIn().Success());
    EXPECT_EQ(state->GameAuthState(), GameAuthState::SignedIn);
    // Cognito's event comes first and without a player, since the player exists only after its
    // token has been exchanged.
    EXPECT_EQ(journal.Entries,
              (std::vector<std::string>{"Cognito signed in", "GameServicesAuthenticationService signed in (player)"}));
    auto service = GameServicesOf(program);
    std::optional<std::string> playerId;
    ASSERT_TRUE(program.Collection->TryGetPlayerId(playerId));
    EXPECT_EQ(playerId, program.Resolve<Platform::Services::IPlayerAuthentication>()->Player()->Id);
    EXPECT_TRUE(service->IsAuthorized());
    EXPECT_TRUE(service->IdToken().has_value());
    EXPECT_NE(*service->IdToken(), program.Cognito->NextIdToken) << "its own session token, not Cognito's";

    program.Collection->SignOut(false);
    // The missing " (player)" is the point of this check: a listener that asks during the sign-out
    // event no longer finds the player.
    EXPECT_EQ(journal.Entries.back(), "GameServicesAuthenticationService signed out");
    EXPECT_FALSE(program.Collection->TryGetPlayerId(playerId));
    EXPECT_FALSE(service->IsAuthorized());
    EXPECT_EQ(state->GameAuthState(), GameAuthState::SignedOut);
}

// A refused token (here meant for another client) or a blank one: the game-services
// sign-in fails with its reason, the service is signed out, the overall state SignedOut;
// Cognito stays signed in.
TEST(GameServicesSignInTest, ARefusedOrBlankTokenFailsTheSignIn) {
    // One row for each bad token, with a part of the error text it must lead to. The first two are
    // well-formed tokens with a single claim changed; the last is two spaces, which counts as no
    // token at all, although Cognito itself is authorized.
    struct Case {
        const char* Name;
        std::string Token;
        const char* Error;
    };
    const Case cases[] = {
        {"another audience", MintIdToken("ada", {{"aud", "someone-else"}}), "is not meant for"},
        {"expired", MintIdToken("ada", {{"exp", NowSeconds() - 600}}), "has expired"},
        {"blank", "  ", "Dependency is not authorized"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new program for each case, so that no sign-in state or journal entry carries over. The
        // token has to be set before the sign-in, which is when it is used.
        GameServicesProgram program;
        EventJournal journal(program);
        program.Cognito->NextIdToken = c.Token;
        const auto response = program.SignIn();
        EXPECT_FALSE(response.Success());
        ASSERT_TRUE(response.Error().has_value());
        EXPECT_NE(response.Error()->find(c.Error), std::string::npos) << *response.Error();
        // The failure replaces the signed-in event of the game services; it does not follow one.
        EXPECT_EQ(journal.Entries,
                  (std::vector<std::string>{"Cognito signed in", "GameServicesAuthenticationService failed"}));
        EXPECT_EQ(program.Resolve<Game::Auth::IGameAuthStateContainer>()->GameAuthState(), GameAuthState::SignedOut);
        EXPECT_TRUE(program.Cognito->IsAuthorized());
        EXPECT_FALSE(GameServicesOf(program)->IsAuthorized());
    }
}

// After a failed game-services start the sign-in fails with it; the next sign-in starts
// the game services again and gets through.
TEST(GameServicesSignInTest, ASignInAfterAFailedStartStartsAgain) {
    ProgramSetup setup;
    setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) {
        options.FixturePath = options.DataFolder.parent_path() / "fixture.json";
    };
    GameServicesProgram program(setup);
    EXPECT_FALSE(program.SignIn().Success());
    // The fixture arrives between two sign-ins of the same program: the second has to get through
    // without anything being built anew.
    WriteFile(program.Root() / "fixture.json", R"({"Economy": {"Currencies": [{"Id": "COINS"}]}})");
    EXPECT_TRUE(program.SignIn().Success());
    EXPECT_EQ(program.Resolve<Game::Auth::IGameAuthStateContainer>()->GameAuthState(), GameAuthState::SignedIn);
}

TEST(GameServicesSignInTest, AFederatedUserSignsInThroughItsOwnProviderName) {
    ProgramSetup setup;
    // Only the Google provider's name is known to the backend.
    setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) {
        // Takes out the entry of the plain name. A sign-in under that name would find no provider,
        // so reaching SignedIn below proves that the Google name was used.
        options.Providers.erase(options.Providers.begin());
    };
    GameServicesProgram program(setup);
    auto service = GameServicesOf(program);
    EXPECT_EQ(service->GetOpenIdProviderName(Game::Auth::FederatedProvider::Google), "oidc-brightmantle-google");
    // A user without a federated provider falls back to the plain name.
    EXPECT_EQ(service->GetOpenIdProviderName(Game::Auth::FederatedProvider::None), "oidc-brightmantle");
    program.Cognito->User->UserProvider = Game::Auth::FederatedProvider::Google;
    // The history and the remember-me flag have to be stored before StartAsync, which then brings
    // the user back without a password sign-in.
    program.Resolve<Game::Auth::IAuthenticationStore>()->SetSignInHistory(Game::Auth::SignInHistoryMode::LoggedIn);
    program.Resolve<Game::Auth::IAuthenticationStore>()->SetRememberMe(true);
    program.Await(program.Collection->StartAsync({}));
    EXPECT_EQ(program.Resolve<Game::Auth::IGameAuthStateContainer>()->GameAuthState(), GameAuthState::SignedIn);
}

// The unsupported calls throw at the call itself, not through the task they would return: the
// tasks are discarded unawaited, so an exception stored in one would go unseen and these checks
// would fail. Keep that in mind before turning such a method into a coroutine.
TEST(GameServicesSignInTest, WhatTheServiceCannotDoIsRefused) {
    GameServicesProgram program;
    auto service = GameServicesOf(program);
    EXPECT_EQ(service->DependsOn(), std::vector<std::string>{"Cognito"});
    EXPECT_THROW((void)service->UpdatePasswordAsync("x", {}), std::logic_error);
    EXPECT_THROW((void)service->RequestResetPasswordAsync("x", {}), std::logic_error);
    EXPECT_THROW((void)service->FederatedSignInAsync(Game::Auth::FederatedProvider::Apple, {}), std::logic_error);
    // CurrentUser is asked only after a sign-in. Its two lookups throw instead of returning false,
    // so "not supported" cannot be taken for "no value".
    ASSERT_TRUE(program.SignIn().Success());
    std::optional<std::string> value;
    EXPECT_THROW(service->CurrentUser()->TryGetStudentId(value), std::logic_error);
    EXPECT_THROW(service->CurrentUser()->TryGetUserPreferredName(value), std::logic_error);
}

}  // namespace
}  // namespace Game::GameServices::Testing
