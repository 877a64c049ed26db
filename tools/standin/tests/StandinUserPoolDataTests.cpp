#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Sqlite/SqliteConnection.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/src/TokenIssuer.h"
#include "tools/standin/testing/ScratchDirectory.h"

namespace Tools::Standin {
namespace {

using nlohmann::json;

constexpr const char* ClientId = "korvo-local-client";
constexpr const char* Ada = "ada.student@example.org";
constexpr const char* AdaPassword = "Tower-Blocks-42";
constexpr const char* Ben = "ben.student@example.org";
constexpr const char* BenPassword = "Tower-Blocks-43";

// One answer of the pool: its status and body.
struct Answer {
    int Status = 0;
    json Body;
    std::string Type() const { return Body.value("__type", ""); }
    std::string Message() const { return Body.value("message", ""); }
};

// A stand-in over a data folder that a test stops and starts again, on a clock the test
// moves on (the pool's tokens end by it).
class StandinUserPoolData : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start() { Start(_data.Path()); }
    void Start(const std::filesystem::path& dataDir) {
        StandinOptions options{KORVO_STANDIN_FIXTURES, 0, dataDir};
        options.Clock = [offset = _offset] {
            return std::chrono::system_clock::now() + std::chrono::seconds(offset->load());
        };
        _server.reset();
        _server = std::make_unique<StandinServer>(options);
        _server->Start();
        _client = std::make_unique<httplib::Client>("127.0.0.1", _server->Port());
    }
    void Restart() {
        _client.reset();
        _server->Stop();
        Start();
    }
    void Advance(std::chrono::seconds by) { *_offset += by.count(); }

    Answer Call(const std::string& operation, const json& body) {
        const auto result = _client->Post("/", {{"X-Amz-Target", "AWSCognitoIdentityProviderService." + operation}},
                                          body.dump(), "application/x-amz-json-1.1");
        if (!result) {
            ADD_FAILURE() << operation << " got no answer";
            return {};
        }
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    Answer SignIn(const std::string& user, const std::string& password) {
        return Call("InitiateAuth", {{"AuthFlow", "USER_PASSWORD_AUTH"},
                                     {"ClientId", ClientId},
                                     {"AuthParameters", {{"USERNAME", user}, {"PASSWORD", password}}}});
    }
    Answer Refresh(const std::string& refreshToken) {
        return Call("InitiateAuth", {{"AuthFlow", "REFRESH_TOKEN"},
                                     {"ClientId", ClientId},
                                     {"AuthParameters", {{"REFRESH_TOKEN", refreshToken}}}});
    }
    Answer GetUser(const std::string& accessToken) { return Call("GetUser", {{"AccessToken", accessToken}}); }
    // The tokens of a password sign-in that must succeed.
    json Tokens(const std::string& user, const std::string& password) {
        const Answer answer = SignIn(user, password);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body.value("AuthenticationResult", json::object());
    }

    std::shared_ptr<std::atomic<long>> _offset = std::make_shared<std::atomic<long>>(0);
    Testing::ScratchDirectory _data;
    std::unique_ptr<StandinServer> _server;
    std::unique_ptr<httplib::Client> _client;
};

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The session a client keeps goes on working with a restarted pool: the same address
// (its tokens name it as their issuer), the same key, and the tokens known.
TEST_F(StandinUserPoolData, TheTokensItIssuedServeAfterARestartOverTheSameData) {
    const json tokens = Tokens(Ada, AdaPassword);
    const int port = _server->Port();
    const json keySet = _server->Key().KeySet();

    Restart();

    EXPECT_EQ(_server->Port(), port);
    EXPECT_EQ(_server->Key().KeySet(), keySet);
    const Answer user = GetUser(tokens.at("AccessToken"));
    ASSERT_EQ(user.Status, 200) << user.Body.dump();
    EXPECT_EQ(user.Body.at("Username"), Ada);
    const auto claims = _server->Key().Verify(tokens.at("IdToken"));
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->at("iss"), _server->Issuer());

    const Answer refreshed = Refresh(tokens.at("RefreshToken"));
    ASSERT_EQ(refreshed.Status, 200) << refreshed.Body.dump();
    const json renewed = refreshed.Body.at("AuthenticationResult");
    EXPECT_EQ(GetUser(renewed.at("AccessToken")).Status, 200);

