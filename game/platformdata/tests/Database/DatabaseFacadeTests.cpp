#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Json/Json.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/platformdata/api/CheckUsernameAvailability.h"
#include "game/platformdata/api/CreateStudentCurrencyTransaction.h"
#include "game/platformdata/api/DeleteUserMutation.h"
#include "game/platformdata/api/GetInitialState.h"
#include "game/platformdata/api/GetLearningAppMessages.h"
#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/GetLumenspireStudent.h"
#include "game/platformdata/api/GetStoreItems.h"
#include "game/platformdata/api/GetUserDetails.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/LumenspireCompleteProfile.h"
#include "game/platformdata/api/LumenspireSignUp.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/MarkLearningAppMessagesAsViewed.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"
#include "game/platformdata/api/StudentBalance.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"
#include "game/platformdata/api/UpdateProfilePicture.h"
#include "game/platformdata/api/UpdateUserDetails.h"
#include "game/platformdata/api/UpsertLumenspireStudentAttributes.h"
#include "game/platformdata/api/User.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "tools/standin/src/RequestJournal.h"

namespace Game::PlatformData {
namespace {

using Game::PlatformData::LearningAppMessageType;
using Game::PlatformData::PlatformCurrency;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Testing::PlatformTestBed;

// A call's outcome without its data type.
template <typename TData>
Task<Base::Results::APIResponse<>> Erased(Task<DatabaseResponse<TData>> call) {
    // Keeps the time and the exception and drops the data, which gives calls with different data
    // types one return type, so that they fit into one table. The task is taken by value and so
    // lives in this coroutine until it has finished.
    const DatabaseResponse<TData> response = co_await call;
    co_return Base::Results::APIResponse<>(response.Time(), response.Exception());
}

class DatabaseFacadeTest : public testing::Test {
protected:
    // Everything must be registered before Build, and the service can be resolved only from the
    // finished container.
    DatabaseFacadeTest() {
        Platform::Di::ContainerBuilder builder;
        Bed.Register(builder);
        Container = builder.Build();
        Database = Container->Resolve<IDatabaseService>();
    }
    ~DatabaseFacadeTest() override {
        // The HTTP client posts to the frame loop: it goes before the engine.
        Database.reset();
        Container.reset();
    }

    // Takes the task by value so a call can be passed in directly; the parameter is then the named
    // object handed on to the test bed.
    template <typename TData>
    DatabaseResponse<TData> Await(Task<DatabaseResponse<TData>> task) {
        return PlatformTestBed::Await(Engine, task);
    }

    // The body of the last request sent.
    Platform::Json::Document LastBody() {
        // At least one request must have been sent, since back() on an empty list is undefined.
        // With several attempts this is the body of the last one.
        return Platform::Json::Document::parse(Bed.Http->Sent().back().Request.Body);
    }

    // Static because it runs while Engine, the first member, is being initialized, when no other
    // member exists yet.
    static Platform::Engine::EngineOptions BatchMode() {
        Platform::Engine::EngineOptions options;
        options.BatchMode = true;
        return options;
    }

