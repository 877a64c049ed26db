#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/platformdata/api/GraphQl/IGraphQlClient.h"

namespace Runtime::Config {
class AppUpdateConfig;
}

namespace Runtime::Backend {

class CloudConfig;
struct QuerySet;

// IDatabaseService over the GraphQL client. Holds the cloud configuration (the operation
// documents), the client and the update configuration (the version sent with the stack
// queries), all resolved at construction; no other state, so calls may overlap freely.
class AwsDatabase final : public IDatabaseService {
public:
    explicit AwsDatabase(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<GraphQlAnyResponse> SendQueryAPIAsync(
        GraphQlQueryRequest request, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                                 Platform::Async::CancellationToken cancellationToken) override;

    Platform::Async::Task<DatabaseResponse<Runtime::Records::GetLumenspireStackQueryData>> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> subject, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, GraphQlProgress progress) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::GetLumenspireStackQueryData>> GetNextRecommendedStepsAsync(
        std::string studentId, std::optional<std::string> subject, Platform::Async::CancellationToken cancellationToken,
        GraphQlProgress progress) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::GetLumenspireStudentQueryData>> GetLumenspireStudentAsync(
        std::string studentId, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::InitialStateQueryData>> DownloadKorvoGameDataAsync(
        std::string studentId, std::int32_t friendListLimit, Platform::Async::CancellationToken cancellationToken,
        GraphQlProgress progress, GraphQlRetryCallback<Runtime::Records::InitialStateQueryData> onRetry) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Store::GetStoreItemsQueryData>> GetStoreItemsAsync(
        std::optional<std::string> learningAppName, std::optional<std::string> referenceGrade,
        std::optional<std::int32_t> minPrice, std::optional<std::int32_t> maxPrice, std::optional<std::string> category,
        std::optional<Runtime::Records::PlatformCurrency> currency,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::UpdateProfilePictureQueryData>> UpdateProfilePictureAsync(
        std::string userId, std::string imageUrl, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::DeleteUserMutationData>> SoftDeleteUserAsync(
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<std::shared_ptr<SubscriptionDetails>> OnPostLearningAppMessage(
        std::string studentId,
        std::function<void(std::shared_ptr<Runtime::Records::OnPostLearningAppMessageSubscriptionData>)> callback,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::UpdateUserDetailsQueryData>> UpdateUserDetailsAsync(
        std::string userId, std::optional<std::string> preferredName, std::optional<std::string> username,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::CheckUsernameAvailabilityQueryData>>
    CheckUsernameAvailabilityAsync(std::string username, std::string platformSchoolId,
                                   Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::GetUserDetailsQueryData>> GetUserDetailsAsync(
        std::string userId, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Store::PurchaseLumenspireStoreItemsQueryData>>
    PurchaseLumenspireStoreItemsAsync(std::string platformStudentId, Runtime::Records::PlatformCurrency currency,
                                      std::vector<Runtime::Store::CartItem> cartItems,
                                      std::shared_ptr<const Runtime::Store::StoreItemMetadata> metadata,
                                      Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::GetLearningAppMessagesQueryData>>
    GetLearningAppMessagesAsync(std::string platformStudentId, std::string learningAppName,
                                std::vector<Runtime::Records::LearningAppMessageType> messageTypes, bool viewed,
                                Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::MarkLearningAppMessagesAsViewedQueryData>>
    MarkLearningAppMessagesAsViewedAsync(std::string platformStudentId, std::vector<std::string> learningAppMessageIds,
                                         Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::CreateStudentCurrencyTransactionQueryData>>
    CreateStudentCurrencyTransactionAsync(std::string platformStudentId, std::string learningAppName,
                                          std::int32_t amount, Runtime::Records::PlatformCurrency currencyKey,
                                          std::optional<std::string> transactionId,
                                          Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::LumenspireSignUpQueryData>> LumenspireSignUpAsync(
        Runtime::Records::LumenspireSignUpInput input, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::LumenspireCompleteProfileQueryData>>
    LumenspireCompleteProfileAsync(Runtime::Records::LumenspireCompleteProfileInput input,
                                   Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<DatabaseResponse<Runtime::Records::UpsertLumenspireStudentAttributesQueryData>>
    UpsertLumenspireStudentAttributesAsync(std::string platformStudentId,
                                           std::vector<Runtime::Records::StudentExtendedAttribute> attributes,
                                           Platform::Async::CancellationToken cancellationToken) override;

private:
    const QuerySet& Queries() const;
    // This build's version, none when the configuration gives an empty one.
    std::optional<std::string> AppVersion() const;

    std::shared_ptr<CloudConfig> _cloudConfig;
    std::shared_ptr<IGraphQlClient> _graphQlClient;
    std::shared_ptr<Runtime::Config::AppUpdateConfig> _appUpdateConfig;
};

}  // namespace Runtime::Backend
