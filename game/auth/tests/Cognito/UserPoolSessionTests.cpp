/*
 * Checks how UserPoolSession::From turns a pool's two tokens, its refresh token and an optional
 * ExpiresIn into a session, or refuses them. Claims builds a token's payload, a SigningKey signs
 * it, and the resulting text goes to From with a fixed issue time. One table covers where the
 * lifetime comes from, the other which token may stand in which place. Refusals are compared by
 * their exact message, so rewording one in From means changing it here too.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/auth/Cognito/UserPoolSession.h"
#include "tools/standin/src/SigningKey.h"

namespace Game::Auth {
namespace {

using Base::Results::UtcDateTime;
using nlohmann::json;

// The device's time of the answer. The pool's clock in the claims is far off it (its
// "iat" is 1000 s after 1970): a lifetime counts from the device's own issue time.
const UtcDateTime Issued = std::chrono::time_point_cast<Base::Results::UtcTicks>(
    std::chrono::sys_seconds(std::chrono::seconds(2'000'000'000)));
// The same instant as Issued, as a plain number, for "exp" claims that have to lie near the
// device's time.
const double IssuedSeconds = 2'000'000'000;

// An empty iat or exp leaves the claim out altogether rather than writing a null.
json Claims(const char* use, std::optional<double> iat, std::optional<double> exp) {
    json claims = {{"sub", "7d1f3c2a"}, {"token_use", use}};
    if (iat) claims["iat"] = *iat;
    if (exp) claims["exp"] = *exp;
    return claims;
}

struct Case {
    const char* Name;
    json Id;
    json Access;
    // Empty and 0 are separate inputs that must lead to the same result: the tokens decide.
    std::optional<int> ExpiresIn;
    std::optional<double> Lifetime;  // none: refused with Error
    const char* Error = "";
};

TEST(UserPoolSessionTest, TheSessionEndsAsTheAnswerOrElseItsTokensSay) {
    // Lifetimes are in seconds. With both claims present a token's lifetime is exp - iat: 2800 -
    // 1000 = 1800, and 2200 - 1000 = 1200 for the shorter one. Without iat the issue time is taken
    // off instead: 2,000,000,900 - 2,000,000,000 = 900. In the last case the differences are 0 and
    // -100, which must be refused rather than give a session that is over at once.
    const Case cases[] = {
        {"ExpiresIn says", Claims("id", 1000, 4600), Claims("access", 1000, 4600), 3600, 3600},
        {"ExpiresIn wins over the claims", Claims("id", 1000, 4600), Claims("access", 1000, 4600), 600, 600},
        {"no ExpiresIn: the tokens' own lifetime", Claims("id", 1000, 2800), Claims("access", 1000, 2800), std::nullopt,
         1800},
        {"ExpiresIn 0 says nothing", Claims("id", 1000, 2800), Claims("access", 1000, 2800), 0, 1800},
        {"the shorter of the two", Claims("id", 1000, 2800), Claims("access", 1000, 2200), std::nullopt, 1200},
        {"one token says", Claims("id", 1000, 2800), Claims("access", 1000, std::nullopt), std::nullopt, 1800},
        {"no iat: from the issue time", Claims("id", std::nullopt, IssuedSeconds + 900),
         Claims("access", std::nullopt, std::nullopt), std::nullopt, 900},
        {"nothing says", Claims("id", 1000, std::nullopt), Claims("access", 1000, std::nullopt), std::nullopt,
         std::nullopt, "The user pool's answer says neither ExpiresIn nor when its tokens end."},
        {"ends before it begins", Claims("id", 1000, 1000), Claims("access", 1000, 900), std::nullopt, std::nullopt,
         "The user pool's tokens end before they begin."},
    };
    const Tools::Standin::SigningKey key;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string id = key.Sign(c.Id);
        const std::string access = key.Sign(c.Access);
        if (!c.Lifetime) {
            // Caught by hand because the message is compared as well as the type. An exception of
            // another type leaves the test body and fails the test.
            try {
                UserPoolSession::From(id, access, "refresh", c.ExpiresIn, Issued);
                ADD_FAILURE() << "taken";
            } catch (const std::runtime_error& refused) {
                EXPECT_STREQ(refused.what(), c.Error);
            }
            // A refused case has no session for the checks below.
            continue;
        }
        const UserSessionTokens session = UserPoolSession::From(id, access, "refresh", c.ExpiresIn, Issued);
        EXPECT_EQ(session.IssuedTime, Issued);
        EXPECT_EQ(std::chrono::duration<double>(session.ExpirationTime - session.IssuedTime).count(), *c.Lifetime);
        EXPECT_EQ(session.IdToken, id);
        EXPECT_EQ(session.AccessToken, access);
        EXPECT_EQ(session.RefreshToken, "refresh");
    }
}

// An access token never passes as the ID token, nor an ID token as the access token; the
// refusal names the kind, never the token.
TEST(UserPoolSessionTest, ATokenOfTheOtherKindIsRefused) {
    const Tools::Standin::SigningKey key;
    const std::string id = key.Sign(Claims("id", 1000, 4600));
    const std::string access = key.Sign(Claims("access", 1000, 4600));
    // Carries the same times as the others but no "token_use", so the missing kind is the reason
    // for its refusal.
    const std::string unmarked = key.Sign({{"sub", "7d1f3c2a"}, {"iat", 1000}, {"exp", 4600}});
    const struct {
        const char* Name;
        std::string Id, Access;
        const char* Error;
    } cases[] = {
        {"access token as the ID token", access, access,
         "The token the user pool gave as its ID token is not an ID token."},
        {"ID token as the access token", id, id,
         "The token the user pool gave as its access token is not an access token."},
        {"swapped", access, id, "The token the user pool gave as its ID token is not an ID token."},
        {"no token_use", id, unmarked, "The token the user pool gave as its access token is not an access token."},
        {"no token at all", "not-a-token", access, "The token the user pool gave as its ID token cannot be read."},
        {"a payload that is no JSON", "eyJhbGciOiJSUzI1NiJ9.bm90IGpzb24.c2ln", access,
         "The token the user pool gave as its ID token cannot be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            UserPoolSession::From(c.Id, c.Access, "refresh", 3600, Issued);
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& refused) {
            EXPECT_STREQ(refused.what(), c.Error);
        }
    }
    // The same two tokens pass in their own places, so the refusals above come from the placing
    // and not from the tokens themselves.
    EXPECT_NO_THROW(UserPoolSession::From(id, access, "refresh", 3600, Issued));
}

}  // namespace
}  // namespace Game::Auth