    // Declared first, so it is built before the bed, the container and the service, and destroyed
    // after them.
    Platform::Testing::SteppedEngine Engine{BatchMode()};
    PlatformTestBed Bed;
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<IDatabaseService> Database;
};

// Every typed operation (and the generic call) with the variables it must send, in the
// order of the interface; the account deletion last, since it deletes the signed-in
// student. Each one is answered by the stand-in, whose schema checks the variables too.
TEST_F(DatabaseFacadeTest, EveryOperationSendsItsDocumentAndTheseVariables) {
    // A reference into the bed's configuration; the table rows refer to its entries, so the
    // expected query text is taken from there and not repeated here.
    const auto& q = *Bed.Config->Queries;
    auto robux = std::make_shared<Game::PlatformData::RobuxMetadata>();
    robux->RobloxUsername = "ada_builds";
    Game::PlatformData::LumenspireSignUpInput signUp;
    signUp.Email = "noa.student@example.org";
    signUp.Grade = "1";
    signUp.Password = "Tower-Blocks-99";
    signUp.PreferredName = "Noa";
    signUp.Subject = "Math";
    Game::PlatformData::LumenspireCompleteProfileInput profile;
    profile.StudentId = "student-dev";
    profile.Grade = "4";
    profile.PreferredName = "Dev";
    profile.Subject = "Math";
    Game::PlatformData::GetUserDetailsQueryParameters generic;
    generic.UserId = "user-ben";
    const CancellationToken none;

    // Call is a function and not a started task, so a row sends nothing until the loop reaches it.
    // The lambdas capture the locals above by reference, which works because the table is used up
    // within this test. Variables is compact JSON compared as text, so the order of the keys
    // counts as well as their values.
    const struct {
        const char* Name;
        const GraphQlRequestInfo& Entry;
        std::function<Task<Base::Results::APIResponse<>>()> Call;
        const char* Variables;
    } golden[] = {
        {"generic call", q.GetUserDetails,
         [&] {
             // The generic form is given the entry and the parameters by the caller, and the
             // variables carry the user id at the top level, with no input object around it.
             return Erased(
                 Database->QueryAPIAsync<Game::PlatformData::GetUserDetailsQueryData>(q.GetUserDetails, generic, none));
         },
         R"({"userId":"user-ben"})"},
        {"stack", q.GetLumenspireStack,
         [&] { return Erased(Database->GetLumenspireStackAsync("student-ada", "Math", std::nullopt, none)); },
         R"({"input":{"studentId":"student-ada","subject":"Math","includeNextRecommendedSteps":true,"includeRewards":true,)"
         R"("includeStudentBalance":true,"appVersion":"1.0.0"}})"},
        {"stack with a checksum", q.GetLumenspireStack,
         [&] { return Erased(Database->GetLumenspireStackAsync("student-ada", "Math", "a6e1237ae9069468", none)); },
         R"({"input":{"studentId":"student-ada","subject":"Math","checksum":"a6e1237ae9069468","includeNextRecommendedSteps":true,)"
         R"("includeRewards":true,"includeStudentBalance":true,"appVersion":"1.0.0"}})"},
        {"next steps", q.GetNextRecommendedSteps,
         [&] { return Erased(Database->GetNextRecommendedStepsAsync("student-ada", "Math", none)); },
         R"({"input":{"studentId":"student-ada","subject":"Math","includeNextRecommendedSteps":true,"includeRewards":false,)"
         R"("includeStudentBalance":false,"appVersion":"1.0.0"}})"},
        {"student", q.GetLumenspireStudent,
         [&] { return Erased(Database->GetLumenspireStudentAsync("student-ben", none)); },
         R"({"input":{"platformStudentId":"student-ben"}})"},
        {"game data", q.GameLoading,
         [&] { return Erased(Database->DownloadKorvoGameDataAsync("student-ada", 10, none)); },
         R"({"studentId":"student-ada","limit":10,"getLumenspireStudentInput":{"platformStudentId":"student-ada"}})"},
        {"store, no filter", q.GetStoreItems,
         [&] {
             // Filters that are not set are left out, not sent as null, so six empty ones give an
             // empty object.
             return Erased(Database->GetStoreItemsAsync(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                        std::nullopt, std::nullopt, none));
         },
         "{}"},
        {"store, reward store", q.GetStoreItems,
         [&] {
             // Three of the six filters are set and three keys appear. The currency goes out under
             // its wire name: LumenspireCoin becomes "bm_coins".
             return Erased(Database->GetStoreItemsAsync("Lumenspire", std::nullopt, std::nullopt, 500, std::nullopt,
                                                        PlatformCurrency::LumenspireCoin, none));
         },
         R"({"learningAppName":"Lumenspire","maxPrice":500,"currency":"bm_coins"})"},
        {"store, prize shop", q.GetStoreItems,
         [&] {
             // The second argument is the reference grade, sent as text: "3" and not the number 3.
             return Erased(Database->GetStoreItemsAsync(std::nullopt, "3", std::nullopt, std::nullopt, std::nullopt,
                                                        std::nullopt, none));
         },
         R"({"referenceGrade":"3"})"},
        {"profile picture", q.UpdateProfilePicture,
         [&] {
             // This operation wraps its variables in userDetails, where most of its neighbours use
             // input.
             return Erased(Database->UpdateProfilePictureAsync("user-ada",
                                                               "https://images.example.org/profiles/ada-2.png", none));
         },
         R"({"userDetails":{"userId":"user-ada","profileImageURL":"https://images.example.org/profiles/ada-2.png"}})"},
        {"user name only", q.UpdateUserDetails,
         [&] { return Erased(Database->UpdateUserDetailsAsync("user-ada", std::nullopt, "ada_builder", none)); },
         R"({"input":{"userId":"user-ada","username":"ada_builder"}})"},
        {"preferred name only", q.UpdateUserDetails,
         [&] { return Erased(Database->UpdateUserDetailsAsync("user-ada", "Addie", std::nullopt, none)); },
         R"({"input":{"userId":"user-ada","preferredName":"Addie"}})"},
        {"user-name check", q.CheckUsernameAvailability,
         [&] { return Erased(Database->CheckUsernameAvailabilityAsync("ada_s", "school-north", none)); },
         R"({"input":{"username":"ada_s","platformSchoolId":"school-north"}})"},
        {"user details", q.GetUserDetails, [&] { return Erased(Database->GetUserDetailsAsync("user-ada", none)); },
         R"({"userId":"user-ada"})"},
        {"purchase with metadata", q.PurchaseLumenspireStoreItems,
         [&] {
             // The metadata travels as a string that itself holds JSON, hence the escaped quotes
             // in the expected text. A nested object would not match.
             return Erased(Database->PurchaseLumenspireStoreItemsAsync("student-ada", PlatformCurrency::Point,
                                                                       {{"item-robux-80", 1}}, robux, none));
         },
         R"({"input":{"platformStudentId":"student-ada","currency":"points","cartItems":[{"id":"item-robux-80","amount":1}],)"
         R"("metadata":"{\"robloxUsername\":\"ada_builds\"}"}})"},
        {"purchase without metadata", q.PurchaseLumenspireStoreItems,
         [&] {
             // A null metadata pointer drops the key altogether. The pair of item and 2 becomes an
             // id and an amount in cartItems.
             return Erased(Database->PurchaseLumenspireStoreItemsAsync("student-ada", PlatformCurrency::LumenspireCoin,
                                                                       {{"item-sticker-pack", 2}}, nullptr, none));
         },
         R"({"input":{"platformStudentId":"student-ada","currency":"bm_coins","cartItems":[{"id":"item-sticker-pack","amount":2}]}})"},
        {"messages", q.GetLearningAppMessages,
         [&] {
             // The kinds go out under their snake_case wire names, in the order given here. The
             // false for viewed is sent explicitly and not dropped as a default.
             return Erased(Database->GetLearningAppMessagesAsync("student-ada", "Lumenspire",
                                                                 {LearningAppMessageType::ReferredByStudentReferralUsed,
                                                                  LearningAppMessageType::EnrolledStudentReferralUsed},
                                                                 false, none));
         },
         R"({"input":{"platformStudentId":"student-ada","learningAppName":"Lumenspire","messageTypes":)"
         R"(["referred_by_student_referral_used","enrolled_student_referral_used"],"viewed":false}})"},
        {"mark viewed", q.MarkLearningAppMessagesAsViewed,
         [&] {
             // The ids become a JSON array even when there is just one.
             return Erased(Database->MarkLearningAppMessagesAsViewedAsync("student-ada", {"msg-ada-referral-1"}, none));
         },
         R"({"input":{"platformStudentId":"student-ada","learningAppMessageIds":["msg-ada-referral-1"]}})"},
        {"currency, no id", q.CreateStudentCurrencyTransaction,
         [&] {
             // With no transaction id the key is missing from the input; whether it is there also
             // decides if the call may be repeated, as a later test shows.
             return Erased(Database->CreateStudentCurrencyTransactionAsync(
                 "student-ben", "Lumenspire", 25, PlatformCurrency::LumenspireCoin, std::nullopt, none));
         },
         R"({"input":{"platformStudentId":"student-ben","learningAppName":"Lumenspire","amount":25,"currencyKey":"bm_coins"}})"},
        {"currency with an id", q.CreateStudentCurrencyTransaction,
         [&] {
             // A negative amount keeps its sign on the wire, so -5 takes currency away through the
             // same operation that adds it.
             return Erased(Database->CreateStudentCurrencyTransactionAsync("student-ben", "Lumenspire", -5,
                                                                           PlatformCurrency::Point, "reward-7", none));
         },
         R"({"input":{"platformStudentId":"student-ben","learningAppName":"Lumenspire","amount":-5,"currencyKey":"points","transactionId":"reward-7"}})"},
        {"sign-up", q.LumenspireSignUp, [&] { return Erased(Database->LumenspireSignUpAsync(signUp, none)); },
         R"({"input":{"email":"noa.student@example.org","grade":"1","password":"Tower-Blocks-99","preferredName":"Noa","subject":"Math"}})"},
        {"complete profile", q.LumenspireCompleteProfile,
         [&] { return Erased(Database->LumenspireCompleteProfileAsync(profile, none)); },
         R"({"input":{"studentId":"student-dev","grade":"4","preferredName":"Dev","subject":"Math"}})"},
        {"attributes", q.UpsertLumenspireStudentAttributes,
         [&] {
             // Each pair is split into attributeKey and attributeValue, and the space in the key
             // is kept.
             return Erased(Database->UpsertLumenspireStudentAttributesAsync("student-ada",
                                                                            {{"Roblox Username", "ada_new"}}, none));
         },
         R"({"input":{"platformStudentId":"student-ada","attributes":[{"attributeKey":"Roblox Username","attributeValue":"ada_new"}]}})"},
        {"account deletion", q.SoftDeleteUser, [&] { return Erased(Database->SoftDeleteUserAsync(none)); }, "{}"},
    };
    // The rows share one platform and run one after another, so a new row that needs the signed-in
    // student has to stand before the account deletion.
    for (const auto& row : golden) {
        SCOPED_TRACE(row.Name);
        // The task needs a name because the bed's Await works on the caller's task; it lives until
        // the row is done.
        Task<Base::Results::APIResponse<>> task = row.Call();
        const Base::Results::APIResponse<> response = PlatformTestBed::Await(Engine, task);
        EXPECT_TRUE(response.Success()) << response.Error().value_or("");
        // The row has been awaited, so the last body sent belongs to it. Query and variables are
        // compared separately, which tells a wrong document from wrong values.
        const auto body = LastBody();
        EXPECT_EQ(body["query"], row.Entry.Query);
        EXPECT_EQ(body["variables"].dump(), row.Variables);
    }
    // One request for each row: a hidden retry would raise the count, and an answer given without
    // sending would lower it.
    EXPECT_EQ(Bed.Http->Sent().size(), std::size(golden));
}

TEST_F(DatabaseFacadeTest, TheAnswersAreReadFromTheirWireNames) {
    const CancellationToken none;
    // Asks for two friends, so the list size below checks that the limit reached the platform and
    // was obeyed.
    const auto game = Await(Database->DownloadKorvoGameDataAsync("student-ada", 2, none));
    ASSERT_TRUE(game.Success()) << game.Error().value_or("");
    const Game::PlatformData::LumenspireStudent& ada = *game.Data()->LumenspireStudent;
    EXPECT_EQ(ada.UserId, "user-ada");
    EXPECT_EQ(ada.GetFullName(), "Ada");
    EXPECT_EQ(ada.SchoolName, "North Elementary");
    EXPECT_EQ(ada.GetAttribute("Roblox Username"), "ada_builds");
    ASSERT_EQ(game.Data()->StudentFriendList->size(), 2u);  // the limit
    EXPECT_EQ(game.Data()->StudentFriendList->at(0).StudentId, "student-ben");
    // The friend has no last name to show, and the conversion to a student has to give an empty
    // text for it.
    EXPECT_EQ(game.Data()->StudentFriendList->at(1).ToLumenspireStudent().LastNameText(), "");

    const auto stack = Await(Database->GetLumenspireStackAsync("student-ada", "Math", std::nullopt, none));
    ASSERT_TRUE(stack.Success()) << stack.Error().value_or("");
    const Game::PlatformData::LumenspireStack& ladder = *stack.Data()->Stack;
    ASSERT_EQ(ladder.Grades->size(), 3u);
    // Read bottom-up: the platform's first grade is the top of the tower.
    EXPECT_EQ(ladder.Grades->back().Name, "Level 300");
    // Collects the distinct states over all grades, looking at the first course of each. Four
    // different ones mean that the state names in the answer are told apart and do not fall back
    // to one value.
    std::set<Game::PlatformData::LumenspireStackStandardState> states;
    for (const auto& grade : *ladder.Grades) {
        for (const auto& domain : *grade.Courses->front().Domains) {
            for (const auto& cluster : *domain.Clusters) {
                for (const auto& standard : *cluster.Standards) states.insert(standard.State);
            }
        }
    }
    EXPECT_EQ(states.size(), 4u);
    EXPECT_EQ(ladder.StudentBalance->Amount(), 1200);
    EXPECT_EQ(ladder.NextRecommendedSteps->Recommendations->front().PlatformStandardId, "std-3-oa-c-7");
    EXPECT_FALSE(ladder.Checksum.value_or("").empty());
    // Same stack type as above, but this request switches rewards and balance off, so the balance
    // has to be absent and not zero.
    const auto steps = Await(Database->GetNextRecommendedStepsAsync("student-ada", "Math", none));
    EXPECT_FALSE(steps.Data()->Stack->StudentBalance);

    // Only the reference grade is set, and it leaves two items. The first costs 150, and the
    // purchase below relies on that price.
    const auto items = Await(
        Database->GetStoreItemsAsync(std::nullopt, "1", std::nullopt, std::nullopt, std::nullopt, std::nullopt, none));
    ASSERT_TRUE(items.Success());
    ASSERT_EQ(items.Data()->StoreItems->size(), 2u);
    EXPECT_EQ(items.Data()->StoreItems->at(0).Name, "Pencil case");
    EXPECT_EQ(items.Data()->StoreItems->at(0).Price, 150);

    // Two pencil cases at 150 each: the transaction must show -300, negative because the student
    // pays, and the asset entry an amount of 2.
    const auto bought = Await(Database->PurchaseLumenspireStoreItemsAsync("student-ada", PlatformCurrency::Point,
                                                                          {{"item-pencil-case", 2}}, nullptr, none));
    ASSERT_TRUE(bought.Success()) << bought.Error().value_or("");
    // Built straight from the purchase result plus an id of the caller's own; success and student
    // id are then read through the event.
    const Game::PlatformData::StudentTransactionEventArgs event(bought.Data()->PurchaseResult, "prediction-1");
    EXPECT_TRUE(event.Success());
    EXPECT_EQ(event.StudentId(), "student-ada");
    EXPECT_EQ(bought.Data()->PurchaseResult->CurrencyTransaction->Amount, -300);
    EXPECT_TRUE(bought.Data()->PurchaseResult->CurrencyTransaction->CreatedOn.has_value());
    EXPECT_EQ(bought.Data()->PurchaseResult->AssetTransaction->at(0).Amount, 2);

    // The purchase told the student: the currency message is there to be read.
    const auto messages = Await(Database->GetLearningAppMessagesAsync(
        "student-ada", "Lumenspire", {LearningAppMessageType::StudentCurrencyTransaction}, false, none));
    ASSERT_TRUE(messages.Success()) << messages.Error().value_or("");
    ASSERT_EQ(messages.Data()->LearningAppMessages->size(), 1u);
    Game::PlatformData::StudentCurrencyTransactionMessagePayload payload;
    // Fills the payload only if the message can be read as this type, so a failure ends the test
    // before default values are compared.
    ASSERT_TRUE(messages.Data()->LearningAppMessages->front().TryGetPayload(payload));
    // The balance of 1200 read from the stack earlier, less the 300 just spent, leaves 900. Moving
    // the purchase ahead of the stack check would break that earlier number.
    EXPECT_EQ(payload.Balance, 900);
    EXPECT_EQ(payload.Amount, -300);

    const auto details = Await(Database->GetUserDetailsAsync("user-ada", none));
    EXPECT_EQ(details.Data()->User->GetUsername("school-north"), "ada_s");
    // The name belongs to a user of this school in lower case, so the check has to ignore case.
    // Availability and appropriateness are separate answers: this name is taken yet acceptable.
    const auto check = Await(Database->CheckUsernameAvailabilityAsync("ADA_S", "school-north", none));
    EXPECT_FALSE(check.Data()->UsernameAvailability->IsAvailable);
    EXPECT_TRUE(check.Data()->UsernameAvailability->IsAppropriate);

    // The address already has an account. The platform reports this as a result inside the data,
    // so callers have to look at Result and cannot go by the success of the call alone.
    Game::PlatformData::LumenspireSignUpInput again;
    again.Email = "ada.student@example.org";
    again.Grade = "3";
    again.Password = "Tower-Blocks-42";
    again.PreferredName = "Ada";
    again.Subject = "Math";
    const auto signUp = Await(Database->LumenspireSignUpAsync(again, none));
    EXPECT_EQ(signUp.Data()->Output->Result, Game::PlatformData::LumenspireSignUpResult::EmailAlreadyExists);
    // Likewise for a student whose profile is complete: the repeat is answered with a result value
    // that says so.
    Game::PlatformData::LumenspireCompleteProfileInput complete;
    complete.StudentId = "student-ada";
    complete.Grade = "3";
    complete.PreferredName = "Ada";
    complete.Subject = "Math";
    const auto completed = Await(Database->LumenspireCompleteProfileAsync(complete, none));
    EXPECT_EQ(completed.Data()->Output->Result,
              Game::PlatformData::LumenspireCompleteProfileResult::ProfileAlreadyComplete);

    const auto upserted =
        Await(Database->UpsertLumenspireStudentAttributesAsync("student-ada", {{"Favourite shape", "hexagon"}}, none));
    ASSERT_TRUE(upserted.Success());
    // One attribute was sent and two come back: the Roblox name seen at the start is kept beside
    // the new one, so the call adds to the set and does not replace it.
    EXPECT_EQ(upserted.Data()->StudentAttributes->Attributes->size(), 2u);
    // The caller gave no transaction id, yet the answer must carry one.
    const auto currency = Await(Database->CreateStudentCurrencyTransactionAsync(
        "student-ben", "Lumenspire", 5, PlatformCurrency::Point, std::nullopt, none));
    EXPECT_FALSE(
        currency.Data()->CreateStudentCurrencyTransaction->PlatformStudentCurrencyTransactionId.value_or("").empty());
    // Takes no user id: the signed-in user is the one deleted. It stands last because the steps
    // above need that account.
    const auto deleted = Await(Database->SoftDeleteUserAsync(none));
    EXPECT_EQ(deleted.Data()->DeletedUserId, "user-ada");
    // After the deletion the lookup still returns data, but the student in it is null, which
    // callers must allow for.
    EXPECT_EQ(Await(Database->GetLumenspireStudentAsync("student-ada", none)).Data()->LumenspireStudent, nullptr);
}

// Marks one known message and one of an unknown kind, twice over, to check that the list is still
// usable and that the log is not flooded.
TEST_F(DatabaseFacadeTest, AListLeavesOutTheMessagesOfAKindThisBuildDoesNotKnowAndNamesTheKindOnce) {
    // The platform adds kinds of message over time; one of them is answered to this build.
    Platform::Testing::ScopedRecordingLogHandler log;
    const auto note =
        Bed.Server().Platform().PostMessage("student-ada", "Lumenspire", "teacher_note", R"({"text":"Well done"})");
    // The second round shows that the message is skipped again, this time without another warning.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto marked = Await(Database->MarkLearningAppMessagesAsViewedAsync(
            "student-ada", {"msg-ada-referral-1", note["id"].get<std::string>()}, CancellationToken()));
        ASSERT_TRUE(marked.Success()) << marked.Error().value_or("");
        ASSERT_TRUE(marked.Data()->LearningAppMessages);
        // Two ids are sent and one message comes back; the unknown one is left out without failing
        // the call.
        ASSERT_EQ(marked.Data()->LearningAppMessages->size(), 1u);
        EXPECT_EQ(marked.Data()->LearningAppMessages->at(0).Id, "msg-ada-referral-1");
    }
    // Counted over both rounds, so 1 means the first round warned and the second did not.
    EXPECT_EQ(log.Count(Platform::Log::LogType::Warning,
                        "Skipping listed platform message " + note["id"].get<std::string>() +
                            " of the kind \"teacher_note\", which this game does not know; later messages of that "
                            "kind are skipped without a warning"),
              1u);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error), 0u);
}

