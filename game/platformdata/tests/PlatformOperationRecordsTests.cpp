/*
 * Checks the wire form of the signup, state, stack, message and currency records, and how pushed
 * messages and their payloads are decoded. Many expectations compare dumped text, so they fix the
 * order of keys as well as their names. A message is read in two stages: the outer record keeps
 * its payload as text, and TryGetPayload later parses that text into the record the caller passes
 * in. Kinds of message that the enumeration lacks are kept as text, so a single such message does
 * not spoil a list.
 */
#include <gtest/gtest.h>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/CreateStudentCurrencyTransaction.h"
#include "game/platformdata/api/EmptyQueryParameter.h"
#include "game/platformdata/api/GetInitialState.h"
#include "game/platformdata/api/GetLearningAppMessages.h"
#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/LumenspireCompleteProfile.h"
#include "game/platformdata/api/LumenspireSignUp.h"
#include "game/platformdata/api/OnPostLearningAppMessage.h"

namespace Game::PlatformData {
namespace {

using Platform::Json::Document;

TEST(PlatformOperationRecordsTest, VariablesAreWrittenWithTheirWireNames) {
    // The constructor writes the one student id in two places: at the top level and inside the
    // nested student input.
    EXPECT_EQ(Document(GetInitialStateQueryParameters("s-1", 10)).dump(),
              R"({"studentId":"s-1","limit":10,"getLumenspireStudentInput":{"platformStudentId":"s-1"}})");

    // No checksum and no version: neither key; the flags are always there.
    GetLumenspireStackParameters stack;
    // The two nullopt arguments are the checksum and the version. The flags follow in the order
    // recommended steps, rewards, balance, so true, false, false becomes the three values expected
    // below.
    stack.Input = GetLumenspireStackInput("s-1", "Math", std::nullopt, std::nullopt, true, false, false);
    EXPECT_EQ(Document(stack).dump(),
              R"({"input":{"studentId":"s-1","subject":"Math","includeNextRecommendedSteps":true,)"
              R"("includeRewards":false,"includeStudentBalance":false}})");
    stack.Input->Checksum = "c-7";
    stack.Input->AppVersion = "1.4.2";
    EXPECT_EQ(Document(stack)["input"]["checksum"], "c-7");
    EXPECT_EQ(Document(stack)["input"]["appVersion"], "1.4.2");

    GetLearningAppMessagesParameters messages;
    // Input is optional and starts out empty, so it has to be created before its members can be
    // assigned.
    messages.Input.emplace();
    messages.Input->PlatformStudentId = "s-1";
    messages.Input->LearningAppName = "VEZ";
    messages.Input->MessageTypes = {LearningAppMessageType::ReferredByStudentReferralUsed,
                                    LearningAppMessageType::EnrolledStudentReferralUsed};
    // Message types are written by their wire names in the order they were added, and viewed goes
    // out as false although it was never assigned.
    EXPECT_EQ(Document(messages).dump(),
              R"({"input":{"platformStudentId":"s-1","learningAppName":"VEZ","messageTypes":)"
              R"(["referred_by_student_referral_used","enrolled_student_referral_used"],"viewed":false}})");

    CreateStudentCurrencyTransactionParameters currency;
    currency.Input.emplace();
    currency.Input->PlatformStudentId = "s-1";
    currency.Input->LearningAppName = "VEZ";
    currency.Input->Amount = -5;
    currency.Input->CurrencyKey = PlatformCurrency::LumenspireCoin;
    // The amount keeps its sign, and the currency is written under a wire name that cannot be
    // derived from its enumerator.
    EXPECT_EQ(Document(currency).dump(),
              R"({"input":{"platformStudentId":"s-1","learningAppName":"VEZ","amount":-5,"currencyKey":"bm_coins"}})");

    EXPECT_EQ(Document(EmptyQueryParameter::Empty()).dump(), "{}");
}

TEST(PlatformOperationRecordsTest, AnAbsentReferrerIsLeftOutAndAnEmptyOneIsSent) {
    LumenspireSignUpParameters signUp;
    signUp.Input.emplace();
    signUp.Input->Email = "new@example.org";
    EXPECT_FALSE(Document(signUp)["input"].contains("referredByUsername"));
    signUp.Input->ReferredByUsername = "";
    EXPECT_EQ(Document(signUp)["input"]["referredByUsername"], "");
    // Unset members are treated differently within one record: an unset referrer has no key, while
    // an unset preferred name is sent as null.
    EXPECT_TRUE(Document(signUp)["input"]["preferredName"].is_null());
}

TEST(PlatformOperationRecordsTest, ResponsesAreReadFromTheirWireNames) {
    const auto state = Document::parse(R"({"getLumenspireStudent":{"studentId":"s-1","firstName":"Ada"},
        "getStudentFriendList":[{"student_id":"s-2","first_name":"Ben"}]})")
                           .get<InitialStateQueryData>();
    ASSERT_NE(state.LumenspireStudent, nullptr);
    EXPECT_EQ(state.LumenspireStudent->StudentId, "s-1");
    ASSERT_TRUE(state.StudentFriendList);
    // Friends in the list use snake case keys such as first_name, whereas the student record
    // beside them uses camel case.
    EXPECT_EQ(state.StudentFriendList->at(0).FirstName, "Ben");

