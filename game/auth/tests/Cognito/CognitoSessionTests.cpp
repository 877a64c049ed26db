/*
 * Checks Cognito sign-in, sign-out, password change and reset, session restore and the user's
 * attributes from end to end. Most tests run on a fixture that is built and signed out at the
 * start; each then compares the response, the journal of events, the store and the number of
 * requests the pool received. The restore and construction tests make their own sessions, because
 * they must prepare something before Build or repeat a scenario from a clean start. The last test
 * builds the user object directly and needs no services.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/auth/tests/Cognito/CognitoSession.h"

namespace Game::Auth {
namespace {

using Platform::Async::Task;
using Response = Base::Results::APIResponse<>;
using Testing::Ada;
using Testing::AdaPassword;

// Build runs in the constructor, so a test on this fixture comes too late to change a setting that
// the services read while being built. Such a test uses CognitoSession itself, as the region test
// below does.
class CognitoSessionTest : public testing::Test, protected Testing::CognitoSession {
protected:
    CognitoSessionTest() { Build(); }

    Response SignIn(const std::string& email, const std::string& password) {
        return Finish(Cognito->LoginWithEmailPasswordAsync(email, password, {}));
    }

    // Needs a signed-in user, as CurrentUser is null after a sign-out. An absent attribute and one
    // present without a value both read "(none)".
    std::string Attribute(const char* name) const {
        std::optional<std::string> value;
        Cognito->CurrentUser()->TryGetUserAttribute(name, value);
        return value.value_or("(none)");
    }

    // No log line or logged error holds any of the secrets.
    void ExpectNoneLogged(const std::vector<std::string>& secrets) const {
        // Looks for each secret as a substring, so one embedded in a longer line is found as well.
        // A secret must not be empty, because an empty text is found in any line.
        for (const auto& entry : Log.Entries()) {
            for (const std::string& secret : secrets) {
                EXPECT_EQ(entry.Message.find(secret), std::string::npos) << "logged: " << entry.Message;
            }
        }
    }
};

TEST_F(CognitoSessionTest, APasswordSignInSignsInReadsTheUserAndRemembersTheSession) {
    const Response result = SignIn(Ada, AdaPassword);

    ASSERT_TRUE(result.Success()) << result.Error().value_or("");
    // The whole list is compared, so a missing, repeated or reordered event fails as surely as a
    // wrong one.
    EXPECT_EQ(Events,
              (std::vector<std::string>{"Cognito signing in", "=> SigningIn", "Cognito signed in", "=> SignedIn"}));
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::Authorized);
    EXPECT_TRUE(Cognito->IsAuthorized());
    EXPECT_FALSE(Cognito->IsExpired());
    std::optional<std::string> studentId;
    EXPECT_TRUE(Cognito->CurrentUser()->TryGetStudentId(studentId));
    EXPECT_EQ(studentId, "student-ada");
    EXPECT_EQ(Attribute("custom:preferredName"), "Ada");
    EXPECT_FALSE(Cognito->CurrentUser()->IsAdmin());
    EXPECT_EQ(Store->SignInHistory(), SignInHistoryMode::LoggedIn);
    EXPECT_EQ(Store->Email(), Ada);
    const auto session = Store->SessionTokens();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->Provider, FederatedProvider::None);
    // The store and the running service must hold the same token, or a later restore would start
    // from a different session.
    EXPECT_EQ(session->IdToken, Cognito->IdToken());
    EXPECT_EQ(Flows("USER_PASSWORD_AUTH"), 1);
    // The e-mail address counts as a secret here, next to the password and the three tokens.
    ExpectNoneLogged({AdaPassword, session->IdToken, session->AccessToken, session->RefreshToken, Ada});
}

TEST_F(CognitoSessionTest, AWrongPasswordIsOneRequestAndEndsSignedOut) {
    const Response result = SignIn(Ada, "Tower-Blocks-41");

    EXPECT_FALSE(result.Success());
    EXPECT_EQ(result.Error(), "Incorrect username or password.");
    // A single InitiateAuth shows that the refused password is not tried again.
    EXPECT_EQ(Calls("InitiateAuth"), 1);
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::SignedOut);
    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
    EXPECT_EQ(Events, (std::vector<std::string>{"Cognito signing in", "=> SigningIn", "Cognito sign-in failed",
                                                "=> SignedOut"}));
    EXPECT_EQ(Cognito->IdToken(), std::nullopt);
    ExpectNoneLogged({"Tower-Blocks-41"});
}

TEST_F(CognitoSessionTest, SignOutDropsTheSessionButKeepsWhatTheStoreRemembers) {
    ASSERT_TRUE(SignIn(Ada, AdaPassword).Success());
    // Leaves the sign-in out of the journal, so the comparison below covers the sign-out alone.
    Events.clear();

    Collection->SignOut(false);

    EXPECT_EQ(Events, (std::vector<std::string>{"Cognito signed out", "=> SignedOut"}));
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::SignedOut);
    EXPECT_EQ(Cognito->CurrentUser(), nullptr);
    EXPECT_EQ(Cognito->IdToken(), std::nullopt);
    // The history alone records that the user left; the saved tokens stay. Whoever reads the store
    // must therefore look at the history and not take saved tokens as a sign of being signed in.
    EXPECT_EQ(Store->SignInHistory(), SignInHistoryMode::SignedOut);
    EXPECT_TRUE(Store->SessionTokens());
}

TEST_F(CognitoSessionTest, APasswordChangeGoesToThePoolAndIntoTheStore) {
    ASSERT_TRUE(SignIn(Ada, AdaPassword).Success());

    const Response changed = Finish(Cognito->UpdatePasswordAsync("Tower-Blocks-77", {}));

    ASSERT_TRUE(changed.Success()) << changed.Error().value_or("");
    // The store must follow the pool, or a later sign-in with the saved password would send the
    // old one.
    EXPECT_EQ(Store->Password(), "Tower-Blocks-77");
    EXPECT_EQ(Calls("ChangePassword"), 1);
    // The pool took it: the old password no longer signs in, the new one does.
    Cognito->SignOut(false);
    // Asking the pool again proves the change took effect there, which the response and the store
    // alone could not show.
    EXPECT_FALSE(SignIn(Ada, AdaPassword).Success());
    EXPECT_TRUE(SignIn(Ada, "Tower-Blocks-77").Success());
    ExpectNoneLogged({AdaPassword, "Tower-Blocks-77"});
}

TEST_F(CognitoSessionTest, APasswordChangeIsRefusedWithoutTheRightSignedInUser) {
    EXPECT_EQ(Finish(Cognito->UpdatePasswordAsync("Tower-Blocks-77", {})).Error(), "No user is signed in.");

    ASSERT_TRUE(SignIn(Ada, AdaPassword).Success());
    // Puts another address in the store while the first user stays signed in, which is the
    // mismatch the next call has to notice.
    Store->SetEmail(std::string("ben.student@example.org"));
    EXPECT_EQ(Finish(Cognito->UpdatePasswordAsync("Tower-Blocks-77", {})).Error(),
              "Saved credentials do not match the current user.");
    // Covers both refusals: each was decided before anything was sent, so the pool saw no
    // ChangePassword at all.
    EXPECT_EQ(Calls("ChangePassword"), 0);
}

// The pool answers an e-mail it does not know as it answers a known one, so the form
// never tells who has an account.
TEST_F(CognitoSessionTest, AResetRequestAsksThePoolOnce) {
    // Two addresses and two requests in total, so neither the known nor the unknown one is asked
    // for twice.
    EXPECT_TRUE(Finish(Cognito->RequestResetPasswordAsync(Ada, {})).Success());
    EXPECT_TRUE(Finish(Cognito->RequestResetPasswordAsync("nobody@example.org", {})).Success());
    EXPECT_EQ(Calls("ForgotPassword"), 2);
}

TEST_F(CognitoSessionTest, DependencyTokensAreNotOffered) {
    // The call itself must not throw, since it stands outside the try; the error has to sit in the
    // returned task. GetResult is read without pumping a frame, so the task must already be
    // finished.
    Task<Response> signingIn = Cognito->LoginUsingDependencyTokenAsync(FederatedProvider::None, "token", {});
    try {
        signingIn.GetResult();
        ADD_FAILURE() << "a dependency token was taken";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cognito is not configured to use dependency tokens.");
    }
}

// A remembered session the pool refuses ends the way sessions end: a warning, then the
// stored password signs in. A failure that is no verdict on the session is an error line,
// which the error reports take up.
TEST(CognitoSessionRestore, ARefusalOfThePoolIsAWarningAndAnyOtherFailureAnError) {
    // Error tells which level the failure line must have: true for an error, false for a warning.
    struct Case {
        const char* Name;
        const char* Type;
        bool Error;
    };
    const std::vector<Case> cases = {
        {"tokens the pool takes no more", "NotAuthorizedException", false},
        {"an account the pool knows no more", "UserNotFoundException", false},
        {"a request the pool finds malformed", "InvalidParameterException", true},
        {"an app client the pool does not have", "ResourceNotFoundException", true},
    };
    for (const Case& c : cases) {
        // A new session for each case keeps the counts of requests and log lines from adding up
        // across the loop.
        Testing::CognitoSession session;
        session.Build();
        // Ten seconds old with 3590 s left, the session is well inside its hour, so the start
        // tries its tokens and meets the GetUser failure instead of refreshing first.
        session.Remember(Ada, session.PoolSession(Ada, AdaPassword, 10, 3590));
        // Gives the start something to fall back on once the tokens fail; Remember saves no
        // password.
        session.Store->SetPassword(std::string(AdaPassword));
        // The status is 400 in all four cases, so only the exception type can decide between
        // warning and error.
        session.Fail("GetUser", 400, c.Type);

        session.Finish(session.Collection->StartAsync({}));

        EXPECT_EQ(session.Overall(), GameAuthState::SignedIn) << c.Name;
        EXPECT_EQ(session.Flows("USER_PASSWORD_AUTH"), 1) << c.Name << ": the stored password signs in";
        const std::string line =
            std::string("Cognito sign in async from session tokens failed ") + c.Type + " from the test";
        // The pair of counts demands the line exactly once at the expected level and not at all at
        // the other.
        EXPECT_EQ(session.Log.Count(Platform::Log::LogType::Error, line), c.Error ? 1u : 0u) << c.Name;
        EXPECT_EQ(session.Log.Count(Platform::Log::LogType::Warning, line), c.Error ? 0u : 1u) << c.Name;
        // For a refusal nothing else may be logged as an error or exception either, or an ordinary
        // end of a session would still reach the error reports.
        if (!c.Error) {
            EXPECT_EQ(session.Log.Count(Platform::Log::LogType::Error), 0u) << c.Name;
            EXPECT_EQ(session.Log.Count(Platform::Log::LogType::Exception), 0u) << c.Name;
        }
    }
}

TEST(CognitoSessionConstruction, AnUnknownRegionStopsTheService) {
    Testing::CognitoSession session;
    // Set before Build, because the region is checked while the service is being built.
    session.Config->Authentication->RegionName = "moon-1";
    try {
        session.Build();
        ADD_FAILURE() << "the service was built";
    } catch (const std::exception& error) {
        // Searches within the message, so the test holds even if the container adds its own words
        // around the service's error.
        EXPECT_NE(std::string(error.what()).find("Invalid region name: moon-1"), std::string::npos) << error.what();
    }
}

TEST(CognitoAuthUserTest, AnswersFromTheUserPoolAttributes) {
    // The preferred name is present but has no value, unlike an attribute that is missing from the
    // map. The lookups below tell the two apart.
    CognitoAuthUser::Attributes attributes{{"custom:userID", "u-1"},
                                           {"custom:studentID", "s-1"},
                                           {"custom:preferredName", std::nullopt},
                                           {"email", "a@example.org"},
                                           {"custom:role", "Admin"}};
    const CognitoAuthUser user(FederatedProvider::Google, nullptr, attributes);
    std::optional<std::string> value;
    EXPECT_TRUE(user.TryGetUserId(value));
    EXPECT_EQ(value, "u-1");
    EXPECT_TRUE(user.TryGetStudentId(value));
    EXPECT_EQ(value, "s-1");
    EXPECT_TRUE(user.TryGetUserPreferredName(value));  // present, whatever its value
    EXPECT_EQ(value, std::nullopt);
    EXPECT_TRUE(user.TryGetUserEmail(value));
    EXPECT_EQ(value, "a@example.org");
    // A blank name and an unknown one are both answered with false, not with an exception.
    EXPECT_FALSE(user.TryGetUserAttribute(" ", value));
    EXPECT_FALSE(user.TryGetUserAttribute("custom:other", value));
    EXPECT_FALSE(user.TryGetPlayerId(value));
    EXPECT_TRUE(user.IsAdmin());
    EXPECT_EQ(user.Provider(), FederatedProvider::Google);

    // Near misses must not grant the role: "administrator" contains the accepted word in another
    // case, and blank text is no role.
    for (const char* role : {"", "  ", "administrator", "user"}) {
        attributes["custom:role"] = std::string(role);
        EXPECT_FALSE(CognitoAuthUser(FederatedProvider::None, nullptr, attributes).IsAdmin()) << role;
    }
    // A user without any attribute map answers false like one whose attribute is missing.
    EXPECT_FALSE(CognitoAuthUser(FederatedProvider::None, nullptr, std::nullopt).TryGetUserEmail(value));
}

}  // namespace
}  // namespace Game::Auth
