#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Services/ServicesException.h"
#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

// A token made by another key with this key's id in its header: the signature part is
// the other key's over the same header and claims.
std::string WithForeignSignature(const std::string& token) {
    static const Tools::Standin::SigningKey other;
    const std::string foreign = other.Sign(nlohmann::json{{"sub", "x"}});
    return token.substr(0, token.rfind('.')) + foreign.substr(foreign.rfind('.'));
}

// The payload swapped for one naming another subject, the signature kept.
std::string WithTamperedPayload(const std::string& token) {
    const std::string other = MintIdToken("someone-else");
    const std::size_t first = token.find('.');
    const std::size_t second = token.rfind('.');
    const std::size_t otherFirst = other.find('.');
    const std::size_t otherSecond = other.rfind('.');
    return token.substr(0, first) + other.substr(otherFirst, otherSecond - otherFirst) + token.substr(second);
}

// Every check the backend makes before it names a player, each with a token that fails
// only that one: the sign-in is refused, SignInFailed is raised and nobody is signed in.
TEST(TokenCheckTest, RefusesATokenThatFailsAnyCheck) {
    struct Case {
        const char* Name;
        std::string Token;
        const char* Why;
    };
    const std::vector<Case> cases = {
        {"wrong issuer", MintIdToken("ada", {{"iss", "http://127.0.0.1:1/elsewhere"}}), "was not issued by"},
        {"wrong audience", MintIdToken("ada", {{"aud", "another-client"}}), "is not meant for"},
        {"audience list without ours", MintIdToken("ada", {{"aud", {"a", "b"}}}), "is not meant for"},
        {"tampered claims", WithTamperedPayload(MintIdToken("ada")), "signature does not verify"},
        {"foreign signature", WithForeignSignature(MintIdToken("ada")), "signature does not verify"},
        {"expired", MintIdToken("ada", {{"exp", NowSeconds() - 3600}}), "has expired"},
        {"no expiry", MintIdToken("ada", {{"exp", nullptr}}), "has no expiry"},
        {"issued in the future", MintIdToken("ada", {{"iat", NowSeconds() + 3600}}), "issued in the future"},
        {"no subject", MintIdToken("ada", {{"sub", nullptr}}), "names no subject"},
        {"not a token", "not-a-token", "three parts"},
        {"unsigned", "eyJhbGciOiJub25lIn0.eyJzdWIiOiJhZGEifQ.", "not signed with RS256"},
    };
    ServicesHarness harness;
    auto services = harness.Make();
    harness.Await(services->InitializeAsync({"local", "MainPlayer"}, {}));
    std::vector<std::string> failures;
    auto subscription = services->SignInFailed().Subscribe([&failures](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        }
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        failures.clear();
        std::string message;
        EXPECT_EQ(
            harness.FailureOf(services->SignInWithOpenIdConnectAsync(ProviderName, c.Token, {true}, {}), &message),
            ServicesErrorReason::InvalidToken);
        EXPECT_NE(message.find(c.Why), std::string::npos) << message;
        EXPECT_EQ(failures, std::vector<std::string>{message});
        EXPECT_FALSE(services->IsSignedIn());
        EXPECT_FALSE(services->Player().has_value());
        EXPECT_TRUE(services->AccessToken().empty());
    }
}

TEST(TokenCheckTest, AnUnknownProviderOrAnInsecureIssuerIsRefused) {
    ServicesHarness harness;
    auto options = harness.Options();
    options.Providers.push_back({"oidc-plain", "http://example.org/pool", {ClientId}});
    auto services = harness.Make(options);
    harness.Await(services->InitializeAsync({"local", "MainPlayer"}, {}));
    EXPECT_EQ(harness.FailureOf(services->SignInWithOpenIdConnectAsync("oidc-other", MintIdToken("ada"), {true}, {})),
              ServicesErrorReason::InvalidArgument);
    EXPECT_EQ(harness.FailureOf(services->SignInWithOpenIdConnectAsync("oidc-plain", MintIdToken("ada"), {true}, {})),
              ServicesErrorReason::InvalidArgument);
}

// The player id belongs to the identity (issuer and subject): the same at every sign-in
// and in a new backend object over the same data, another for another subject or issuer.
TEST(TokenCheckTest, ThePlayerIdIsStablePerIssuerAndSubject) {
    ServicesHarness harness;
    auto options = harness.Options();
    // The stand-in serves its key set at its root too, so its base address is a second
    // issuer with the same key.
    options.Providers.push_back({"oidc-second", Standin().BaseUrl(), {ClientId}});
    std::string ada;
    {
        auto services = harness.Make(options);
        harness.Start(*services, "ada");
        ada = services->Player()->Id;
        EXPECT_FALSE(ada.empty());
        EXPECT_FALSE(services->AccessToken().empty());
        services->SignOut(false);
        harness.Await(services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("ada"), {false}, {}));
        EXPECT_EQ(services->Player()->Id, ada);
    }
    auto services = harness.Make(options);
    harness.Start(*services, "ada");
    EXPECT_EQ(services->Player()->Id, ada) << "after a restart";

    harness.Await(services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("ben"), {true}, {}));
    EXPECT_NE(services->Player()->Id, ada);

    const std::string secondIssuer = MintIdToken("ada", {{"iss", Standin().BaseUrl()}});
    harness.Await(services->SignInWithOpenIdConnectAsync("oidc-second", secondIssuer, {true}, {}));
    EXPECT_NE(services->Player()->Id, ada);
}

TEST(TokenCheckTest, WithoutAccountCreationAnUnknownIdentityIsNotFound) {
    ServicesHarness harness;
    auto services = harness.Make();
    harness.Await(services->InitializeAsync({"local", "MainPlayer"}, {}));
    EXPECT_EQ(harness.FailureOf(services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("cleo"), {false}, {})),
              ServicesErrorReason::NotFound);
}

// The notifications in their order, and the session's end: signed in before the call
// completes, signed out once, expired after its lifetime on the frame loop's clock.
TEST(TokenCheckTest, TheSessionNotifiesItsSignInSignOutAndExpiry) {
    ServicesHarness harness;
    auto options = harness.Options();
    options.SessionLifetimeSeconds = 600;
    auto services = harness.Make(options);
    std::vector<std::string> journal;
    // The player is named by the time the notification comes.
    auto in = services->SignedIn().Subscribe([&] { journal.emplace_back(services->Player() ? "in" : "in, nobody"); });
    auto out = services->SignedOut().Subscribe([&] { journal.emplace_back("out"); });
    auto expired = services->Expired().Subscribe([&] { journal.emplace_back("expired"); });

    EXPECT_EQ(harness.FailureOf(services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("ada"), {true}, {})),
              ServicesErrorReason::NotInitialized);
    harness.Start(*services, "ada");
    EXPECT_EQ(journal, std::vector<std::string>{"in"});
    services->SignOut(false);
    services->SignOut(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"in", "out"}));

    harness.Await(services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("ada"), {false}, {}));
    harness.Loop.Steps(599, 1.0);
    EXPECT_TRUE(services->IsAuthorized());
    harness.Loop.Steps(2, 1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"in", "out", "in", "expired"}));
    EXPECT_TRUE(services->IsSignedIn());
    EXPECT_TRUE(services->IsExpired());
    EXPECT_FALSE(services->IsAuthorized());
    EXPECT_EQ(harness.FailureOf(services->LoadAsync({"key"}, {})), ServicesErrorReason::NotSignedIn);
}

}  // namespace
}  // namespace Platform::Services::Testing
