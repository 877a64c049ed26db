#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "tools/standin/src/GraphQlSchema.h"
#include "tools/standin/src/GraphQlValidator.h"
#include "tools/standin/src/PlatformGraphQlService.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/testing/ScratchDirectory.h"
#include "tools/standin/testing/StandinIdTokens.h"

namespace Tools::Standin {
namespace {

using nlohmann::json;
using Testing::StandinIdTokens;

// The game's own operation documents, as it sends them.
json Queries() {
    // The path climbs from the fixture directory, a macro set by the build, to the shipped
    // configuration, so moving either directory breaks every fixture test. If the file cannot be
    // opened the text stays empty and json::parse throws, which fails the test while its fixture
    // is still being constructed.
    std::ifstream in(std::string(KORVO_STANDIN_FIXTURES) + "/../../../content/config/CloudConfig.json");
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// Each test gets a new fixture object, and with it a new data directory, server, client and
// message list, so a balance spent in one test does not show in another.
class StandinPlatform : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }

    // Takes the running server down and brings up another over the same directory. Only the
    // client, the server and the token are replaced: _data stays, which lets a test look for
    // stored changes, and _posted stays too, so messages caught before a restart are still counted
    // after it.
    void Restart() {
        // The client goes first, so that it holds no connection to a server being torn down, and
        // the old server is gone before a new one opens the same data directory.
        _client.reset();
        _server.reset();
        StandinOptions options{KORVO_STANDIN_FIXTURES, 0};
        options.DataDir = _data.Path();
        _server = std::make_unique<StandinServer>(options);
        // The hook is set before Start, so no request can be served while it is missing. It
        // captures this and can run on a thread of the server while the test reads the list, hence
        // the lock.
        _server->Platform().SetMessagePosted([this](const json& message) {
            std::lock_guard lock(_postedMutex);
            _posted.push_back(message);
        });
        _server->Start();
        // The port is asked of the server after Start rather than fixed here, so the client has to
        // be made anew for each server.
        _client = std::make_unique<httplib::Client>("127.0.0.1", _server->Port());
        // For takes the server the token is meant for, so the token is renewed together with the
        // server. Tests that need a token refused build their own instead of changing this one.
        _adaToken = StandinIdTokens::For(*_server, "student-ada", 3600, "ada.student@example.org");
    }

    // One POST of {"query", "variables"}; the header is the raw token unless one is given.
    httplib::Result Post(const std::string& query, const json& variables, const httplib::Headers& headers) {
        // Makes no check of its own, so tests that expect a status other than 200, or that look at
        // the raw body, use this instead of Call. The result is empty when no answer arrived and
        // has to be tested before it is dereferenced.
        return _client->Post("/graphql", headers, json{{"query", query}, {"variables", variables}}.dump(),
                             "application/json");
    }
    // The caller is student-ada whatever student the variables name: the test on student-ben's
    // balance goes out under this same token.
    json Call(const std::string& entry, const json& variables) {
        return CallWith(entry, variables, {{"Authorization", _adaToken}});
    }
    // Takes an entry name from the "Queries" section of the configuration, so subscriptions cannot
    // be sent this way. GraphQL errors pass through untouched, since they too arrive with status
    // 200, and the test reads them from the returned body.
    json CallWith(const std::string& entry, const json& variables, const httplib::Headers& headers) {
        // An entry name that does not exist yields a null value here, and get then throws a type
        // error instead of sending an empty query.
        const auto result = Post(_queries["Queries"][entry]["Query"].get<std::string>(), variables, headers);
        EXPECT_TRUE(result);
        // A lost connection is recorded as a failure and then read as null. Callers that chain
        // ["data"] onto the returned temporary get null again, so they fail on the compared value.
        if (!result) return nullptr;
        EXPECT_EQ(result->status, 200) << result->body;
        return json::parse(result->body);
    }
    // Returns the stack object itself, without the data envelope, and null if the platform
    // answered with errors. The rewards and the balance are asked for explicitly, because the
    // tests read both from the same answer.
    json Stack(const std::string& studentId) {
        return Call("GetLumenspireStack", {{"input",
                                            {{"studentId", studentId},
                                             {"subject", "Math"},
                                             {"includeNextRecommendedSteps", true},
                                             {"includeRewards", true},
                                             {"includeStudentBalance", true}}}})["data"]["getLumenspireStack"];
    }
    // Hands out a copy made under the lock, so a test can index it freely while the server goes on
    // posting. The copy does not grow: call again after a further request.
    std::vector<json> Posted() {
        std::lock_guard lock(_postedMutex);
        return _posted;
    }

