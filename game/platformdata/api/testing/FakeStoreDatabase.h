/*
 * Plays the platform's database in memory, so tests can script its answers and inspect what was
 * asked. Each scripted call first records its arguments, then picks its answer: from a queue, from
 * a fixed field, from a builder method, or as an open task the test completes later. The answer
 * fields are read at the moment of the call, so a test sets them before running the code that
 * asks. Calls outside the script fail, either through a failed response or by throwing. Nothing is
 * locked, so calls and checks belong on one thread.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/platformdata/api/CheckUsernameAvailability.h"
#include "game/platformdata/api/CreateStudentCurrencyTransaction.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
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
#include "game/platformdata/api/MarkLearningAppMessagesAsViewed.h"
#include "game/platformdata/api/OnPostLearningAppMessage.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"
#include "game/platformdata/api/Realtime/SubscriptionDetails.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"
#include "game/platformdata/api/UpdateProfilePicture.h"
#include "game/platformdata/api/UpdateUserDetails.h"
#include "game/platformdata/api/UpsertLumenspireStudentAttributes.h"

namespace Game::PlatformData::Testing {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// The platform's store as the tests play it: each store query and purchase is recorded and
// answered at once from the fields below, or held until the test answers it. The account
// calls (sign-up, user-name checks, user-details changes) are recorded and answered from
// their own fields the same way.
class FakeStoreDatabase final : public Game::PlatformData::IDatabaseService {
public:
    // What the typed database calls return: the outer task says when the answer arrives, the inner
    // response whether it succeeded.
    template <typename T>
    using Response = Platform::Async::Task<Game::PlatformData::DatabaseResponse<T>>;
    using Token = Platform::Async::CancellationToken;
    using ItemsResponse = Game::PlatformData::DatabaseResponse<Game::PlatformData::GetStoreItemsQueryData>;
    using PurchaseResponse =
        Game::PlatformData::DatabaseResponse<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData>;

    // The arguments of one store query. The price limits and the category are not kept, so a test
    // cannot check them here.
    struct ItemsQuery {
        std::optional<std::string> LearningAppName;
        std::optional<std::string> ReferenceGrade;
        std::optional<Game::PlatformData::PlatformCurrency> Currency;
        Token Cancellation;
    };
    // The arguments of one purchase. The cart is a copy, while the metadata is the caller's own
    // object, shared and read-only.
    struct Order {
        std::string StudentId;
        Game::PlatformData::PlatformCurrency Currency;
        std::vector<Game::PlatformData::CartItem> Cart;
        std::shared_ptr<const Game::PlatformData::StoreItemMetadata> Metadata;
        Token Cancellation;
    };

    // Items answered by every store query; none answers a success without an item array.
    std::optional<std::vector<Game::PlatformData::StoreItem>> Items = std::vector<Game::PlatformData::StoreItem>{};
    // When set, it wins over Items: the query fails with this text whatever items are there.
    std::optional<std::string> ItemsError;
    // Looked at when a query arrives. Turning it off later does not release queries already held;
    // those still need their answer through HeldItems.
    bool HoldItems = false;
    // When set, purchases answered at once fail with this text; the order is recorded all the
    // same.
    std::optional<std::string> PurchaseError;
    bool HoldPurchases = false;
    std::vector<ItemsQuery> ItemQueries;
    std::vector<Order> Orders;
    // One entry for each held query, oldest first. The fake never removes or completes them, and
    // cancelling the query's token does not either, so a test that awaits such a query must set
    // its result, for example with ItemsAnswer().
    std::deque<Platform::Async::TaskCompletionSource<ItemsResponse>> HeldItems;
    // Works as HeldItems does, for purchases. Entries line up with Orders only if purchases were
    // held from the first one on.
    std::deque<Platform::Async::TaskCompletionSource<PurchaseResponse>> HeldPurchases;

    using CurrencyTransactionResponse =
        Game::PlatformData::DatabaseResponse<Game::PlatformData::CreateStudentCurrencyTransactionQueryData>;
    // The arguments of one currency transaction, with the amount and its sign as the caller gave
    // them.
    struct CurrencyTransaction {
        std::string StudentId;
        std::string LearningAppName;
        std::int32_t Amount = 0;
        Game::PlatformData::PlatformCurrency Currency = Game::PlatformData::PlatformCurrency::Point;
        std::optional<std::string> TransactionId;
        Token Cancellation;
    };
    // Every currency transaction asked for, in order. Each takes the next of CurrencyAnswers;
    // past them a success, or, with HoldCurrencyTransactions, an answer held until the test
    // gives it or the call's token is cancelled.
    std::vector<CurrencyTransaction> CurrencyTransactions;
    // Goes before the hold flag. With one answer queued and HoldCurrencyTransactions on, the first
    // call completes at once and the second is the first to be held.
    std::deque<CurrencyTransactionResponse> CurrencyAnswers;
    bool HoldCurrencyTransactions = false;
    // Counts held calls only, so its indexes can differ from those of CurrencyTransactions: after
    // one queued answer, the transaction at index 1 is held at index 0. Entries stay after they
    // are answered or cancelled.
    std::vector<Platform::Async::TaskCompletionSource<CurrencyTransactionResponse>> HeldCurrencyTransactions;
    // The cancellation hooks of the held calls, index for index with HeldCurrencyTransactions.
    std::vector<Platform::Async::CancellationTokenRegistration> CurrencyCancellations;

    using SignUpResponse = Game::PlatformData::DatabaseResponse<Game::PlatformData::LumenspireSignUpQueryData>;
    using UsernameResponse =
        Game::PlatformData::DatabaseResponse<Game::PlatformData::CheckUsernameAvailabilityQueryData>;
    using UserDetailsResponse = Game::PlatformData::DatabaseResponse<Game::PlatformData::UpdateUserDetailsQueryData>;
    // The arguments of one user-name check; the school is kept since it is part of the question.
    struct UsernameCheck {
        std::string Username;
        std::string PlatformSchoolId;
    };
    // The arguments of one change. A field left out stays none, so a test can tell it from a field
    // sent as an empty text.
    struct UserDetailsUpdate {
        std::string UserId;
        std::optional<std::string> PreferredName;
        std::optional<std::string> Username;
    };

    // The sign-ups asked for; each is answered with SignUpAnswer.
    std::vector<Game::PlatformData::LumenspireSignUpInput> SignUps;
    // Copied for each sign-up and not used up, so it holds until the test replaces it.
    SignUpResponse SignUpAnswer = SignUpAnswerOf(Game::PlatformData::LumenspireSignUpResult::Success);
    // The user-name checks asked for; each takes the next of UsernameAnswers, and once they
    // are used up every name is free and appropriate.
    std::vector<UsernameCheck> UsernameChecks;
    // Taken from the front, one per check. To play a taken name followed by a free one, queue
    // UsernameAnswerOf(false, true) and then UsernameAnswerOf(true, true).
    std::deque<UsernameResponse> UsernameAnswers;
    // The user-details changes asked for; each is answered with UserDetailsAnswer.
    std::vector<UserDetailsUpdate> UserDetailsUpdates;
    // A success with default data unless replaced. It does not reflect the names sent, so a test
    // checks those in UserDetailsUpdates.
    UserDetailsResponse UserDetailsAnswer =
        UserDetailsResponse::FromResult(std::make_shared<Game::PlatformData::UpdateUserDetailsQueryData>());

    // A sign-up answer holding the result; none holds an answer without one.
    static SignUpResponse SignUpAnswerOf(std::optional<Game::PlatformData::LumenspireSignUpResult> result) {
        auto data = std::make_shared<Game::PlatformData::LumenspireSignUpQueryData>();
        // The output object is there even when the result is none, so such an answer is still a
        // successful response, only with no verdict inside.
        data->Output = Game::PlatformData::LumenspireSignUpOutput{result};
        return SignUpResponse::FromResult(data);
    }
    // The two flags are independent: (false, true) is a proper name already taken, (true, false) a
    // free name that is refused as inappropriate.
    static UsernameResponse UsernameAnswerOf(bool available, bool appropriate) {
        auto data = std::make_shared<Game::PlatformData::CheckUsernameAvailabilityQueryData>();
        data->UsernameAvailability = Game::PlatformData::UsernameAvailability{available, appropriate};
        return UsernameResponse::FromResult(data);
    }

    // Builds the answer from the fields as they are now. Being public, it also lets a test
    // complete a held query with the items set since the query was made.
    ItemsResponse ItemsAnswer() const {
        if (ItemsError) return ItemsResponse::FromError(*ItemsError);
        auto data = std::make_shared<Game::PlatformData::GetStoreItemsQueryData>();
        // Copies the list, so changing Items afterwards leaves answers already given as they were.
        data->StoreItems = Items;
        return ItemsResponse::FromResult(data);
    }
    // Builds the answer to the latest purchase, so the order must be recorded before this is
    // called.
    PurchaseResponse PurchaseAnswer() const {
        if (PurchaseError) return PurchaseResponse::FromError(*PurchaseError);
        auto data = std::make_shared<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData>();
        // Both nested objects have to exist before the student id can be written through them.
        data->PurchaseResult = std::make_shared<Game::PlatformData::PurchaseResult>();
        data->PurchaseResult->CurrencyTransaction = std::make_shared<Game::PlatformData::StudentCurrencyTransaction>();
        // Takes the last order, not the one being answered. With orders held for "a" and then "b",
        // this gives "b" for either; a test that answers the first one must set the id itself.
        // With no order yet the id is empty.
        data->PurchaseResult->CurrencyTransaction->StudentId = Orders.empty() ? "" : Orders.back().StudentId;
        return PurchaseResponse::FromResult(data);
    }

    Response<Game::PlatformData::GetStoreItemsQueryData> GetStoreItemsAsync(
        std::optional<std::string> learningAppName, std::optional<std::string> referenceGrade,
        std::optional<std::int32_t> minPrice, std::optional<std::int32_t> maxPrice, std::optional<std::string> category,
        std::optional<Game::PlatformData::PlatformCurrency> currency, Token token) override {
        // Recorded before the hold check, so a test can see a query that is still waiting.
        ItemQueries.push_back({learningAppName, referenceGrade, currency, token});
        if (!HoldItems) return Platform::Async::FromResult(ItemsAnswer());
        // The source is stored first and the task taken from the stored one, so completing that
        // entry later resumes this caller.
        HeldItems.emplace_back();
        return HeldItems.back().GetTask();
    }
    Response<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData> PurchaseLumenspireStoreItemsAsync(
        std::string platformStudentId, Game::PlatformData::PlatformCurrency currency,
        std::vector<Game::PlatformData::CartItem> cartItems,
        std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata, Token token) override {
        // Must come before PurchaseAnswer(), which reads the student id from the last order.
        Orders.push_back({platformStudentId, currency, cartItems, metadata, token});
        if (!HoldPurchases) return Platform::Async::FromResult(PurchaseAnswer());
        HeldPurchases.emplace_back();
        return HeldPurchases.back().GetTask();
    }

    Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<Game::PlatformData::SubscriptionDetails>,
                                                 Token) override {
        // Throws from the call itself, before there is a task. This return type has no response
        // that could carry the error, unlike the calls that end in Unused().
        throw std::logic_error("not a store call");
    }
    Platform::Async::Task<std::shared_ptr<Game::PlatformData::SubscriptionDetails>> OnPostLearningAppMessage(
        std::string, std::function<void(std::shared_ptr<Game::PlatformData::OnPostLearningAppMessageSubscriptionData>)>,
        Token) override {
        throw std::logic_error("not a store call");
    }
    Response<Game::PlatformData::GetUserDetailsQueryData> GetUserDetailsAsync(std::string userId, Token) override {
        return Unused<Game::PlatformData::GetUserDetailsQueryData>();
    }
    Platform::Async::Task<Game::PlatformData::GraphQlAnyResponse> SendQueryAPIAsync(
        Game::PlatformData::GraphQlQueryRequest request, Token token) override {
        // Throws here too, so a raw query that slips past the typed calls stops the test at once.
        throw std::logic_error("not a store call");
    }
    Response<Game::PlatformData::GetLumenspireStackQueryData> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> subject, std::optional<std::string> checksum, Token token,
        Game::PlatformData::GraphQlProgress progress) override {
        return Unused<Game::PlatformData::GetLumenspireStackQueryData>();
    }
    Response<Game::PlatformData::GetLumenspireStackQueryData> GetNextRecommendedStepsAsync(
        std::string studentId, std::optional<std::string> subject, Token token,
        Game::PlatformData::GraphQlProgress progress) override {
        return Unused<Game::PlatformData::GetLumenspireStackQueryData>();
    }
    Response<Game::PlatformData::GetLumenspireStudentQueryData> GetLumenspireStudentAsync(std::string studentId,
                                                                                          Token token) override {
        return Unused<Game::PlatformData::GetLumenspireStudentQueryData>();
    }
    Response<Game::PlatformData::InitialStateQueryData> DownloadKorvoGameDataAsync(
        std::string studentId, std::int32_t friendListLimit, Token token, Game::PlatformData::GraphQlProgress progress,
        Game::PlatformData::GraphQlRetryCallback<Game::PlatformData::InitialStateQueryData> onRetry) override {
        return Unused<Game::PlatformData::InitialStateQueryData>();
    }
    Response<Game::PlatformData::UpdateProfilePictureQueryData> UpdateProfilePictureAsync(std::string userId,
                                                                                          std::string imageUrl,
                                                                                          Token token) override {
        return Unused<Game::PlatformData::UpdateProfilePictureQueryData>();
    }
    Response<Game::PlatformData::DeleteUserMutationData> SoftDeleteUserAsync(Token token) override {
        return Unused<Game::PlatformData::DeleteUserMutationData>();
    }
    Response<Game::PlatformData::UpdateUserDetailsQueryData> UpdateUserDetailsAsync(
        std::string userId, std::optional<std::string> preferredName, std::optional<std::string> username,
        Token token) override {
        // Only noted: no user is kept, so a later call does not see the change.
        UserDetailsUpdates.push_back({userId, preferredName, username});
        return Platform::Async::FromResult(UserDetailsAnswer);
    }
    Response<Game::PlatformData::CheckUsernameAvailabilityQueryData> CheckUsernameAvailabilityAsync(
        std::string username, std::string platformSchoolId, Token token) override {
        UsernameChecks.push_back({username, platformSchoolId});
        // Checked first, because reading the front of an empty deque is undefined.
        if (UsernameAnswers.empty()) return Platform::Async::FromResult(UsernameAnswerOf(true, true));
        // Copied out before the pop, which destroys the queued element.
        UsernameResponse answer = UsernameAnswers.front();
        UsernameAnswers.pop_front();
        return Platform::Async::FromResult(std::move(answer));
    }
    Response<Game::PlatformData::GetLearningAppMessagesQueryData> GetLearningAppMessagesAsync(
        std::string platformStudentId, std::string learningAppName,
        std::vector<Game::PlatformData::LearningAppMessageType> messageTypes, bool viewed, Token token) override {
        return Unused<Game::PlatformData::GetLearningAppMessagesQueryData>();
    }
    Response<Game::PlatformData::MarkLearningAppMessagesAsViewedQueryData> MarkLearningAppMessagesAsViewedAsync(
        std::string platformStudentId, std::vector<std::string> learningAppMessageIds, Token token) override {
        return Unused<Game::PlatformData::MarkLearningAppMessagesAsViewedQueryData>();
    }
    Response<Game::PlatformData::CreateStudentCurrencyTransactionQueryData> CreateStudentCurrencyTransactionAsync(
        std::string platformStudentId, std::string learningAppName, std::int32_t amount,
        Game::PlatformData::PlatformCurrency currencyKey, std::optional<std::string> transactionId,
        Token token) override {
        // Recorded ahead of every branch below, so queued, immediate and held calls all appear in
        // the order they were made. The token goes with it, letting a test check whether the
        // caller cancelled.
        CurrencyTransactions.push_back({platformStudentId, learningAppName, amount, currencyKey, transactionId, token});
        if (!CurrencyAnswers.empty()) {
            CurrencyTransactionResponse answer = CurrencyAnswers.front();
            CurrencyAnswers.pop_front();
            return Platform::Async::FromResult(std::move(answer));
        }
        // The default success carries data with nothing filled in, so it confirms the call but not
        // the amount or the student.
        if (!HoldCurrencyTransactions) {
            return Platform::Async::FromResult(CurrencyTransactionResponse::FromResult(
                std::make_shared<Game::PlatformData::CreateStudentCurrencyTransactionQueryData>()));
        }
        // Held until answered, or until its token is cancelled, as a platform that never answers.
        Platform::Async::TaskCompletionSource<CurrencyTransactionResponse> held;
        // The list, the cancellation callback and the returned task must all reach the same
        // completion, so this relies on copies of the source sharing one state.
        HeldCurrencyTransactions.push_back(held);
        // Whichever comes first, the test's answer or the cancellation, decides the result. The
        // Try form lets a cancellation after an answer pass without effect. A cancelled call ends
        // as a normal response marked cancelled, not as an exception. The lambda is mutable
        // because its captured copy would otherwise be const.
        CurrencyCancellations.push_back(
            token.Register([held]() mutable { held.TrySetResult(CurrencyTransactionResponse::FromCancelled()); }));
        return held.GetTask();
    }
    Response<Game::PlatformData::LumenspireSignUpQueryData> LumenspireSignUpAsync(
        Game::PlatformData::LumenspireSignUpInput input, Token token) override {
        // The input is kept whole and not checked; an invalid sign-up is refused only if the test
        // sets SignUpAnswer so.
        SignUps.push_back(input);
        return Platform::Async::FromResult(SignUpAnswer);
    }
    Response<Game::PlatformData::LumenspireCompleteProfileQueryData> LumenspireCompleteProfileAsync(
        Game::PlatformData::LumenspireCompleteProfileInput input, Token token) override {
        return Unused<Game::PlatformData::LumenspireCompleteProfileQueryData>();
    }
    Response<Game::PlatformData::UpsertLumenspireStudentAttributesQueryData> UpsertLumenspireStudentAttributesAsync(
        std::string platformStudentId, std::vector<Game::PlatformData::StudentExtendedAttribute> attributes,
        Token token) override {
        return Unused<Game::PlatformData::UpsertLumenspireStudentAttributesQueryData>();
    }

private:
    // Shared ending of the typed calls this fake does not play. T has to be named by the caller,
    // as there is no argument to deduce it from.
    template <typename T>
    static Response<T> Unused() {
        // A finished task with a failed response: the caller sees an ordinary database error and
        // its text, and the call leaves no record in the lists above.
        return Platform::Async::FromResult(Game::PlatformData::DatabaseResponse<T>::FromError("not a store call"));
    }
};

#pragma GCC diagnostic pop

}  // namespace Game::PlatformData::Testing