// A failed answer does not prove that the platform did nothing: what spends or creates
// something is sent once even when its configuration entry allows retries.
TEST_F(DatabaseFacadeTest, WhatSpendsOrCreatesIsSentOnceWhateverItsEntrySays) {
    // Not const, unlike in the golden test: the flags are set to true in the bed's configuration,
    // so a single attempt below cannot be put down to an entry that forbids retries.
    auto& q = *Bed.Config->Queries;
    for (GraphQlRequestInfo* entry :
         {&q.PurchaseLumenspireStoreItems, &q.CreateStudentCurrencyTransaction, &q.LumenspireSignUp,
          &q.LumenspireCompleteProfile, &q.SoftDeleteUser, &q.GetUserDetails}) {
        entry->IsRetryable = true;
    }
    const auto failFourTimes = [this](const char* operation) {
        // Four faults match the most attempts a call can make, one plus three retries. A call that
        // retries in full therefore still fails, and one that is sent once meets just the first
        // fault.
        Bed.Server().Journal().Inject({operation, 500, "InternalFailure", "The platform is restarting", 4});
    };
    const CancellationToken none;
    Game::PlatformData::LumenspireSignUpInput signUp;
    signUp.Email = "noa.student@example.org";
    signUp.Grade = "1";
    signUp.Password = "Tower-Blocks-99";
    signUp.PreferredName = "Noa";
    signUp.Subject = "Math";
    Game::PlatformData::LumenspireCompleteProfileInput profile;
    profile.StudentId = "student-dev";
    profile.Grade = "4";
    profile.PreferredName = "Dev";
    profile.Subject = "Math";

    // Attempts is the number of requests expected at the platform, counting the first one.
    const struct {
        const char* Operation;
        std::function<Task<Base::Results::APIResponse<>>()> Call;
        int Attempts;
    } cases[] = {
        {"PurchaseLumenspireStoreItems",
         [&] {
             return Erased(Database->PurchaseLumenspireStoreItemsAsync("student-ada", PlatformCurrency::Point,
                                                                       {{"item-pencil-case", 1}}, nullptr, none));
         },
         1},
        {"CreateStudentCurrencyTransaction",
         [&] {
             // Without a transaction id the platform could not tell a repeat from a second
             // payment, so one attempt is all there may be.
             return Erased(Database->CreateStudentCurrencyTransactionAsync(
                 "student-ben", "Lumenspire", 5, PlatformCurrency::Point, std::nullopt, none));
         },
         1},
        {"LumenspireSignUp", [&] { return Erased(Database->LumenspireSignUpAsync(signUp, none)); }, 1},
        {"LumenspireCompleteProfile", [&] { return Erased(Database->LumenspireCompleteProfileAsync(profile, none)); },
         1},
        {"SoftDeleteUser", [&] { return Erased(Database->SoftDeleteUserAsync(none)); }, 1},
        // A transaction id makes a repeat harmless, and a read may always be repeated:
        // both are tried until the faults run out (QueryRetryTimes 3: four attempts).
        {"CreateStudentCurrencyTransaction",
         [&] {
             // Differs from the earlier currency row in its id alone, and that raises the attempts
             // from 1 to 4.
             return Erased(Database->CreateStudentCurrencyTransactionAsync("student-ben", "Lumenspire", 5,
                                                                           PlatformCurrency::Point, "reward-9", none));
         },
         4},
        {"GetUserDetails", [&] { return Erased(Database->GetUserDetailsAsync("user-ada", none)); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Operation) + " " + std::to_string(c.Attempts));
        // Each row starts from an empty journal. The currency operation has two rows, and their 1
        // and 4 attempts must not add up to 5.
        Bed.Server().Journal().Clear();
        failFourTimes(c.Operation);
        Task<Base::Results::APIResponse<>> task = c.Call();
        const Base::Results::APIResponse<> response = PlatformTestBed::Await(Engine, task);
        EXPECT_EQ(Bed.CallsOf(c.Operation), c.Attempts);
        // Every row ends in failure, retried or not, and the caller gets the platform's own
        // message and not a general one about retries.
        EXPECT_FALSE(response.Success());
        EXPECT_EQ(response.Error(), "The platform is restarting");
    }
    // Nothing was spent: the one purchase that reached the platform failed before it.
    EXPECT_EQ(Await(Database->GetLumenspireStackAsync("student-ada", "Math", std::nullopt, none))
                  .Data()
                  ->Stack->StudentBalance->Amount(),
              1200);
}

TEST_F(DatabaseFacadeTest, FailedAttemptsOfTheGameDataReachTheCallersRetryCallback) {
    // Two faults and then normal service, so the third attempt succeeds within the retries
    // allowed.
    Bed.Server().Journal().Inject({"GameLoading", 503, "ServiceUnavailable", "Busy", 2});
    std::vector<std::string> failures;
    const auto game = Await(Database->DownloadKorvoGameDataAsync(
        "student-ada", 10, CancellationToken(), {},
        [&](const DatabaseResponse<Game::PlatformData::InitialStateQueryData>& failed) {
            // Runs for each failed attempt while the call goes on. The list it writes to is
            // captured by reference and must outlive the call, which Await ensures by returning
            // only afterwards.
            failures.push_back(failed.Error().value_or(""));
        }));
    ASSERT_TRUE(game.Success()) << game.Error().value_or("");
    // Two failures reported and three requests sent: the successful last attempt does not go
    // through the callback.
    EXPECT_EQ(failures, (std::vector<std::string>{"Busy", "Busy"}));
    EXPECT_EQ(Bed.CallsOf("GameLoading"), 3);
}

}  // namespace
}  // namespace Game::PlatformData
