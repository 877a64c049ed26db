/*
 * Puts itself between a caller and a real database service to produce one awkward moment: an
 * answer that is complete although its caller has just been cancelled. Only the user details call
 * is altered; it ignores the caller's token and goes through the Late coroutine, which runs a hook
 * before handing the response over. The other calls pass their arguments, token included, straight
 * to the wrapped service, so they cancel, report progress and retry as usual.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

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
#include "game/platformdata/api/StudentExtendedAttribute.h"
#include "game/platformdata/api/UpdateProfilePicture.h"
#include "game/platformdata/api/UpdateUserDetails.h"
#include "game/platformdata/api/UpsertLumenspireStudentAttributes.h"

namespace Game::PlatformData::Testing {

// The façade, except that the user details are fetched whatever the caller's token says
// and `Answered` runs just before they are handed back: an answer that arrives as its load
// is being replaced by a newer one.
class LateAnswerDatabase final : public Game::PlatformData::IDatabaseService {
public:
    // The wrapped service must not be null, as each call goes straight to it without a check.
    explicit LateAnswerDatabase(std::shared_ptr<Game::PlatformData::IDatabaseService> inner)
        : _inner(std::move(inner)) {}

    // May be left empty, in which case the response is simply handed on. It is copied when a user
    // details call starts, so setting or clearing it affects later calls and not one already under
    // way.
    std::function<void()> Answered;

    template <typename T>
    using Response = Platform::Async::Task<Game::PlatformData::DatabaseResponse<T>>;
    using Token = Platform::Async::CancellationToken;

    // The caller's token is left unnamed and replaced by none. If it were passed on, a cancel
    // could end the request itself, and the caller would get a cancelled response instead of the
    // late, complete one this class exists to deliver.
    Response<Game::PlatformData::GetUserDetailsQueryData> GetUserDetailsAsync(std::string userId, Token) override {
        return Late(_inner->GetUserDetailsAsync(std::move(userId), Token::None()), Answered);
    }

    Platform::Async::Task<Game::PlatformData::GraphQlAnyResponse> SendQueryAPIAsync(
        Game::PlatformData::GraphQlQueryRequest request, Token token) override {
        // Forwarded with the caller's own token, like the calls below: a load cancelled during one
        // of these steps stops there, so a test can tell the user details step from the others.
        return _inner->SendQueryAPIAsync(std::move(request), std::move(token));
    }
    Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<Game::PlatformData::SubscriptionDetails> subscription,
                                                 Token token) override {
        return _inner->UnsubscribeAsync(std::move(subscription), std::move(token));
    }
    Platform::Async::Task<std::shared_ptr<Game::PlatformData::SubscriptionDetails>> OnPostLearningAppMessage(
        std::string studentId,
        std::function<void(std::shared_ptr<Game::PlatformData::OnPostLearningAppMessageSubscriptionData>)> callback,
        Token token) override {
        // The callback goes to the wrapped service itself, so pushed messages reach the subscriber
        // directly and are never delayed by the hook.
        return _inner->OnPostLearningAppMessage(std::move(studentId), std::move(callback), std::move(token));
    }
    Response<Game::PlatformData::GetLumenspireStackQueryData> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> subject, std::optional<std::string> checksum, Token token,
        Game::PlatformData::GraphQlProgress progress) override {
        // A missing checksum has to stay missing: it is how a load asks for the whole stack, and
        // an empty string would be a different request.
        return _inner->GetLumenspireStackAsync(std::move(studentId), std::move(subject), std::move(checksum),
                                               std::move(token), std::move(progress));
    }
    Response<Game::PlatformData::GetLumenspireStackQueryData> GetNextRecommendedStepsAsync(
        std::string studentId, std::optional<std::string> subject, Token token,
        Game::PlatformData::GraphQlProgress progress) override {
        return _inner->GetNextRecommendedStepsAsync(std::move(studentId), std::move(subject), std::move(token),
                                                    std::move(progress));
    }
    Response<Game::PlatformData::GetLumenspireStudentQueryData> GetLumenspireStudentAsync(std::string studentId,
                                                                                          Token token) override {
        return _inner->GetLumenspireStudentAsync(std::move(studentId), std::move(token));
    }
    Response<Game::PlatformData::InitialStateQueryData> DownloadKorvoGameDataAsync(
        std::string studentId, std::int32_t friendListLimit, Token token, Game::PlatformData::GraphQlProgress progress,
        Game::PlatformData::GraphQlRetryCallback<Game::PlatformData::InitialStateQueryData> onRetry) override {
        // The retry callback is handed on too, so failed attempts are still reported to the caller
        // as they happen, and the wrapped service alone decides about repeating them.
        return _inner->DownloadKorvoGameDataAsync(std::move(studentId), friendListLimit, std::move(token),
                                                  std::move(progress), std::move(onRetry));
    }
    Response<Game::PlatformData::GetStoreItemsQueryData> GetStoreItemsAsync(
        std::optional<std::string> learningAppName, std::optional<std::string> referenceGrade,
        std::optional<std::int32_t> minPrice, std::optional<std::int32_t> maxPrice, std::optional<std::string> category,
        std::optional<Game::PlatformData::PlatformCurrency> currency, Token token) override {
        // Filters without a value are passed on as empty optionals. Filling in 0 or an empty text
        // here would turn "no filter" into a real one, since a minimum price of 0 is sent as such.
        return _inner->GetStoreItemsAsync(std::move(learningAppName), std::move(referenceGrade), minPrice, maxPrice,
                                          std::move(category), currency, std::move(token));
    }
    Response<Game::PlatformData::UpdateProfilePictureQueryData> UpdateProfilePictureAsync(std::string userId,
                                                                                          std::string imageUrl,
                                                                                          Token token) override {
        return _inner->UpdateProfilePictureAsync(std::move(userId), std::move(imageUrl), std::move(token));
    }
    Response<Game::PlatformData::DeleteUserMutationData> SoftDeleteUserAsync(Token token) override {
        return _inner->SoftDeleteUserAsync(std::move(token));
    }
    Response<Game::PlatformData::UpdateUserDetailsQueryData> UpdateUserDetailsAsync(
        std::string userId, std::optional<std::string> preferredName, std::optional<std::string> username,
        Token token) override {
        // Name and username are optional separately, so an update of one reaches the service with
        // the other still unset.
        return _inner->UpdateUserDetailsAsync(std::move(userId), std::move(preferredName), std::move(username),
                                              std::move(token));
    }
    Response<Game::PlatformData::CheckUsernameAvailabilityQueryData> CheckUsernameAvailabilityAsync(
        std::string username, std::string platformSchoolId, Token token) override {
        return _inner->CheckUsernameAvailabilityAsync(std::move(username), std::move(platformSchoolId),
                                                      std::move(token));
    }
    Response<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData> PurchaseLumenspireStoreItemsAsync(
        std::string platformStudentId, Game::PlatformData::PlatformCurrency currency,
        std::vector<Game::PlatformData::CartItem> cartItems,
        std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata, Token token) override {
        // The metadata is shared and read-only, so moving the pointer passes on this call's share
        // without copying the object behind it.
        return _inner->PurchaseLumenspireStoreItemsAsync(std::move(platformStudentId), currency, std::move(cartItems),
                                                         std::move(metadata), std::move(token));
    }
    Response<Game::PlatformData::GetLearningAppMessagesQueryData> GetLearningAppMessagesAsync(
        std::string platformStudentId, std::string learningAppName,
        std::vector<Game::PlatformData::LearningAppMessageType> messageTypes, bool viewed, Token token) override {
        // The strings and the list are taken by value and moved on, so the caller's originals
        // aren't needed once the call is made; viewed is a plain flag and is copied.
        return _inner->GetLearningAppMessagesAsync(std::move(platformStudentId), std::move(learningAppName),
                                                   std::move(messageTypes), viewed, std::move(token));
    }
    Response<Game::PlatformData::MarkLearningAppMessagesAsViewedQueryData> MarkLearningAppMessagesAsViewedAsync(
        std::string platformStudentId, std::vector<std::string> learningAppMessageIds, Token token) override {
        return _inner->MarkLearningAppMessagesAsViewedAsync(std::move(platformStudentId),
                                                            std::move(learningAppMessageIds), std::move(token));
    }
    Response<Game::PlatformData::CreateStudentCurrencyTransactionQueryData> CreateStudentCurrencyTransactionAsync(
        std::string platformStudentId, std::string learningAppName, std::int32_t amount,
        Game::PlatformData::PlatformCurrency currencyKey, std::optional<std::string> transactionId,
        Token token) override {
        // The amount keeps its sign and the transaction id stays empty if the caller gave none; no
        // id is made up here.
        return _inner->CreateStudentCurrencyTransactionAsync(std::move(platformStudentId), std::move(learningAppName),
                                                             amount, currencyKey, std::move(transactionId),
                                                             std::move(token));
    }
    Response<Game::PlatformData::LumenspireSignUpQueryData> LumenspireSignUpAsync(
        Game::PlatformData::LumenspireSignUpInput input, Token token) override {
        return _inner->LumenspireSignUpAsync(std::move(input), std::move(token));
    }
    Response<Game::PlatformData::LumenspireCompleteProfileQueryData> LumenspireCompleteProfileAsync(
        Game::PlatformData::LumenspireCompleteProfileInput input, Token token) override {
        return _inner->LumenspireCompleteProfileAsync(std::move(input), std::move(token));
    }
    Response<Game::PlatformData::UpsertLumenspireStudentAttributesQueryData> UpsertLumenspireStudentAttributesAsync(
        std::string platformStudentId, std::vector<Game::PlatformData::StudentExtendedAttribute> attributes,
        Token token) override {
        // The attribute list is passed on in the caller's order, with nothing merged or dropped.
        return _inner->UpsertLumenspireStudentAttributesAsync(std::move(platformStudentId), std::move(attributes),
                                                              std::move(token));
    }

private:
    // Takes the call and the hook by value because a coroutine keeps its parameters in its own
    // frame: references would point at temporaries that are gone once GetUserDetailsAsync has
    // returned. Being static, it needs nothing from the wrapper object while it waits.
    template <typename T>
    static Response<T> Late(Response<T> call, std::function<void()> answered) {
        auto response = co_await call;
        // Runs after the response has arrived and before the caller resumes. If the hook cancels
        // the caller's token, the caller wakes up with a full response and a cancelled token; run
        // any earlier, the cancel would merely precede the answer.
        if (answered) answered();
        co_return response;
    }

    // Shared ownership keeps the wrapped service alive for as long as the wrapper is.
    std::shared_ptr<Game::PlatformData::IDatabaseService> _inner;
};

}  // namespace Game::PlatformData::Testing
