#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Sqlite/SqliteConnection.h"
#include "tools/standin/src/PlatformGraphQlService.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/testing/ScratchDirectory.h"

namespace Tools::Standin {
namespace {

using nlohmann::json;

constexpr const char* ClientId = "korvo-local-client";
// Ada and her password must match an account of the fixtures, while NewEmail must be absent from
// them, or its first sign-up would not answer "success".
constexpr const char* Ada = "ada.student@example.org";
constexpr const char* AdaPassword = "Tower-Blocks-42";
constexpr const char* NewEmail = "nia.newcomer@example.org";
constexpr const char* NewPassword = "Fresh-Start-77";

constexpr const char* SignUpMutation =
    "mutation SignUp($input: LumenspireSignUpInput!) { lumenspireSignUp(input: $input) { result } }";

// A missing field reads as an empty string, so a successful answer has an empty Type. Body must be
// a JSON object for both readers: value() throws on any other kind.
struct Answer {
    int Status = 0;
    json Body;
    std::string Type() const { return Body.value("__type", ""); }
    std::string Message() const { return Body.value("message", ""); }
};

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stand-in over a data folder on a clock the test moves on; the accounts the game makes
// and changes through it (sign-up, password reset, deletion).
class StandinAccounts : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // Also restarts: the data folder, the fixtures path and the clock offset belong to the test
    // object and outlast the server.
    void Start() {
        StandinOptions options{_fixtures, 0, _data.Path()};
        // The lambda holds its own shared_ptr to the offset and reads it at each call, so a later
        // Advance reaches a server that is already running.
        options.Clock = [offset = _offset] {
            return std::chrono::system_clock::now() + std::chrono::seconds(offset->load());
        };
        // The old server must be gone before the next one opens the same databases. Assigning the
        // new one alone would construct it while the old still ran.
        _client.reset();
        _server.reset();
        _server = std::make_unique<StandinServer>(options);
        _server->Start();
        _client = std::make_unique<httplib::Client>("127.0.0.1", _server->Port());
    }
    void Advance(std::chrono::seconds by) { *_offset += by.count(); }