    // And so does what the refresh issued, after one more restart.
    Restart();
    EXPECT_EQ(GetUser(renewed.at("AccessToken")).Status, 200);
}

// The data of a stand-in that kept no scopes with its tokens: every token it issued had
// the user API's scope, and a refresh token of it renews that grant.
TEST_F(StandinUserPoolData, RefreshTokensKeptWithoutTheirScopesRenewTheUserApisGrant) {
    const json tokens = Tokens(Ada, AdaPassword);
    _client.reset();
    _server.reset();
    {
        Platform::Sqlite::SqliteConnection data(_data.Path() / "userpool.sqlite3");
        data.Execute("ALTER TABLE tokens DROP COLUMN scope");
    }

    Start();

    const Answer refreshed = Refresh(tokens.at("RefreshToken"));
    ASSERT_EQ(refreshed.Status, 200) << refreshed.Body.dump();
    const Answer user = GetUser(refreshed.Body.at("AuthenticationResult").at("AccessToken"));
    EXPECT_EQ(user.Status, 200) << user.Body.dump();
}

TEST_F(StandinUserPoolData, WhatChangedOfAnAccountLastsAcrossARestart) {
    const json tokens = Tokens(Ada, AdaPassword);
    ASSERT_EQ(Call("ChangePassword", {{"AccessToken", tokens.at("AccessToken")},
                                      {"PreviousPassword", AdaPassword},
                                      {"ProposedPassword", "Another-Tower-7"}})
                  .Status,
              200);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(SignIn(Ben, "wrong").Message(), "Incorrect username or password.");

    Restart();

    EXPECT_EQ(SignIn(Ada, "Another-Tower-7").Status, 200);
    EXPECT_EQ(SignIn(Ada, AdaPassword).Message(), "Incorrect username or password.");
    EXPECT_EQ(SignIn(Ben, BenPassword).Message(), "Password attempts exceeded") << "the lock-out was forgotten";
}

// A token the pool never issued, one a pool over other data issued, and one that ended:
// each refused with the pool's own error type and message.
TEST_F(StandinUserPoolData, TokensItDoesNotKnowOrThatEndedAreRefusedWithThePoolsErrors) {
    Testing::ScratchDirectory elsewhere;
    Start(elsewhere.Path());
    const json foreign = Tokens(Ada, AdaPassword);
    Start(_data.Path());
    const json tokens = Tokens(Ada, AdaPassword);
    const json revoked = Tokens(Ben, BenPassword);
    _server->Tokens().RevokeRefreshTokensOf(_server->Directory().FindUser(Ben)->Sub);
    // Signed with the pool's own key and shaped like its own, but never issued.
    json claims = *_server->Key().Verify(tokens.at("AccessToken"));
    claims["jti"] = "never-issued";
    const std::string unissued = _server->Key().Sign(claims);

    struct Case {
        const char* Name;
        Answer Got;
        const char* Message;
    };
    const std::vector<Case> refused = {
        {"a forged refresh token", Refresh("forged"), "Invalid Refresh Token"},
        {"another pool's refresh token", Refresh(foreign.at("RefreshToken")), "Invalid Refresh Token"},
        {"a revoked refresh token", Refresh(revoked.at("RefreshToken")), "Invalid Refresh Token"},
        {"a forged access token", GetUser("forged"), "Invalid Access Token"},
        {"another pool's access token", GetUser(foreign.at("AccessToken")), "Invalid Access Token"},
        {"an access token never issued", GetUser(unissued), "Invalid Access Token"},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(c.Got.Status, 400) << c.Name;
        EXPECT_EQ(c.Got.Type(), "NotAuthorizedException") << c.Name;
        EXPECT_EQ(c.Got.Message(), c.Message) << c.Name;
    }

    Advance(std::chrono::seconds(3601));
    Restart();
    const Answer ended = GetUser(tokens.at("AccessToken"));
    EXPECT_EQ(ended.Type(), "NotAuthorizedException");
    EXPECT_EQ(ended.Message(), "Access Token has expired");
    EXPECT_EQ(Refresh(tokens.at("RefreshToken")).Status, 200) << "a refresh token outlives its access token";

    Advance(std::chrono::hours(24 * 30));
    const Answer endedRefresh = Refresh(tokens.at("RefreshToken"));
    EXPECT_EQ(endedRefresh.Type(), "NotAuthorizedException");
    EXPECT_EQ(endedRefresh.Message(), "Refresh Token has expired");
}

// The data folder holds the pool's secrets as a pool keeps them: no password and no token
// in the clear, in a file only its owner may read.
TEST_F(StandinUserPoolData, TheDataHoldsNoPasswordOrTokenInTheClear) {
    const json tokens = Tokens(Ada, AdaPassword);
    ASSERT_EQ(Call("ChangePassword", {{"AccessToken", tokens.at("AccessToken")},
                                      {"PreviousPassword", AdaPassword},
                                      {"ProposedPassword", "Another-Tower-7"}})
                  .Status,
              200);
    _client.reset();
    _server.reset();

    const auto file = _data.Path() / "userpool.sqlite3";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    EXPECT_EQ(std::filesystem::status(file).permissions() & others, std::filesystem::perms::none);
    const std::string stored = FileText(file);
    for (const std::string& secret :
         {std::string(AdaPassword), std::string(BenPassword), std::string("Another-Tower-7"),
          tokens.at("AccessToken").get<std::string>(), tokens.at("IdToken").get<std::string>(),
          tokens.at("RefreshToken").get<std::string>()}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << "the data holds " << secret.substr(0, 12) << "...";
    }
}

// Another program took the port meanwhile: the pool still starts, elsewhere.
TEST_F(StandinUserPoolData, ARestartWhoseLastPortIsTakenListensOnAnother) {
    const int port = _server->Port();
    _client.reset();
    _server->Stop();
    const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(taken, 0);
    // Past any closed connection of the stopped stand-in, but not past a listener.
    const int yes = 1;
    ::setsockopt(taken, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(taken, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(taken, 1), 0);

    Start();

    EXPECT_NE(_server->Port(), port);
    EXPECT_EQ(SignIn(Ada, AdaPassword).Status, 200);
    ::close(taken);
}

}  // namespace
}  // namespace Tools::Standin