    // The answer enumerations have no explicit name: "result" in any letter case.
    const auto signUp =
        Document::parse(R"({"lumenspireSignUp":{"result":"email_already_exists"}})").get<LumenspireSignUpQueryData>();
    EXPECT_EQ(signUp.Output->Result, LumenspireSignUpResult::EmailAlreadyExists);
    const auto profile = Document::parse(R"({"lumenspireCompleteProfile":{"RESULT":"profile_already_complete"}})")
                             .get<LumenspireCompleteProfileQueryData>();
    // The key is in capitals here and in small letters in the signup answer above; both fill
    // Result.
    EXPECT_EQ(profile.Output->Result, LumenspireCompleteProfileResult::ProfileAlreadyComplete);
    // No result is no success.
    EXPECT_FALSE(Document::parse(R"({"lumenspireSignUp":{}})").get<LumenspireSignUpQueryData>().Output->Result);
}

TEST(PlatformOperationRecordsTest, AMessageOfAnUnknownKindReadsAloneAndInAListKeepingItsText) {
    const char* pushed = R"({"onPostLearningAppMessage":{"id":"m-1","messageType":"teacher_note","payload":"{}"}})";
    const auto single = Platform::Json::Parse<OnPostLearningAppMessageSubscriptionData>(pushed);
    ASSERT_TRUE(single) << single.Error();
    // This reference points into the value held by the parse result, so that result must stay
    // alive while note is used.
    const LearningAppMessage& note = *single.Value().LearningAppMessage;
    EXPECT_EQ(note.Id, "m-1");
    // Type stays empty for a kind the enumeration lacks, and the original text moves to
    // UnknownType, which is what lets the message be written back unchanged.
    EXPECT_FALSE(note.Type);
    EXPECT_EQ(note.UnknownType, "teacher_note");
    EXPECT_EQ(note.Payload, "{}");
    // Written back as it came.
    EXPECT_EQ(Document(note).dump(), R"({"id":"m-1","messageType":"teacher_note","payload":"{}","createdOn":null})");

    // Kinds match exactly: another letter case is another kind. No kind, or a blank or
    // non-text one, is no kind at all rather than an unknown one.
    const auto list = Platform::Json::Parse<GetLearningAppMessagesQueryData>(
        R"({"getLearningAppMessages":[{"id":"m-1","messageType":"student_asset_transaction"},)"
        R"({"id":"m-2","messageType":"Student_Currency_Transaction"},{"id":"m-3","messageType":null},)"
        R"({"id":"m-4","messageType":" "},{"id":"m-5","messageType":7},{"id":"m-6"}]})");
    // The list holds five entries without a usable kind, and none of them may make the whole read
    // fail.
    ASSERT_TRUE(list) << list.Error();
    const std::vector<LearningAppMessage>& messages = *list.Value().LearningAppMessages;
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_EQ(messages[0].Type, LearningAppMessageType::StudentAssetTransaction);
    EXPECT_FALSE(messages[0].UnknownType);
    EXPECT_FALSE(messages[1].Type);
    // This text differs from a known kind in its capitals alone, yet it is kept as unknown and not
    // matched loosely.
    EXPECT_EQ(messages[1].UnknownType, "Student_Currency_Transaction");
    // Indexes 2 to 5 are the null, the blank, the number 7 and the missing key. Each leaves both
    // members empty, so code that reports unknown kinds has nothing to name.
    for (std::size_t i = 2; i < messages.size(); ++i) {
        EXPECT_FALSE(messages[i].Type) << i;
        EXPECT_FALSE(messages[i].UnknownType) << i;
    }
}

TEST(PlatformOperationRecordsTest, PayloadsAreReadFromTheMessageText) {
    // The payload is a JSON string that itself contains JSON, hence the escaped quotes. Reading
    // the outer record does not yet decode the amount or the balance.
    const auto data = Document::parse(R"({"onPostLearningAppMessage":{"id":"m-1",
        "messageType":"student_currency_transaction","createdOn":"2024-03-05T14:07:09.25Z",
        "payload":"{\"studentCurrencyTransactionId\":\"t-1\",\"amount\":-40,\"currency\":\"points\",\"balance\":960}"}})")
                          .get<OnPostLearningAppMessageSubscriptionData>();
    const LearningAppMessage& message = *data.LearningAppMessage;
    EXPECT_EQ(message.Type, LearningAppMessageType::StudentCurrencyTransaction);
    ASSERT_TRUE(message.CreatedOn);
    // The fraction of a second survives reading and formatting as .25, neither cut off nor padded
    // with zeros.
    EXPECT_EQ(FormatIsoDateTime(*message.CreatedOn), "2024-03-05T14:07:09.25Z");

    StudentCurrencyTransactionMessagePayload payload;
    ASSERT_TRUE(message.TryGetPayload(payload));
    EXPECT_EQ(payload.StudentCurrencyTransactionId, "t-1");
    EXPECT_EQ(payload.Amount, -40);
    EXPECT_EQ(payload.Balance, 960);

    // Not a payload of that record, or none: false and the record's default.
    LearningAppMessage broken = message;
    // The amount is text where a number is needed. The change is made on a copy because message is
    // a const reference into data.
    broken.Payload = R"({"amount":"many"})";
    // The 7 is there to be overwritten: the 0 expected after the failed read shows that the record
    // was reset and not merely left alone.
    payload.Amount = 7;
    EXPECT_FALSE(broken.TryGetPayload(payload));
    EXPECT_EQ(payload.Amount, 0);
    broken.Payload.reset();
    EXPECT_FALSE(broken.TryGetPayload(payload));
}