    json _queries = Queries();
    // Declared before the server, so it is destroyed after it: the directory must still exist
    // while the server closes its files.
    Testing::ScratchDirectory _data;
    std::unique_ptr<StandinServer> _server;
    std::unique_ptr<httplib::Client> _client;
    // Sent as the whole Authorization value, with no scheme word before it.
    std::string _adaToken;
    std::mutex _postedMutex;
    // Guarded by _postedMutex; tests read it through Posted.
    std::vector<json> _posted;
};

// Runs the validator directly, without HTTP, over queries and subscriptions alike. A document that
// asks for a field or argument the schema lacks fails here by its configured name, before any test
// of behaviour has to explain it.
TEST_F(StandinPlatform, EveryOperationOfTheGameFitsTheSchema) {
    const GraphQl::GraphQlValidator& validator = _server->Platform().Validator();
    std::vector<std::pair<std::string, std::string>> documents;
    for (const auto& [name, entry] : _queries["Queries"].items()) documents.emplace_back(name, entry["Query"]);
    for (const auto& [name, entry] : _queries["Subscriptions"].items()) documents.emplace_back(name, entry["Query"]);
    // Guards the loop below against passing over an empty or shortened list. Adding an operation
    // to the configuration, or removing one, means changing this number.
    ASSERT_EQ(documents.size(), 18u);
    for (const auto& [name, document] : documents) {
        // Without variables only the missing values may be wrong, nothing in the document.
        const auto prepared = validator.Prepare(document, json::object(), std::nullopt);
        // Prepare yields either a prepared operation or a list of errors. A document whose
        // variables are all optional gives no errors and passes. One that declares $input as
        // NonNull gives "Variable 'input' has coerced Null value for NonNull type ...", which is
        // the one kind of error accepted here.
        if (const auto* errors = std::get_if<std::vector<GraphQl::GraphQlError>>(&prepared)) {
            for (const auto& error : *errors) {
                EXPECT_NE(error.Message.find("has coerced Null value for NonNull type"), std::string::npos)
                    << name << ": " << error.Message;
            }
        }
    }
}

// The messages are compared whole, down to the blank that ends the one about an undefined input
// field, so a change of wording in the validator has to be made here as well.
TEST_F(StandinPlatform, RequestsThatDoNotFitTheSchemaAreRefusedWithTheReason) {
    // Each case breaks one rule. The text after @ is the path of the offending field: a selection
    // on the leaf school gives 'getUserDetails/userEnrollments/school', while a fault in a spread
    // directly under getUserDetails ends in a slash, as the spread has no field name. Among the
    // values, the text "5" is not turned into an Int, enum names are case sensitive, and
    // 3000000000 is above the largest 32-bit integer, 2147483647.
    const struct {
        const char* Query;
        json Variables;
        const char* Message;
    } cases[] = {
        {"query { getLumenspireStudnt(input: {platformStudentId: \"s\"}) { studentId } }", json::object(),
         "Validation error of type FieldUndefined: Field 'getLumenspireStudnt' in type 'Query' is undefined @ "
         "'getLumenspireStudnt'"},
        {"query { getUserDetails(userId: \"u\", school: \"x\") { userEnrollments { school } } }", json::object(),
         "Validation error of type UnknownArgument: Unknown field argument school @ 'getUserDetails'"},
        {"query { getUserDetails { userEnrollments { school } } }", json::object(),
         "Validation error of type MissingFieldArgument: Missing field argument userId @ 'getUserDetails'"},
        {"query { getUserDetails(userId: \"u\") }", json::object(),
         "Validation error of type SubSelectionRequired: Sub selection required for type User of field getUserDetails "
         "@ 'getUserDetails'"},
        {"query { getUserDetails(userId: \"u\") { userEnrollments { school { name } } } }", json::object(),
         "Validation error of type SubSelectionNotAllowed: Sub selection not allowed on leaf type String of field "
         "school @ 'getUserDetails/userEnrollments/school'"},
        {"query Q($id: ID!) { getUserDetails(userId: $other) { userEnrollments { school } } }", json{{"id", "u"}},
         "Validation error of type UndefinedVariable: Undefined variable other @ 'getUserDetails'"},
        {"query Q($id: ID!, $extra: Int) { getUserDetails(userId: $id) { userEnrollments { school } } }",
         json{{"id", "u"}}, "Validation error of type UnusedVariable: Unused variable extra"},
        {"query Q($id: ID) { getUserDetails(userId: $id) { userEnrollments { school } } }", json{{"id", "u"}},
         "Validation error of type VariableTypeMismatch: Variable type 'ID' doesn't match expected type 'ID!' @ "
         "'getUserDetails'"},
        {"query { getUserDetails(userId: \"u\") { ...Missing } }", json::object(),
         "Validation error of type UndefinedFragment: Undefined fragment Missing @ 'getUserDetails/'"},
        {"query { getUserDetails(userId: \"u\") { ...A } } fragment A on User { ...B } fragment B on User { ...A }",
         json::object(), "Validation error of type FragmentCycle: Fragment cycle detected: A @ 'getUserDetails/'"},
        {"query { getUserDetails(userId: \"u\") { ...S } } fragment S on StoreItem { id }", json::object(),
         "Validation error of type InvalidFragmentType: Fragment cannot be spread here as objects of type 'User' can "
         "never be of type 'StoreItem' @ 'getUserDetails/'"},
        {"query { getUserDetails(userId: \"u\") { userEnrollments { school } }", json::object(),
         "Invalid syntax: Unexpected end of document, expected a name"},
        {"mutation M($input: CreateStudentCurrencyTransactionInput!) { createStudentCurrencyTransaction(input: $input) "
         "{ platformStudentCurrencyTransactionId } }",
         json{{"input",
               {{"platformStudentId", "student-ada"},
                {"learningAppName", "Lumenspire"},
                {"amount", "5"},
                {"currencyKey", "points"}}}},
         "Variable 'input' has an invalid value: Field 'amount': Expected type 'Int' but was 'String'."},
        {"mutation M($input: CreateStudentCurrencyTransactionInput!) { createStudentCurrencyTransaction(input: $input) "
         "{ platformStudentCurrencyTransactionId } }",
         json{{"input",
               {{"platformStudentId", "student-ada"},
                {"learningAppName", "Lumenspire"},
                {"amount", 5},
                {"currencyKey", "Points"}}}},
         "Variable 'input' has an invalid value: Field 'currencyKey': Invalid input for enum 'PlatformCurrency'. No "
         "value found for name 'Points'"},
        {"mutation M($input: CreateStudentCurrencyTransactionInput!) { createStudentCurrencyTransaction(input: $input) "
         "{ platformStudentCurrencyTransactionId } }",
         json{{"input",
               {{"platformStudentId", "student-ada"},
                {"learningAppName", "Lumenspire"},
                {"amount", 3000000000LL},
                {"currencyKey", "points"}}}},
         "Variable 'input' has an invalid value: Field 'amount': Expected a 32-bit integer for type 'Int' but was "
         "'3000000000'."},
        {"query Q($input: GetLumenspireStudentInput!) { getLumenspireStudent(input: $input) { studentId } }",
         json{{"input", {{"platformStudentId", "s"}, {"studentId", "s"}}}},
         "Variable 'input' has an invalid value: The variables input contains a field name 'studentId' that is not "
         "defined "
         "for input object type 'GetLumenspireStudentInput' "},
        {"query Q($input: GetLumenspireStudentInput!) { getLumenspireStudent(input: $input) { studentId } }",
         json::object(), "Variable 'input' has coerced Null value for NonNull type 'GetLumenspireStudentInput!'"},
    };
    for (const auto& c : cases) {
        const auto result = Post(c.Query, c.Variables, {{"Authorization", _adaToken}});
        ASSERT_TRUE(result);
        // The HTTP exchange itself succeeded, so the refusal shows only in the body: null data and
        // an errors list, of which the first entry is compared.
        EXPECT_EQ(result->status, 200);
        const json body = json::parse(result->body);
        EXPECT_TRUE(body["data"].is_null()) << c.Query;
        ASSERT_TRUE(body.contains("errors")) << c.Query;
        EXPECT_EQ(body["errors"][0]["message"], c.Message) << c.Query;
    }
}

// Covers two separate gates. The first judges the credentials of the request and answers 401. The
// second judges each field once the caller is in, and answers 200 with an error in the body.
TEST_F(StandinPlatform, OnlyARawUnexpiredTokenOfTheStandinOrTheApiKeyIsLetIn) {
    const std::string query = _queries["Queries"]["GetUserDetails"]["Query"];
    const json variables = {{"userId", "user-ada"}};
    // A key made on the spot, different from the server's: a token signed with it is right in
    // issuer, audience of the test and lifetime, and wrong in its signature alone.
    const SigningKey otherKey;
    // The refused tokens each differ from the accepted one in a single respect: scheme word,
    // lifetime, key, kind or issuer. Only the expired one has a message of its own. A null Message
    // marks the case that must be let in, and the loop then checks the data instead of an error.
    const struct {
        const char* Name;
        httplib::Headers Headers;
        int Status;
        const char* Message;
    } cases[] = {
        {"no header", {}, 401, "Missing authorization header"},
        {"a scheme word", {{"Authorization", "Bearer " + _adaToken}}, 401, "Valid authorization header not provided."},
        {"expired", {{"Authorization", StandinIdTokens::For(*_server, "student-ada", -5)}}, 401, "Token has expired."},
        {"another key",
         {{"Authorization", StandinIdTokens::Sign(otherKey, _server->Issuer(), "student-ada", 3600, "a@b", "id")}},
         401,
         "Valid authorization header not provided."},
        {"an access token",
         {{"Authorization",
           StandinIdTokens::Sign(_server->Key(), _server->Issuer(), "student-ada", 3600, "a@b", "access")}},
         401,
         "Valid authorization header not provided."},
        {"another issuer",
         {{"Authorization",
           StandinIdTokens::Sign(_server->Key(), "https://elsewhere", "student-ada", 3600, "a@b", "id")}},
         401,
         "Valid authorization header not provided."},
        {"a wrong key", {{"x-api-key", "guessed"}}, 401, "You are not authorized to make this call."},
        {"the raw token", {{"Authorization", _adaToken}}, 200, nullptr},
    };
    // Post is used here rather than CallWith, because CallWith would count each expected 401 as a
    // failure.
    for (const auto& c : cases) {
        const auto result = Post(query, variables, c.Headers);
        ASSERT_TRUE(result) << c.Name;
        EXPECT_EQ(result->status, c.Status) << c.Name;
        const json body = json::parse(result->body);
        if (c.Message) {
            EXPECT_EQ(body["errors"][0]["errorType"], "UnauthorizedException") << c.Name;
            EXPECT_EQ(body["errors"][0]["message"], c.Message) << c.Name;
        } else {
            EXPECT_EQ(body["data"]["getUserDetails"]["userEnrollments"][0]["username"], "ada_s") << c.Name;
        }
    }

    // Each field admits the auth modes the schema gives it.
    const httplib::Headers apiKey = {{"x-api-key", _server->Platform().ApiKey()}};
    // The same check is sent with the key and with the token, and both must succeed: this field
    // admits either mode. GetUserDetails admits only the token of the two, and the sign-up only
    // the key.
    const json check = {{"input", {{"username", "new_name"}, {"platformSchoolId", "school-north"}}}};
    EXPECT_TRUE(
        CallWith("CheckUsernameAvailability", check, apiKey)["data"]["checkUsernameAvailability"]["isAvailable"]);
    EXPECT_TRUE(Call("CheckUsernameAvailability", check)["data"]["checkUsernameAvailability"]["isAvailable"]);
    EXPECT_EQ(CallWith("GetUserDetails", variables, apiKey)["errors"][0]["message"],
              "Not Authorized to access getUserDetails on type Query");
    const json signUp = {{"input",
                          {{"email", "new.student@example.org"},
                           {"grade", "1"},
                           {"password", "Secret-1"},
                           {"preferredName", "Noa"},
                           {"subject", "Math"}}}};
    // The refused attempt has to leave no account behind, otherwise the next call with the same
    // address could not report success. The order of these three calls therefore matters.
    EXPECT_EQ(Call("LumenspireSignUp", signUp)["errors"][0]["errorType"], "Unauthorized");
    EXPECT_EQ(CallWith("LumenspireSignUp", signUp, apiKey)["data"]["lumenspireSignUp"]["result"], "success");
    // A repeated address is an ordinary result in the data, not a GraphQL error, so a client has
    // to read the result field to notice it.
    EXPECT_EQ(CallWith("LumenspireSignUp", signUp, apiKey)["data"]["lumenspireSignUp"]["result"],
              "email_already_exists");
}

// The next start over the same data and fixtures goes on from where the run left it.
TEST_F(StandinPlatform, APurchaseSpendsTheBalanceAndTheNextStartOverTheSameDataKeepsIt) {
    // The fixture's starting balance, on which the rest is reckoned: 1200 less the item's price of
    // 800 leaves 400, too little for a second purchase of the same item.
    EXPECT_EQ(Stack("student-ada")["studentBalance"]["amount"], 1200.0);
    // The braces around the cart item are doubled on purpose: the inner pair makes the object with
    // id and amount, the outer one the list that holds it. The metadata is a JSON text inside the
    // JSON, not a nested object.
    const json purchase = {{"input",
                            {{"platformStudentId", "student-ada"},
                             {"currency", "points"},
                             {"cartItems", {{{"id", "item-robux-80"}, {"amount", 1}}}},
                             {"metadata", R"({"robloxUsername":"ada_builds"})"}}}};
    const json result = Call("PurchaseLumenspireStoreItems", purchase)["data"]["purchaseLumenspireStoreItems"];
    // The transaction carries the signed change to the balance, so spending is negative.
    EXPECT_EQ(result["currencyTransaction"]["amount"], -800);
    EXPECT_EQ(result["currencyTransaction"]["studentId"], "student-ada");
    EXPECT_EQ(result["assetTransactions"][0]["assetId"], "item-robux-80");
    EXPECT_EQ(Stack("student-ada")["studentBalance"]["amount"], 400.0);

    // The platform tells the student: a currency message with the new balance.
    const std::vector<json> posted = Posted();
    // Asserted rather than expected, because the lines below index the first message.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]["studentId"], "student-ada");
    EXPECT_EQ(posted[0]["messageType"], "student_currency_transaction");
    // The payload travels as a text that itself holds JSON and needs a second parse before its
    // balance can be read.
    EXPECT_EQ(json::parse(posted[0]["payload"].get<std::string>())["balance"], 400);

    // The identical purchase now asks 800 of a balance of 400. It must be refused as a whole,
    // which the unchanged balance read afterwards confirms.
    const json refused = Call("PurchaseLumenspireStoreItems", purchase);
    EXPECT_EQ(refused["errors"][0]["errorType"], "InsufficientBalance");
    EXPECT_TRUE(refused["data"]["purchaseLumenspireStoreItems"].is_null());
    EXPECT_EQ(Stack("student-ada")["studentBalance"]["amount"], 400.0);
    EXPECT_TRUE(std::filesystem::exists(_data.Path() / "platform.sqlite3"));

    Restart();
    // The new server loads the same fixtures, which give 1200, so reading 400 shows that the
    // stored state takes precedence over them.
    EXPECT_EQ(Stack("student-ada")["studentBalance"]["amount"], 400.0);
}

// The transactionId makes a repeated request harmless for the balance: a caller that got no answer
// can send it again with the same id.
TEST_F(StandinPlatform, ACurrencyTransactionIdCountsOnce) {
    const json change = {{"input",
                          {{"platformStudentId", "student-ben"},
                           {"learningAppName", "Lumenspire"},
                           {"amount", 25},
                           {"currencyKey", "points"},
                           {"transactionId", "server-reward-1"}}}};
    // Both calls must return the same platform id, so the second answer describes the stored
    // transaction. The balance goes from 40 to 65; counting the change twice would give 90.
    const json first = Call("CreateStudentCurrencyTransaction", change)["data"]["createStudentCurrencyTransaction"];
    const json again = Call("CreateStudentCurrencyTransaction", change)["data"]["createStudentCurrencyTransaction"];
    EXPECT_EQ(first["platformStudentCurrencyTransactionId"], again["platformStudentCurrencyTransactionId"]);
    EXPECT_EQ(Stack("student-ben")["studentBalance"]["amount"], 65.0);
    // The repeat announces nothing either: one change of the balance, one message.
    EXPECT_EQ(Posted().size(), 1u);

    json spend = change;
    spend["input"]["amount"] = -1000;
    // Without the id the request stands as a new change and not as a repeat of the first. It would
    // take 1000 from a balance of 65, which the platform refuses just as it refuses a purchase.
    spend["input"].erase("transactionId");
    EXPECT_EQ(Call("CreateStudentCurrencyTransaction", spend)["errors"][0]["errorType"], "InsufficientBalance");
}

TEST_F(StandinPlatform, TheAnswerKeepsOnlyTheSelectionUnderItsAliases) {
    const auto result = Post(
        "query { me: getLumenspireStudent(input: {platformStudentId: \"student-ada\"}) "
        "{ __typename name: preferredName studentId } }",
        json::object(), {{"Authorization", _adaToken}});
    ASSERT_TRUE(result);
    // Compared as raw text, so a field that was not selected, or one that appears under its own
    // name beside its alias, cannot go unnoticed. The price is that key order and spacing are
    // fixed too.
    EXPECT_EQ(result->body,
              R"({"data":{"me":{"__typename":"LumenspireStudent","name":"Ada","studentId":"student-ada"}}})");
}

TEST_F(StandinPlatform, QueuedFaultsAndPostedMessagesReachTheGame) {
    ASSERT_EQ(_client
                  ->Post("/_standin/faults", json{{"operation", "GetUserDetails"}, {"status", 500}}.dump(),
                         "application/json")
                  ->status,
              204);
    const auto failed =
        Post(_queries["Queries"]["GetUserDetails"]["Query"], {{"userId", "user-ada"}}, {{"Authorization", _adaToken}});
    ASSERT_TRUE(failed);
    // Post and not Call, since Call expects 200. The failure applies to the operation named in the
    // queued entry, and its body still has the shape of a GraphQL error.
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(json::parse(failed->body)["errors"][0]["errorType"], "InternalFailure");

    const auto journal = json::parse(_client->Get("/_standin/journal")->body);
    ASSERT_FALSE(journal.empty());
    // A request answered by a queued fault is journalled like others, and it is still the last
    // entry when the journal is read.
    EXPECT_EQ(journal.back()["service"], "platform");
    EXPECT_EQ(journal.back()["operation"], "GetUserDetails");

    const auto posted = _client->Post(
        "/_standin/platform/messages",
        json{{"studentId", "student-ada"}, {"messageType", "teacher_note"}, {"payload", {{"text", "Well done"}}}}
            .dump(),
        "application/json");
    ASSERT_TRUE(posted);
    ASSERT_EQ(posted->status, 200) << posted->body;
    // A message posted through the control path reaches the same hook as one caused by a purchase.
    // The count of one also shows that the failed request before it posted nothing.
    ASSERT_EQ(Posted().size(), 1u);
    const json messages = Call("GetLearningAppMessages", {{"input",
                                                           {{"platformStudentId", "student-ada"},
                                                            {"learningAppName", "Lumenspire"},
                                                            {"messageTypes", {"teacher_note"}},
                                                            {"viewed", false}}}})["data"]["getLearningAppMessages"];
    ASSERT_EQ(messages.size(), 1u);
    // The payload was posted as an object and comes back as a text, so it has to be parsed here,
    // as with the currency message.
    EXPECT_EQ(json::parse(messages[0]["payload"].get<std::string>())["text"], "Well done");
}

// What the tower's tests and the running game rely on in the fixture's stacks: several
// grades, every state among a student's standards, recommendations that name standards of
// the stack, and currency rewards on the stack, a course and a standard.
TEST_F(StandinPlatform, TheFixtureStacksHoldEveryStateARecommendationAndRewards) {
    const json stack = Stack("student-ada");
    ASSERT_GE(stack["grades"].size(), 3u);
    // The states are gathered as a set, so it does not matter how often each occurs; the ids are
    // kept to resolve the recommendations afterwards.
    std::set<std::string> states, ids;
    bool standardReward = false;
    for (const json& grade : stack["grades"]) {
        for (const json& course : grade["courses"]) {
            for (const json& domain : course["domains"]) {
                for (const json& cluster : domain["clusters"]) {
                    for (const json& standard : cluster["standards"]) {
                        states.insert(standard["state"].get<std::string>());
                        ids.insert(standard["platformStandardId"].get<std::string>());
                        standardReward = standardReward || standard.contains("masteryRewards");
                    }
                }
            }
        }
    }
    // Equality works both ways: a state missing from the fixture fails, and so does one that is
    // not in this list.
    EXPECT_EQ(states, (std::set<std::string>{"LEARNED", "LEARNED_CONFIRMED", "LEARNING", "UNKNOWN"}));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(stack["nextRecommendedSteps"]["recommendations"].empty());
    for (const json& recommended : stack["nextRecommendedSteps"]["recommendations"]) {
        // A recommendation is only an id, so it has to match a standard found in the walk above.
        EXPECT_TRUE(ids.count(recommended["platformStandardId"].get<std::string>())) << recommended.dump();
    }
    EXPECT_FALSE(stack["masteryRewards"]["currencyRewards"].empty());
    EXPECT_FALSE(stack["grades"][0]["courses"][0]["masteryRewards"]["currencyRewards"].empty());
    EXPECT_TRUE(standardReward);
}

// A test's change to a stored stack moves its checksum, which follows the stack's content
// alone: a change that leaves the content as it was, or a new balance, keeps it.
TEST_F(StandinPlatform, TheStackChecksumChangesWithTheStacksContentOnly) {
    // Sends one change to the control path and returns status and body together. Status 0 stands
    // for no answer at all, so the callers' comparisons with 200 or 400 fail instead of
    // dereferencing an empty result.
    const auto patch = [this](const json& body) {
        const auto answer = _client->Post("/_standin/platform/stacks", body.dump(), "application/json");
        EXPECT_TRUE(answer);
        return answer ? std::make_pair(answer->status, answer->body) : std::make_pair(0, std::string());
    };
    std::string checksum = Stack("student-ada")["checksum"];
    // Reading alone must not move the checksum; otherwise the comparisons below would prove
    // nothing.
    EXPECT_EQ(Stack("student-ada")["checksum"], checksum);

    struct Case {
        const char* name;
        json body;
        bool changes;
    };
    const json recommendation = {
        {"nextRecommendedSteps",
         {{"intent", "Test"}, {"type", "standard"}, {"recommendations", {{{"platformStandardId", "std-3-nf-a-1"}}}}}}};
    // The order of the cases counts, as each is compared with the checksum the one before it left.
    // The second repeats only the state and omits standardXP: that its checksum holds shows that a
    // patch merges into the standard and leaves the 25 in place. The third names no standard, so
    // its patch applies to the stack of the subject.
    const std::vector<Case> cases = {
        {"a standard learned",
         {{"studentId", "student-ada"},
          {"platformStandardId", "std-3-nf-a-1"},
          {"patch", {{"state", "LEARNED"}, {"standardXP", 25}}}},
         true},
        {"the same change again",
         {{"studentId", "student-ada"}, {"platformStandardId", "std-3-nf-a-1"}, {"patch", {{"state", "LEARNED"}}}},
         false},
        {"a new recommendation", {{"studentId", "student-ada"}, {"subject", "Math"}, {"patch", recommendation}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [status, body] = patch(c.body);
        ASSERT_EQ(status, 200) << body;
        const std::string changed = json::parse(body)["checksum"];
        EXPECT_EQ(changed != checksum, c.changes);
        // The checksum in the control path's reply must be the one the game reads next, so the
        // change was stored and not merely computed for the reply.
        EXPECT_EQ(Stack("student-ada")["checksum"], changed);
        checksum = changed;
    }
    const json stack = Stack("student-ada");
    // The position is fixed by the fixture: second domain, first of everything else. The id is
    // checked first, so a rearranged fixture fails there rather than on a state that belongs to
    // another standard.
    const json& standard = stack["grades"][0]["courses"][0]["domains"][1]["clusters"][0]["standards"][0];
    EXPECT_EQ(standard["platformStandardId"], "std-3-nf-a-1");
    EXPECT_EQ(standard["state"], "LEARNED");
    EXPECT_EQ(stack["nextRecommendedSteps"]["intent"], "Test");

    // A purchase changes the balance the stack carries, not the stack.
    const json purchase = {{"input",
                            {{"platformStudentId", "student-ada"},
                             {"currency", "points"},
                             {"cartItems", {{{"id", "item-robux-80"}, {"amount", 1}}}},
                             {"metadata", R"({"robloxUsername":"ada_builds"})"}}}};
    Call("PurchaseLumenspireStoreItems", purchase);
    // The answer to the purchase is not looked at; the balance of 400 shows that it took place,
    // without which the unchanged checksum would mean nothing.
    EXPECT_EQ(Stack("student-ada")["studentBalance"]["amount"], 400.0);
    EXPECT_EQ(Stack("student-ada")["checksum"], checksum);

    // Three changes that cannot be applied: a standard the stack does not hold, a student without
    // a stack, and a body with no patch in it. All are the caller's error, hence 400.
    EXPECT_EQ(patch({{"studentId", "student-ada"}, {"platformStandardId", "absent"}, {"patch", json::object()}}).first,
              400);
    EXPECT_EQ(patch({{"studentId", "student-dev"}, {"patch", json::object()}}).first, 400);  // Dev has no stack
    EXPECT_EQ(patch({{"studentId", "student-ada"}}).first, 400);
}

// Reserves the whole length first, since the tests build texts of up to 100000 pieces.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The parser, the validator and the answer each recurse once per level of a document: one
// nested some ten thousand levels (still short of the length limit) would overflow the
// request thread's stack and end the stand-in. Each form of nesting is refused instead,
// through fragment spreads too, and so is a document whose spreads double at every step.
TEST_F(StandinPlatform, ADocumentNestedPastTheLimitIsRefusedAndTheStandinGoesOn) {
    // Large enough to be dangerous and small enough to get past the length check. The longest
    // form, inline fragments, takes 5 bytes a level, so 12000 levels make about 60000 of the 65536
    // bytes allowed; at 13200 levels the text would be refused for its length and the depth never
    // tested.
    constexpr std::size_t Deep = 12000;
    const std::string tooDeep = "Invalid syntax: The document nests deeper than 64 levels";
    std::string chain = "query { getUserDetails(userId: \"u\") { ...F0 } }";
    // The text of each fragment is flat, so counting braces finds nothing. Only following the
    // spreads from F0 to F100 leads past 64 levels.
    for (int i = 0; i < 100; ++i) {
        chain += " fragment F" + std::to_string(i) + " on User { ...F" + std::to_string(i + 1) + " }";
    }
    chain += " fragment F100 on User { userEnrollments { school } }";
    std::string doubling = "query { getUserDetails(userId: \"u\") { ...D0 } }";
    // Each fragment spreads the next one twice, so D0 stands for 2 to the power of 40 selections
    // in a text of a few kilobytes. The chain is only some 40 levels deep, which keeps it under
    // the depth limit, and it passes 10000 selections by the 14th doubling (16384). This is the
    // case that the limit on expansion has to catch.
    for (int i = 0; i < 40; ++i) {
        const std::string next = "D" + std::to_string(i + 1);
        doubling += " fragment D" + std::to_string(i) + " on User { ..." + next + " ..." + next + " }";
    }
    doubling += " fragment D40 on User { userEnrollments { school } }";
    // The texts are owned strings because they are put together at run time. In the last case the
    // blanks alone fill the 65536 bytes, so the short valid query before them pushes the document
    // over the limit.
    const struct {
        const char* Name;
        std::string Query;
        std::string Message;
    } cases[] = {
        {"selections", "{getUserDetails(userId:\"u\")" + Repeat("{a", Deep) + Repeat("}", Deep) + "}", tooDeep},
        {"inline fragments",
         "{getUserDetails(userId:\"u\"){" + Repeat("...{", Deep) + "userEnrollments{school}" + Repeat("}", Deep) + "}}",
         tooDeep},
        {"list values", "{getStoreItems(category:" + Repeat("[", Deep) + Repeat("]", Deep) + "){id}}", tooDeep},
        {"object values", "{getStoreItems(category:" + Repeat("{a:", Deep) + "1" + Repeat("}", Deep) + "){id}}",
         tooDeep},
        {"list types", "query($v:" + Repeat("[", Deep) + "Int" + Repeat("]", Deep) + "){getStoreItems{id}}", tooDeep},
        {"fragment spreads", chain,
         "Validation error of type QueryTooDeep: The selection nests deeper than 64 levels @ 'getUserDetails/'"},
        {"spreads that double", doubling,
         "Validation error of type QueryTooComplex: The operation expands to more than 10000 selections"},
        {"longer than the limit", "{ getStoreItems { id } }" + std::string(64 * 1024, ' '),
         "Invalid syntax: The document is longer than 65536 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto result = Post(c.Query, json::object(), {{"Authorization", _adaToken}});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        const json body = json::parse(result->body);
        ASSERT_TRUE(body.contains("errors"));
        EXPECT_EQ(body["errors"][0]["message"], c.Message);
    }
    // The server runs in this process, so an overflow would have ended the whole test run. An
    // ordinary request must still be answered after all the refusals.
    EXPECT_EQ(Call("GetUserDetails", {{"userId", "user-ada"}})["data"]["getUserDetails"]["userEnrollments"].size(), 1u);
}

// Whatever cannot be read in a request is the caller's fault: 400, never the 500 of a
// server that failed.
TEST_F(StandinPlatform, ARequestThatCannotBeReadIsABadRequest) {
    // The bodies are written by hand, as Post could only produce well-formed JSON. In the last
    // case the JSON is in order and the fault lies in the document: 1e999 exceeds what a double
    // can hold, about 1.8e308. That is why its error type differs from the other two, though the
    // status is the same.
    const struct {
        const char* Name;
        std::string Body;
        const char* Type;
        const char* Message;
    } cases[] = {
        {"no JSON", "{\"query\":", "MalformedHttpRequestException",
         "The request body must be a JSON object with a \"query\" text."},
        {"JSON nested past the limit",
         R"({"query":"{ a }","variables":)" + Repeat("[", 100000) + Repeat("]", 100000) + "}",
         "MalformedHttpRequestException",
         "The request body could not be read: The JSON text nests deeper than 64 levels"},
        {"a number too large for any number", R"({"query":"{ getStoreItems(minPrice: 1e999) { id } }"})",
         "BadRequestException", "The number 1e999 is too large for any number type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto result = _client->Post("/graphql", {{"Authorization", _adaToken}}, c.Body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << result->body;
        const json body = json::parse(result->body);
        EXPECT_EQ(body["errors"][0]["errorType"], c.Type);
        EXPECT_EQ(body["errors"][0]["message"], c.Message);
    }
    // Half a surrogate pair is no character: refused as syntax, never echoed as text that
    // is no UTF-8.
    const auto half =
        Post(R"({ getStoreItems(category: "\ud800") { id } })", json::object(), {{"Authorization", _adaToken}});
    ASSERT_TRUE(half);
    // Unlike the cases above this is status 200. The raw string keeps the backslash, so the JSON
    // carries the escape as plain characters and reads without trouble; it is the GraphQL parser
    // that meets the lone surrogate and reports a syntax error.
    EXPECT_EQ(half->status, 200);
    EXPECT_EQ(json::parse(half->body)["errors"][0]["message"], "Invalid syntax: Invalid unicode escape");
}

// Uses no fixture, as FromText needs only the text. It throws on the first thing it cannot accept,
// and the message has to lead the author of a schema to the place.
TEST(GraphQlSchema, ASchemaThatNamesWhatItDoesNotDefineIsRefusedWithWhere) {
    // Input and output types are kept apart: an object type cannot be an argument, nor an input
    // type the result of a field. Errors of meaning name the type and field, errors of syntax the
    // line and column: the last text is 19 characters long, so its end is reported at 1:20.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"type Query { student: Pupil }", "Query.student names the unknown type 'Pupil'"},
        {"type Query { a: Int } type Query { b: Int }", "The type 'Query' is defined twice"},
        {"type Query { a(input: Query): Int }", "Query.a(input) cannot be of type 'Query'"},
        {"input In { x: Int } type Query { a: In }", "Query.a cannot be of type 'In'"},
        {"type Other { a: Int }", "The schema has no query type 'Query'"},
        {"type Query { a: Int", "1:20: Unexpected end of document, expected a name"},
    };
    for (const auto& c : cases) {
        try {
            GraphQl::GraphQlSchema::FromText(c.Text);
            // Reached only if the schema was accepted, which would otherwise pass in silence.
            ADD_FAILURE() << c.Text;
        } catch (const std::runtime_error& error) {
            // Wrapped in a string so that the texts are compared; two plain char pointers would be
            // compared by address.
            EXPECT_EQ(std::string(error.what()), c.Message) << c.Text;
        }
    }
}

}  // namespace
}  // namespace Tools::Standin
