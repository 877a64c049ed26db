#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

constexpr const char* SessionName = "mm-0123";

// The claims the user pool puts in a student's ID token.
nlohmann::json Student(const std::string& student) {
    return {{"custom:studentID", "student-" + student}, {"custom:userID", "user-" + student}};
}

// A player's backend and a server's on one database, on one stepped clock.
class JoinTicketTest : public ::testing::Test {
protected:
    JoinTicketTest() {
        auto options = Harness.Options();
        options.Clock = Harness.SteppedClock();
        Player = Harness.Make(options);
        Server = Harness.Make(options);
        Harness.Await(Player->InitializeAsync({"local", "Player"}, {}));
        Harness.Start(*Server, "server");
    }

    void SignIn(const std::string& subject, const nlohmann::json& claims) {
        Harness.Await(Player->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken(subject, claims), {true}, {}));
    }
    std::string Issue(const std::string& session = SessionName) {
        return Harness.Await(Player->IssueJoinTicketAsync(session, {}));
    }
    JoinTicketRedemption Redeem(const std::string& ticket, const std::string& session = SessionName) {
        return Harness.Await(Server->RedeemJoinTicketAsync(ticket, session, {}));
    }

    ServicesHarness Harness;
    std::unique_ptr<EmbeddedGameServices> Player;
    std::unique_ptr<EmbeddedGameServices> Server;
};

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A ticket admits once, in another process's backend, with the identity its sign-in
// verified; the database holds no ticket, only its hash.
TEST_F(JoinTicketTest, ATicketAdmitsOnceWithTheVerifiedIdentity) {
    SignIn("sub-ada", Student("ada"));
    const std::string ticket = Issue();
    const std::string other = Issue();
    EXPECT_GE(ticket.size(), 64U);
    EXPECT_NE(ticket, other);

    const JoinTicketRedemption admitted = Redeem(ticket);
    ASSERT_TRUE(admitted.Identity.has_value());
    EXPECT_EQ(admitted.Identity->Subject, "sub-ada");
    EXPECT_EQ(admitted.Identity->StudentId, "student-ada");
    EXPECT_EQ(admitted.Identity->UserId, "user-ada");
    EXPECT_EQ(admitted.Identity->PlayerId, Player->Player()->Id);
    const JoinTicketRedemption again = Redeem(ticket);
    EXPECT_FALSE(again.Identity.has_value());
    EXPECT_EQ(again.Refusal, JoinTicketRefusal::Invalid);

    const auto file = Player->DatabasePath("local");
    for (const auto& path : {file, std::filesystem::path(file.string() + "-wal")}) {
        EXPECT_EQ(FileText(path).find(other), std::string::npos) << path;
    }
}

// Each refusal with its reason; a refused foreign-session ticket stays good for its own.
TEST_F(JoinTicketTest, RefusesUnknownForeignExpiredAndStudentlessTickets) {
    SignIn("sub-ada", Student("ada"));
    EXPECT_EQ(Redeem(std::string(64, '0')).Refusal, JoinTicketRefusal::Invalid);
    EXPECT_EQ(Redeem(std::string(20 * 1024, 'a')).Refusal, JoinTicketRefusal::Invalid);
    EXPECT_EQ(Redeem("").Refusal, JoinTicketRefusal::Invalid);

    const std::string foreign = Issue("mm-other");
    const JoinTicketRedemption elsewhere = Redeem(foreign);
    EXPECT_FALSE(elsewhere.Identity.has_value());
    EXPECT_EQ(elsewhere.Refusal, JoinTicketRefusal::Invalid);
    EXPECT_TRUE(Redeem(foreign, "mm-other").Identity.has_value());

    const std::string late = Issue();
    Harness.Loop.Steps(29, 1.0);
    const std::string inTime = Issue();
    Harness.Loop.Steps(2, 1.0);
    EXPECT_EQ(Redeem(late).Refusal, JoinTicketRefusal::Expired);
    EXPECT_FALSE(Redeem(late).Identity.has_value());
    EXPECT_TRUE(Redeem(inTime).Identity.has_value());

    // A sign-in that names no student (a teacher's, a server's) still gets a ticket.
    SignIn("sub-teacher", {{"custom:userID", "user-teacher"}});
    const JoinTicketRedemption studentless = Redeem(Issue());
    EXPECT_FALSE(studentless.Identity.has_value());
    EXPECT_EQ(studentless.Refusal, JoinTicketRefusal::NoStudent);
}

// A sign-in token of a wrong issuer, audience or signature, or an expired one, signs no
// one in, so no ticket is issued; nor is one without a sign-in.
TEST_F(JoinTicketTest, NoTicketWithoutAValidSignIn) {
    static const Tools::Standin::SigningKey otherKey;
    nlohmann::json claims = Student("ada");
    claims["sub"] = "sub-ada";
    claims["aud"] = ClientId;
    claims["iss"] = Standin().Issuer();
    claims["iat"] = NowSeconds();
    claims["exp"] = NowSeconds() + 3600;
    struct Case {
        const char* Name;
        std::string Token;
    };
    const std::vector<Case> cases{
        {"wrong issuer", MintIdToken("sub-ada", {{"iss", "http://127.0.0.1:1/elsewhere"}})},
        {"wrong audience", MintIdToken("sub-ada", {{"aud", "another-client"}})},
        {"another key's signature", otherKey.Sign(claims)},
        {"expired", MintIdToken("sub-ada", {{"exp", NowSeconds() - 3600}})},
    };
    EXPECT_EQ(Harness.FailureOf(Player->IssueJoinTicketAsync(SessionName, {})), ServicesErrorReason::NotSignedIn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Harness.FailureOf(Player->SignInWithOpenIdConnectAsync(ProviderName, c.Token, {true}, {})),
                  ServicesErrorReason::InvalidToken);
        EXPECT_EQ(Harness.FailureOf(Player->IssueJoinTicketAsync(SessionName, {})), ServicesErrorReason::NotSignedIn);
    }
}

}  // namespace
}  // namespace Platform::Services::Testing
