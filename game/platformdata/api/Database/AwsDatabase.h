#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/platformdata/api/Fwd.h"
#include "game/platformdata/api/GraphQl/IGraphQlClient.h"
#include "game/platformdata/api/UnknownMessageKinds.h"

namespace Game::Startup {
class AppUpdateConfig;
}

namespace Game::PlatformData {

// IDatabaseService over the GraphQL client. Holds the cloud configuration (the operation
// documents), the client and the update configuration (the version sent with the stack
// queries), all resolved at construction, and the message kinds it has warned about;
// calls may overlap freely. The message lists leave out the messages of a kind this game
// does not know (UnknownMessageKinds): the rest of such a list is answered as it came.
class AwsDatabase final : public IDatabaseService {
public:
    explicit AwsDatabase(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<GraphQlAnyResponse> SendQueryAPIAsync(
        GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                                 Platform::Async::CancellationToken cancellationToken) override;

    Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetLumenspireStackQueryData>> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> subject, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, GraphQlProgress progress) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetLumenspireStackQueryData>>
    GetNextRecommendedStepsAsync(std::string studentId, std::optional<std::string> subject,
                                 Platform::Async::CancellationToken cancellationToken,
                                 GraphQlProgress progress) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetLumenspireStudentQueryData>>
    GetLumenspireStudentAsync(std::string studentId, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::InitialStateQueryData>> DownloadKorvoGameDataAsync(
        std::string studentId, std::int32_t friendListLimit, Platform::Async::CancellationToken cancellationToken,
        GraphQlProgress progress, GraphQlRetryCallback<Game::PlatformData::InitialStateQueryData> onRetry) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetStoreItemsQueryData>> GetStoreItemsAsync(
        std::optional<std::string> learningAppName, std::optional<std::string> referenceGrade,
        std::optional<std::int32_t> minPrice, std::optional<std::int32_t> maxPrice, std::optional<std::string> category,
        std::optional<Game::PlatformData::PlatformCurrency> currency,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::UpdateProfilePictureQueryData>>
    UpdateProfilePictureAsync(std::string userId, std::string imageUrl,
                              Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::DeleteUserMutationData>> SoftDeleteUserAsync(
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<std::shared_ptr<SubscriptionDetails>> OnPostLearningAppMessage(
        std::string studentId,
        std::function<void(std::shared_ptr<Game::PlatformData::OnPostLearningAppMessageSubscriptionData>)> callback,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::UpdateUserDetailsQueryData>> UpdateUserDetailsAsync(
        std::string userId, std::optional<std::string> preferredName, std::optional<std::string> username,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::CheckUsernameAvailabilityQueryData>>
    CheckUsernameAvailabilityAsync(std::string username, std::string platformSchoolId,
                                   Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetUserDetailsQueryData>> GetUserDetailsAsync(
        std::string userId, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData>>
    PurchaseLumenspireStoreItemsAsync(std::string platformStudentId, Game::PlatformData::PlatformCurrency currency,
                                      std::vector<Game::PlatformData::CartItem> cartItems,
                                      std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata,
                                      Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::GetLearningAppMessagesQueryData>>
    GetLearningAppMessagesAsync(std::string platformStudentId, std::string learningAppName,
                                std::vector<Game::PlatformData::LearningAppMessageType> messageTypes, bool viewed,
                                Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::MarkLearningAppMessagesAsViewedQueryData>>
    MarkLearningAppMessagesAsViewedAsync(std::string platformStudentId, std::vector<std::string> learningAppMessageIds,
                                         Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::CreateStudentCurrencyTransactionQueryData>>
    CreateStudentCurrencyTransactionAsync(std::string platformStudentId, std::string learningAppName,
                                          std::int32_t amount, Game::PlatformData::PlatformCurrency currencyKey,
                                          std::optional<std::string> transactionId,
                                          Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::LumenspireSignUpQueryData>> LumenspireSignUpAsync(
        Game::PlatformData::LumenspireSignUpInput input, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::LumenspireCompleteProfileQueryData>>
    LumenspireCompleteProfileAsync(Game::PlatformData::LumenspireCompleteProfileInput input,
                                   Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Game::PlatformData::UpsertLumenspireStudentAttributesQueryData>>
    UpsertLumenspireStudentAttributesAsync(std::string platformStudentId,
                                           std::vector<Game::PlatformData::StudentExtendedAttribute> attributes,
                                           Platform::Async::CancellationToken cancellationToken) override;

private:
    const QuerySet& Queries() const;
    // This build's version, none when the configuration gives an empty one.
    std::optional<std::string> AppVersion() const;

    std::shared_ptr<CloudConfig> _cloudConfig;
    std::shared_ptr<IGraphQlClient> _graphQlClient;
    std::shared_ptr<Game::Startup::AppUpdateConfig> _appUpdateConfig;
    UnknownMessageKinds _unknownKinds{"listed"};
};

}  // namespace Game::PlatformData
