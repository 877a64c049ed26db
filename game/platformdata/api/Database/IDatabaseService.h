#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/platformdata/api/Fwd.h"
#include "game/platformdata/api/GraphQl/GraphQlQueryRequest.h"
#include "game/platformdata/api/GraphQlRequestInfo.h"

// The records are only declared here, so that including the interface does not compile
// every record: a caller includes the header of each operation whose records it builds or
// reads (game/platformdata/api/<Operation>.h).

namespace Game::PlatformData {

template <typename TData>
using DatabaseResponse = Base::Results::APIResponse<std::shared_ptr<TData>>;

// The one typed entry to the learning platform's GraphQL API. Each operation builds fresh
// variables, takes its configured document (CloudConfig.Queries) and returns the GraphQL
// client's result unchanged: transport errors, GraphQL errors, retries and cancellation
// are the client's. The operations that spend or create something on the platform are
// sent once, whatever their configuration entry says (docs/wire/platform-operations.md).
class IDatabaseService {
public:
    virtual ~IDatabaseService() = default;

    // The generic call of the question operations and the learning sessions: the caller's
    // operation, variables and options, forwarded as they are. A caller whose operation
    // spends or creates something passes autoRetry false.
    template <GraphQlDataHolder TData, GraphQlVariables TParams>
    Platform::Async::Task<DatabaseResponse<TData>> QueryAPIAsync(GraphQlRequestInfo query, TParams parameters,
                                                                 Platform::Async::CancellationToken cancellationToken,
                                                                 GraphQlProgress progress = {},
                                                                 GraphQlRetryCallback<TData> onRetry = {},
                                                                 bool autoRetry = true) {
        GraphQlQueryRequest request = GraphQlQueryRequest::Create<TData>(
            std::move(query), parameters, std::move(progress), std::move(onRetry), autoRetry);
        Platform::Async::Task<GraphQlAnyResponse> sending = SendQueryAPIAsync(std::move(request), cancellationToken);
        const GraphQlAnyResponse response = co_await sending;
        co_return GraphQlQueryRequest::Typed<TData>(response);
    }

    // What QueryAPIAsync hands to the client, its types erased.
    virtual Platform::Async::Task<GraphQlAnyResponse> SendQueryAPIAsync(
        GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) = 0;

    // Stops a subscription opened here; one already stopped is ignored. Completes when
    // the client has; its exceptions reach the caller.
    virtual Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                                         Platform::Async::CancellationToken cancellationToken) = 0;

    // The whole stack, with recommendations, rewards and the balance; the checksum of the
    // stack held, none for a first download.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetLumenspireStackQueryData>>
    GetLumenspireStackAsync(std::string studentId, std::optional<std::string> subject,
                            std::optional<std::string> checksum, Platform::Async::CancellationToken cancellationToken,
                            GraphQlProgress progress = {}) = 0;
    // Only the recommended next steps, never with a checksum.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetLumenspireStackQueryData>>
    GetNextRecommendedStepsAsync(std::string studentId, std::optional<std::string> subject,
                                 Platform::Async::CancellationToken cancellationToken,
                                 GraphQlProgress progress = {}) = 0;
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetLumenspireStudentQueryData>>
    GetLumenspireStudentAsync(std::string studentId, Platform::Async::CancellationToken cancellationToken) = 0;
    // The student and the friend list in one query.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::InitialStateQueryData>>
    DownloadKorvoGameDataAsync(std::string studentId, std::int32_t friendListLimit,
                               Platform::Async::CancellationToken cancellationToken, GraphQlProgress progress = {},
                               GraphQlRetryCallback<Game::PlatformData::InitialStateQueryData> onRetry = {}) = 0;
    // Each filter without a value is left out.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetStoreItemsQueryData>> GetStoreItemsAsync(
        std::optional<std::string> learningAppName, std::optional<std::string> referenceGrade,
        std::optional<std::int32_t> minPrice, std::optional<std::int32_t> maxPrice, std::optional<std::string> category,
        std::optional<Game::PlatformData::PlatformCurrency> currency,
        Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::UpdateProfilePictureQueryData>>
    UpdateProfilePictureAsync(std::string userId, std::string imageUrl,
                              Platform::Async::CancellationToken cancellationToken) = 0;
    // Deletes the signed-in user, whom the request's credentials name. Sent once.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::DeleteUserMutationData>> SoftDeleteUserAsync(
        Platform::Async::CancellationToken cancellationToken) = 0;
    // Opens the subscription of the messages the platform pushes for the student and
    // returns its handle at once; `callback` receives each pushed record on the main
    // thread. Connection problems stay with the real-time client; a cancellation or a
    // configuration error is thrown to the caller.
    virtual Platform::Async::Task<std::shared_ptr<SubscriptionDetails>> OnPostLearningAppMessage(
        std::string studentId,
        std::function<void(std::shared_ptr<Game::PlatformData::OnPostLearningAppMessageSubscriptionData>)> callback,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // A name without a value is left unchanged.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::UpdateUserDetailsQueryData>>
    UpdateUserDetailsAsync(std::string userId, std::optional<std::string> preferredName,
                           std::optional<std::string> username,
                           Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::CheckUsernameAvailabilityQueryData>>
    CheckUsernameAvailabilityAsync(std::string username, std::string platformSchoolId,
                                   Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetUserDetailsQueryData>> GetUserDetailsAsync(
        std::string userId, Platform::Async::CancellationToken cancellationToken) = 0;
    // Spends the student's currency. Sent once.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData>>
    PurchaseLumenspireStoreItemsAsync(std::string platformStudentId, Game::PlatformData::PlatformCurrency currency,
                                      std::vector<Game::PlatformData::CartItem> cartItems,
                                      std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata,
                                      Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetLearningAppMessagesQueryData>>
    GetLearningAppMessagesAsync(std::string platformStudentId, std::string learningAppName,
                                std::vector<Game::PlatformData::LearningAppMessageType> messageTypes, bool viewed,
                                Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::MarkLearningAppMessagesAsViewedQueryData>>
    MarkLearningAppMessagesAsViewedAsync(std::string platformStudentId, std::vector<std::string> learningAppMessageIds,
                                         Platform::Async::CancellationToken cancellationToken) = 0;
    // Changes the student's currency by `amount`. Without a transaction id the platform
    // cannot tell a repeat from a new change, so it is sent once; with one it may be retried.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::CreateStudentCurrencyTransactionQueryData>>
    CreateStudentCurrencyTransactionAsync(std::string platformStudentId, std::string learningAppName,
                                          std::int32_t amount, Game::PlatformData::PlatformCurrency currencyKey,
                                          std::optional<std::string> transactionId,
                                          Platform::Async::CancellationToken cancellationToken) = 0;
    // Creates a student. Sent once.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::LumenspireSignUpQueryData>>
    LumenspireSignUpAsync(Game::PlatformData::LumenspireSignUpInput input,
                          Platform::Async::CancellationToken cancellationToken) = 0;
    // Completes a student's profile. Sent once.
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::LumenspireCompleteProfileQueryData>>
    LumenspireCompleteProfileAsync(Game::PlatformData::LumenspireCompleteProfileInput input,
                                   Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<DatabaseResponse<Game::PlatformData::UpsertLumenspireStudentAttributesQueryData>>
    UpsertLumenspireStudentAttributesAsync(std::string platformStudentId,
                                           std::vector<Game::PlatformData::StudentExtendedAttribute> attributes,
                                           Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::PlatformData