    // Each pool operation is a POST to the same path; the X-Amz-Target header alone names it. A
    // body that is not JSON gives a discarded value here instead of an exception.
    Answer Call(const std::string& operation, const json& body) {
        const auto result = _client->Post("/", {{"X-Amz-Target", "AWSCognitoIdentityProviderService." + operation}},
                                          body.dump(), "application/x-amz-json-1.1");
        if (!result) {
            // ADD_FAILURE, since the ASSERT_ macros return without a value and so do not compile
            // in a function that returns one.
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
    Answer Forgot(const std::string& user) {
        return Call("ForgotPassword", {{"ClientId", ClientId}, {"Username", user}});
    }
    Answer Confirm(const std::string& user, const std::string& code, const std::string& password) {
        return Call("ConfirmForgotPassword",
                    {{"ClientId", ClientId}, {"Username", user}, {"ConfirmationCode", code}, {"Password", password}});
    }

    // The caller's headers decide who asks: the API key for a sign-up, an ID token for a deletion.
    // A refused request must still come with status 200, its reason under "errors" in the body.
    json Graph(const std::string& query, const json& variables, const httplib::Headers& headers) {
        const auto result = _client->Post("/graphql", headers, json{{"query", query}, {"variables", variables}}.dump(),
                                          "application/json");
        if (!result) {
            ADD_FAILURE() << "the platform gave no answer";
            return nullptr;
        }
        EXPECT_EQ(result->status, 200) << result->body;
        return json::parse(result->body, nullptr, false);
    }
    json SignUp(const std::string& email, const std::string& password, const json& referral = nullptr) {
        return Graph(SignUpMutation,
                     json{{"input",
                           {{"email", email},
                            {"grade", "3"},
                            {"password", password},
                            {"preferredName", "Nia"},
                            {"subject", "Math"},
                            {"referredByUsername", referral}}}},
                     httplib::Headers{{"x-api-key", _server->Platform().ApiKey()}});
    }

    // The codes of the mail sent so far, oldest first.
    std::vector<std::string> MailedCodes() {
        std::vector<std::string> codes;
        const auto result = _client->Get("/_standin/mailbox");
        if (!result) return codes;
        for (const json& message : json::parse(result->body)) {
            const std::string body = message.value("body", "");
            const auto at = body.find("code is ");
            // "code is " is 8 characters long, so in "code is 123456" the six taken from at + 8
            // are "123456". Mail without the phrase is skipped.
            if (at != std::string::npos) codes.push_back(body.substr(at + 8, 6));
        }
        return codes;
    }
    std::filesystem::path MailboxFile() const { return _data.Path() / "mailbox.txt"; }

    // Declared first, so destroyed last: the folder is removed only after the client and the
    // server are gone.
    Testing::ScratchDirectory _data;
    // Start reads this each time, so a test can point it at an edited copy and restart.
    std::filesystem::path _fixtures = KORVO_STANDIN_FIXTURES;
    std::shared_ptr<std::atomic<long>> _offset = std::make_shared<std::atomic<long>>(0);
    std::unique_ptr<StandinServer> _server;
    std::unique_ptr<httplib::Client> _client;
};

// The game signs in at once after a sign-up, with the e-mail and password it signed up
// with: the pool must know the new student.
TEST_F(StandinAccounts, ASignUpMakesThePoolUserThatSignsIn) {
    // If "data" or "result" is missing, operator[] on this temporary object gives null, and the
    // check fails rather than throws.
    EXPECT_EQ(SignUp(NewEmail, NewPassword, "")["data"]["lumenspireSignUp"]["result"], "success");

    const Answer signedIn = SignIn(NewEmail, NewPassword);
    ASSERT_EQ(signedIn.Status, 200) << signedIn.Body.dump();
    const auto claims = _server->Key().Verify(signedIn.Body["AuthenticationResult"]["IdToken"].get<std::string>());
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->value("cognito:username", ""), NewEmail);
    EXPECT_EQ(claims->value("custom:preferredName", ""), "Nia");
    EXPECT_FALSE(claims->value("sub", "").empty());
    // The pool's sub and the platform's user id are two separate ids and must not be the same
    // value.
    EXPECT_NE(claims->value("sub", ""), claims->value("custom:userID", ""));

    // The platform's own ids of the new student, and no referral for an empty name.
    Platform::Sqlite::SqliteConnection platform(_data.Path() / "platform.sqlite3");
    auto row = platform.Prepare("SELECT user_id, student_id, referred_by IS NULL FROM students WHERE email = ?1");
    // Parameters count from 1 and columns from 0: Bind(1) fills ?1, and Int64(2) below reads the
    // third column, which is 1 when referred_by is NULL.
    row.Bind(1, std::string(NewEmail));
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(claims->value("custom:userID", ""), row.Text(0));
    EXPECT_EQ(claims->value("custom:studentID", ""), row.Text(1));
    EXPECT_EQ(row.Int64(2), 1);

    // The same e-mail again, and an e-mail only the pool knows, are taken.
    EXPECT_EQ(SignUp(NewEmail, NewPassword)["data"]["lumenspireSignUp"]["result"], "email_already_exists");
    EXPECT_EQ(SignUp("server@example.org", NewPassword)["data"]["lumenspireSignUp"]["result"], "email_already_exists");
    // The password is kept hashed only.
    EXPECT_EQ(FileText(_data.Path() / "userpool.sqlite3").find(NewPassword), std::string::npos);
}

TEST_F(StandinAccounts, AShortPasswordIsAnErrorTheFormCanShowAndMakesNoAccount) {
    // Seven characters, so the refusal is for length.
    const json answer = SignUp(NewEmail, "short7!");
    ASSERT_TRUE(answer.contains("errors")) << answer.dump();
    EXPECT_EQ(answer["errors"][0]["message"], "Password does not conform to policy: Password not long enough");
    EXPECT_EQ(answer["errors"][0]["errorType"], "InvalidPasswordException");
    // Signs in with the refused password itself: had an account been made, this would find it.
    EXPECT_EQ(SignIn(NewEmail, "short7!").Type(), "UserNotFoundException");
    // No student either: the e-mail is still free.
    EXPECT_EQ(SignUp(NewEmail, NewPassword)["data"]["lumenspireSignUp"]["result"], "success");
}

TEST_F(StandinAccounts, TheFixtureHasAnEmailStudentWithoutAPreferredName) {
    const Answer signedIn = SignIn("dev.student@example.org", "Tower-Blocks-44");
    ASSERT_EQ(signedIn.Status, 200) << signedIn.Body.dump();
    const auto claims = _server->Key().Verify(signedIn.Body["AuthenticationResult"]["IdToken"].get<std::string>());
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->value("custom:studentID", ""), "student-dev");
    // Tested with contains(), because value() with an empty default could not tell an absent claim
    // from an empty one.
    EXPECT_FALSE(claims->contains("custom:preferredName"));
}

TEST_F(StandinAccounts, AResetCodeFromTheMailboxSetsTheNewPasswordOnce) {
    const Answer asked = Forgot(Ada);
    ASSERT_EQ(asked.Status, 200) << asked.Body.dump();
    EXPECT_EQ(asked.Body["CodeDeliveryDetails"]["DeliveryMedium"], "EMAIL");
    const auto codes = MailedCodes();
    ASSERT_EQ(codes.size(), 1u);
    // MailedCodes takes whatever six characters follow the phrase, so this makes sure they are
    // digits.
    ASSERT_EQ(codes[0].find_first_not_of("0123456789"), std::string::npos);
    // The mailbox file holds it, for its owner alone; the journal never does.
    EXPECT_NE(FileText(MailboxFile()).find(codes[0]), std::string::npos);
    struct stat status {};
    ASSERT_EQ(stat(MailboxFile().c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The code sent may itself be "000000"; then "111111" is the wrong one.
    const std::string wrong = codes[0] == "000000" ? "111111" : "000000";
    EXPECT_EQ(Confirm(Ada, wrong, NewPassword).Type(), "CodeMismatchException");
    // The right code with a password too short must not use the code up: the next call succeeds
    // with the same one.
    EXPECT_EQ(Confirm(Ada, codes[0], "short").Type(), "InvalidPasswordException");
    const Answer confirmed = Confirm(Ada, codes[0], NewPassword);
    EXPECT_EQ(confirmed.Status, 200) << confirmed.Body.dump();
    EXPECT_EQ(SignIn(Ada, NewPassword).Status, 200);
    EXPECT_EQ(SignIn(Ada, AdaPassword).Message(), "Incorrect username or password.");
    // Single use.
    EXPECT_EQ(Confirm(Ada, codes[0], "Another-One-88").Type(), "CodeMismatchException");

    // Read last, when the code and the new password have both gone through requests the journal
    // could have recorded.
    const std::string journal = _client->Get("/_standin/journal")->body;
    EXPECT_EQ(journal.find(codes[0]), std::string::npos);
    EXPECT_EQ(journal.find(NewPassword), std::string::npos);
}

TEST_F(StandinAccounts, AResetCodeEndsAfterAnHourAndANewRequestReplacesIt) {
    ASSERT_EQ(Forgot(Ada).Status, 200);
    // One second past the hour; the real time that passes meanwhile only adds to it.
    Advance(std::chrono::seconds(3601));
    EXPECT_EQ(Confirm(Ada, MailedCodes().at(0), NewPassword).Type(), "ExpiredCodeException");

    ASSERT_EQ(Forgot(Ada).Status, 200);
    ASSERT_EQ(Forgot(Ada).Status, 200);
    const auto codes = MailedCodes();
    // The mailbox keeps old mail: codes[0] has expired, codes[1] was replaced and codes[2] is the
    // one that serves.
    ASSERT_EQ(codes.size(), 3u);
    // Two codes can be equal by chance. The older would then be accepted and use up the code that
    // the last check needs.
    if (codes[1] != codes[2]) {
        EXPECT_EQ(Confirm(Ada, codes[1], NewPassword).Type(), "CodeMismatchException");
    }
    EXPECT_EQ(Confirm(Ada, codes[2], NewPassword).Status, 200);
}

TEST_F(StandinAccounts, WrongCodesPastTheLimitStopTheCode) {
    ASSERT_EQ(Forgot(Ada).Status, 200);
    const std::string code = MailedCodes().at(0);
    const std::string wrong = code == "000000" ? "111111" : "000000";
    // Five wrong codes each get the plain mismatch; the sixth try is refused even with the right
    // code. The old password then still signs in, so the refused tries changed nothing.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Confirm(Ada, wrong, NewPassword).Type(), "CodeMismatchException");
    EXPECT_EQ(Confirm(Ada, code, NewPassword).Type(), "LimitExceededException");
    EXPECT_EQ(SignIn(Ada, AdaPassword).Status, 200);
}

// The answer never tells who has an account, and nothing is mailed to no one.
TEST_F(StandinAccounts, AnUnknownEmailGetsTheSameAnswerAndNoMail) {
    // Both addresses start with the same letter and share a domain: the bodies are compared whole,
    // so any masked address in them must come out alike.
    const Answer known = Forgot("ada.student@example.org");
    const Answer unknown = Forgot("axel.nobody@example.org");
    EXPECT_EQ(unknown.Status, known.Status);
    EXPECT_EQ(unknown.Body, known.Body);
    EXPECT_EQ(MailedCodes().size(), 1u);
    EXPECT_EQ(FileText(MailboxFile()).find("axel.nobody"), std::string::npos);
    // The same error a known user gets for a wrong code, so this call does not tell the two apart
    // either.
    EXPECT_EQ(Confirm("axel.nobody@example.org", "123456", NewPassword).Type(), "CodeMismatchException");
}

TEST_F(StandinAccounts, ASoftDeletedUserIsDisabledInThePool) {
    const Answer signedIn = SignIn(Ada, AdaPassword);
    ASSERT_EQ(signedIn.Status, 200);
    // Taken before the deletion, because no sign-in works after it: the ID token authorises the
    // deletion, and the refresh token later shows that the session has ended.
    const json result = signedIn.Body["AuthenticationResult"];
    const json deleted =
        Graph("mutation { softDeleteUser }", json::object(), {{"Authorization", result["IdToken"].get<std::string>()}});
    EXPECT_EQ(deleted["data"]["softDeleteUser"], "user-ada") << deleted.dump();

    // The password is the right one, so the refusal can come only from the account's disabled
    // state.
    const Answer again = SignIn(Ada, AdaPassword);
    EXPECT_EQ(again.Type(), "NotAuthorizedException");
    EXPECT_EQ(again.Message(), "User is disabled.");
    // Its session ends with it, and it gets no reset code.
    EXPECT_EQ(Call("InitiateAuth", {{"AuthFlow", "REFRESH_TOKEN_AUTH"},
                                    {"ClientId", ClientId},
                                    {"AuthParameters", {{"REFRESH_TOKEN", result["RefreshToken"]}}}})
                  .Type(),
              "NotAuthorizedException");
    // Answers 200 as for any other address; only the empty mailbox shows that no code went out.
    EXPECT_EQ(Forgot(Ada).Status, 200);
    EXPECT_TRUE(MailedCodes().empty());
    // Still disabled after a restart.
    Start();
    // Ada is also in the fixtures, and a restart over unchanged ones must not bring her back
    // enabled.
    EXPECT_EQ(SignIn(Ada, AdaPassword).Message(), "User is disabled.");
}

TEST_F(StandinAccounts, ARestartOverTheSameDataKeepsANewAccount) {
    ASSERT_EQ(SignUp(NewEmail, NewPassword)["data"]["lumenspireSignUp"]["result"], "success");
    // Held by the test across the restart, since the store keeps only a digest of a token and
    // could not give it back.
    const std::string refreshToken = SignIn(NewEmail, NewPassword).Body["AuthenticationResult"]["RefreshToken"];
    Start();
    EXPECT_EQ(SignIn(NewEmail, NewPassword).Status, 200);
    EXPECT_EQ(SignUp(NewEmail, NewPassword)["data"]["lumenspireSignUp"]["result"], "email_already_exists");
    EXPECT_EQ(Call("InitiateAuth", {{"AuthFlow", "REFRESH_TOKEN_AUTH"},
                                    {"ClientId", ClientId},
                                    {"AuthParameters", {{"REFRESH_TOKEN", refreshToken}}}})
                  .Status,
              200);
}

TEST_F(StandinAccounts, ChangedFixturesLayTheDataDownAfresh) {
    Testing::ScratchDirectory copy;
    // Copies the contents into the existing scratch folder, so the edit below leaves the shared
    // fixtures alone.
    std::filesystem::copy(_fixtures, copy.Path(), std::filesystem::copy_options::recursive);
    _fixtures = copy.Path();
    Start();
    ASSERT_EQ(SignUp(NewEmail, NewPassword)["data"]["lumenspireSignUp"]["result"], "success");
    const std::string refreshToken = SignIn(NewEmail, NewPassword).Body["AuthenticationResult"]["RefreshToken"];
    ASSERT_EQ(Forgot(Ada).Status, 200);
    // Changes Ada's password so that her old one, working again after the restart, proves her
    // account was laid down anew and not kept.
    ASSERT_EQ(Confirm(Ada, MailedCodes().at(0), NewPassword).Status, 200);

    // A trailing newline changes the file's bytes but not its JSON, so a changed file is enough
    // even with the same data. The temporary stream closes at the end of the statement, before
    // Start reads the file.
    std::ofstream(copy.Path() / "platform.json", std::ios::app) << "\n";
    Start();
    EXPECT_EQ(SignIn(NewEmail, NewPassword).Type(), "UserNotFoundException");
    EXPECT_EQ(SignIn(Ada, AdaPassword).Status, 200);
    EXPECT_EQ(Call("InitiateAuth", {{"AuthFlow", "REFRESH_TOKEN_AUTH"},
                                    {"ClientId", ClientId},
                                    {"AuthParameters", {{"REFRESH_TOKEN", refreshToken}}}})
                  .Message(),
              "Invalid Refresh Token");
    // "success" instead of "email_already_exists" shows that the platform's student is gone too,
    // not just the pool's account.
    EXPECT_EQ(SignUp(NewEmail, NewPassword)["data"]["lumenspireSignUp"]["result"], "success");
}

}  // namespace
}  // namespace Tools::Standin