TEST(PlatformOperationRecordsTest, ReferralRewardsAddAndLookUpByCurrency) {
    ProcessLumenspireReferralRewards rewards;
    // Without any reward the list's key is missing altogether; it is not written as null or as an
    // empty array.
    EXPECT_EQ(Document(rewards).dump(), "{}");
    rewards.AddCurrencyReward({25, PlatformCurrency::LumenspireCoin});
    // A second reward in the same currency is appended as its own entry. The list then holds 25
    // and 5, not one merged entry of 30.
    rewards.AddCurrencyReward({5, PlatformCurrency::LumenspireCoin});
    ASSERT_EQ(rewards.CurrencyRewards->size(), 2u);
    // The lookup returns the first entry of that currency: 25, neither the sum 30 nor the latest
    // 5. A currency with no entry gives 0.
    EXPECT_EQ(rewards.GeCurrencyRewardAmount(PlatformCurrency::LumenspireCoin), 25);
    EXPECT_EQ(rewards.GeCurrencyRewardAmount(PlatformCurrency::Point), 0);
    EXPECT_EQ(Document(rewards).dump(),
              R"({"currencyRewards":[{"amount":25,"currency":"bm_coins"},{"amount":5,"currency":"bm_coins"}]})");

    const auto payload = Document::parse(R"({"enrolledStudent":{"studentId":"s-9","firstName":"Cleo"},
        "referredByStudentRewards":{"currencyRewards":[{"amount":25,"currency":"bm_coins"}]}})")
                             .get<ReferredByStudentReferralUsedMessagePayload>();
    EXPECT_EQ(payload.EnrolledStudent->StudentId, "s-9");
    EXPECT_EQ(payload.ReferredByStudentRewards->GeCurrencyRewardAmount(PlatformCurrency::LumenspireCoin), 25);
    // The text carries rewards for the referrer's side alone, so the other side stays empty and
    // has to be checked before use.
    EXPECT_FALSE(payload.EnrolledStudentRewards);
}

}  // namespace
}  // namespace Game::PlatformData
