/*
 * Checks the plain data that the sign-in code passes around: settings read from JSON and the
 * objects that carry an event's outcome. The settings come both from small inline texts, which
 * show the defaults, and from the shipped content files, which show that real data still parses.
 * No engine, container or service is built here, so the event objects are given a null service.
 */
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Json/ParseResult.h"
#include "Platform/Testing/SourceTree.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/AuthenticationConfig.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/auth/api/SignUpEventArgs.h"
#include "game/auth/api/UsernameConfig.h"

namespace Game::Auth {
namespace {

// The name is joined to content/config, so it must be relative: an absolute path would replace the
// directory in the join.
std::string ReadContent(const char* name) {
    return Platform::Testing::ReadSourceFile(std::filesystem::path("content/config") / name);
}

// Members absent from the JSON take their defaults, while the number 2 is read as the Google
// provider, so renumbering that enumerator would change what such settings mean.
TEST(AuthConfigTest, DefaultsForMissingMembers) {
    const auto auth = Platform::Json::Parse<AuthenticationConfig>(R"({"ClientId": "abc",
        "FederatedProviders": [{"Provider": 2, "ProviderName": "Google", "Scopes": ["openid"]}]})");
    ASSERT_TRUE(auth.Success()) << auth.Error();
    EXPECT_EQ(auth.Value().ClientId, "abc");
    EXPECT_EQ(auth.Value().RegionName, "us-east-1");
    EXPECT_EQ(auth.Value().GameServicesOpenIdProviderName, "oidc-brightmantle");
    EXPECT_EQ(auth.Value().AccessTokenRefreshBuffer, 300);
    EXPECT_EQ(auth.Value().AccessTokenExpiryBuffer, 15);
    EXPECT_EQ(auth.Value().RefreshAttemptFrequency, 30);
    EXPECT_EQ(auth.Value().ExpirationCheckInterval, 60);
    ASSERT_EQ(auth.Value().FederatedProviders.size(), 1u);
    EXPECT_EQ(auth.Value().FederatedProviders[0].Provider, FederatedProvider::Google);
    EXPECT_EQ(auth.Value().FederatedProviders[0].Scopes, std::vector<std::string>{"openid"});

    const auto username = Platform::Json::Parse<UsernameConfig>("{}");
    ASSERT_TRUE(username.Success());
    EXPECT_EQ(username.Value().MinUsernameLength, 6);
    EXPECT_EQ(username.Value().MaxUsernameLength, 25);
    EXPECT_EQ(username.Value().MaxUsernameGenerationAttempts, 10);
    EXPECT_EQ(username.Value().UsernameSuffixLength, 4);
    EXPECT_EQ(Platform::Json::Parse<SignUpConfig>("{}").Value().SignUpSchool, "vq-school");
    // A member of the wrong type fails the whole parse; it does not fall back to the default of 6.
    EXPECT_FALSE(Platform::Json::Parse<UsernameConfig>(R"({"MinUsernameLength": "six"})").Success());
}

TEST(AuthConfigTest, ShippedSignUpAndUsernameConfigsLoad) {
    const auto signUp = Platform::Json::Parse<SignUpConfig>(ReadContent("SignUpConfig.json"));
    ASSERT_TRUE(signUp.Success()) << signUp.Error();
    // Only presence is checked, so the school and the grades can change without touching the test.
    EXPECT_FALSE(signUp.Value().SignUpSchoolId.empty());
    ASSERT_FALSE(signUp.Value().Grades.empty());
    for (const Grade& grade : signUp.Value().Grades) EXPECT_FALSE(grade.Name.empty() || grade.Value.empty());
    EXPECT_TRUE(Platform::Json::Parse<UsernameConfig>(ReadContent("UsernameConfig.json")).Success());
}

TEST(AuthEventsTest, PasswordChangeAndSignUpOutcomes) {
    const AuthServicePasswordChangeEventArgs success(nullptr);
    EXPECT_TRUE(success.Success());
    EXPECT_EQ(success.Error(), nullptr);
    const AuthServicePasswordChangeEventArgs failure(nullptr, std::make_exception_ptr(std::runtime_error("weak")));
    EXPECT_FALSE(failure.Success());
    EXPECT_NE(failure.Error(), nullptr);

    EXPECT_TRUE(AuthServiceSigningInEventArgs(nullptr, true).IsAuto());

    // Success follows from Error at the time of the call: the same object answers true while Error
    // is null and false once an exception is set.
    SignUpEventArgs signUp;
    EXPECT_TRUE(signUp.Success());
    signUp.Error = std::make_exception_ptr(std::runtime_error("email_already_exists"));
    EXPECT_FALSE(signUp.Success());
}

}  // namespace
}  // namespace Game::Auth
