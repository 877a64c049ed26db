#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/platformdata/api/Database/IDatabaseService.h"

namespace Runtime::Shops::Testing {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// The platform's store as the tests play it: each store query and purchase is recorded and
// answered at once from the fields below, or held until the test answers it.
class FakeStoreDatabase final : public Runtime::Backend::IDatabaseService {
public:
    template <typename T>
    using Response = Platform::Async::Task<Runtime::Backend::DatabaseResponse<T>>;
    using Token = Platform::Async::CancellationToken;
    using ItemsResponse = Runtime::Backend::DatabaseResponse<Runtime::Store::GetStoreItemsQueryData>;
    using PurchaseResponse = Runtime::Backend::DatabaseResponse<Runtime::Store::PurchaseLumenspireStoreItemsQueryData>;

    struct ItemsQuery {
        std::optional<std::string> LearningAppName;
        std::optional<std::string> ReferenceGrade;
        std::optional<Runtime::Records::PlatformCurrency> Currency;
        Token Cancellation;
    };
    struct Order {
        std::string StudentId;
        Runtime::Records::PlatformCurrency Currency;
        std::vector<Runtime::Store::CartItem> Cart;
        std::shared_ptr<const Runtime::Store::StoreItemMetadata> Metadata;
        Token Cancellation;
    };

    // Items answered by every store query; none answers a success without an item array.
    std::optional<std::vector<Runtime::Store::StoreItem>> Items = std::vector<Runtime::Store::StoreItem>{};
    std::optional<std::string> ItemsError;
    bool HoldItems = false;
    std::optional<std::string> PurchaseError;
    bool HoldPurchases = false;
    std::vector<ItemsQuery> ItemQueries;
    std::vector<Order> Orders;
    std::deque<Platform::Async::TaskCompletionSource<ItemsResponse>> HeldItems;
    std::deque<Platform::Async::TaskCompletionSource<PurchaseResponse>> HeldPurchases;

    ItemsResponse ItemsAnswer() const {
        if (ItemsError) return ItemsResponse::FromError(*ItemsError);
        auto data = std::make_shared<Runtime::Store::GetStoreItemsQueryData>();
        data->StoreItems = Items;
        return ItemsResponse::FromResult(data);
    }
    PurchaseResponse PurchaseAnswer() const {
        if (PurchaseError) return PurchaseResponse::FromError(*PurchaseError);
        auto data = std::make_shared<Runtime::Store::PurchaseLumenspireStoreItemsQueryData>();
        data->PurchaseResult = std::make_shared<Runtime::Store::PurchaseResult>();
        data->PurchaseResult->CurrencyTransaction = std::make_shared<Runtime::Store::StudentCurrencyTransaction>();
        data->PurchaseResult->CurrencyTransaction->StudentId = Orders.empty() ? "" : Orders.back().StudentId;
        return PurchaseResponse::FromResult(data);
    }

    Response<Runtime::Store::GetStoreItemsQueryData> GetStoreItemsAsync(
        std::optional<std::string> learningAppName, std::optional<std::string> referenceGrade,
        std::optional<std::int32_t> minPrice, std::optional<std::int32_t> maxPrice, std::optional<std::string> category,
        std::optional<Runtime::Records::PlatformCurrency> currency, Token token) override {
        ItemQueries.push_back({learningAppName, referenceGrade, currency, token});
        if (!HoldItems) return Platform::Async::FromResult(ItemsAnswer());
        HeldItems.emplace_back();
        return HeldItems.back().GetTask();
    }
    Response<Runtime::Store::PurchaseLumenspireStoreItemsQueryData> PurchaseLumenspireStoreItemsAsync(
        std::string platformStudentId, Runtime::Records::PlatformCurrency currency,
        std::vector<Runtime::Store::CartItem> cartItems,
        std::shared_ptr<const Runtime::Store::StoreItemMetadata> metadata, Token token) override {
        Orders.push_back({platformStudentId, currency, cartItems, metadata, token});
        if (!HoldPurchases) return Platform::Async::FromResult(PurchaseAnswer());
        HeldPurchases.emplace_back();
        return HeldPurchases.back().GetTask();
    }

    Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<Runtime::Backend::SubscriptionDetails>, Token) override {
        throw std::logic_error("not a store call");
    }
    Platform::Async::Task<std::shared_ptr<Runtime::Backend::SubscriptionDetails>> OnPostLearningAppMessage(
        std::string, std::function<void(std::shared_ptr<Runtime::Records::OnPostLearningAppMessageSubscriptionData>)>,
        Token) override {
        throw std::logic_error("not a store call");
    }
    Response<Runtime::Records::GetUserDetailsQueryData> GetUserDetailsAsync(std::string userId, Token) override {
        return Unused<Runtime::Records::GetUserDetailsQueryData>();
    }
    Platform::Async::Task<Runtime::Backend::GraphQlAnyResponse> SendQueryAPIAsync(
        Runtime::Backend::GraphQlQueryRequest request, Token token) override {
        throw std::logic_error("not a store call");
    }
    Response<Runtime::Records::GetLumenspireStackQueryData> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> subject, std::optional<std::string> checksum, Token token,
        Runtime::Backend::GraphQlProgress progress) override {
        return Unused<Runtime::Records::GetLumenspireStackQueryData>();
    }
    Response<Runtime::Records::GetLumenspireStackQueryData> GetNextRecommendedStepsAsync(
        std::string studentId, std::optional<std::string> subject, Token token,
        Runtime::Backend::GraphQlProgress progress) override {
        return Unused<Runtime::Records::GetLumenspireStackQueryData>();
    }
    Response<Runtime::Records::GetLumenspireStudentQueryData> GetLumenspireStudentAsync(std::string studentId,
                                                                                        Token token) override {
        return Unused<Runtime::Records::GetLumenspireStudentQueryData>();
    }
    Response<Runtime::Records::InitialStateQueryData> DownloadKorvoGameDataAsync(
        std::string studentId, std::int32_t friendListLimit, Token token, Runtime::Backend::GraphQlProgress progress,
        Runtime::Backend::GraphQlRetryCallback<Runtime::Records::InitialStateQueryData> onRetry) override {
        return Unused<Runtime::Records::InitialStateQueryData>();
    }
    Response<Runtime::Records::UpdateProfilePictureQueryData> UpdateProfilePictureAsync(std::string userId,
                                                                                        std::string imageUrl,
                                                                                        Token token) override {
        return Unused<Runtime::Records::UpdateProfilePictureQueryData>();
    }
    Response<Runtime::Records::DeleteUserMutationData> SoftDeleteUserAsync(Token token) override {
        return Unused<Runtime::Records::DeleteUserMutationData>();
    }
    Response<Runtime::Records::UpdateUserDetailsQueryData> UpdateUserDetailsAsync(
        std::string userId, std::optional<std::string> preferredName, std::optional<std::string> username,
        Token token) override {
        return Unused<Runtime::Records::UpdateUserDetailsQueryData>();
    }
    Response<Runtime::Records::CheckUsernameAvailabilityQueryData> CheckUsernameAvailabilityAsync(
        std::string username, std::string platformSchoolId, Token token) override {
        return Unused<Runtime::Records::CheckUsernameAvailabilityQueryData>();
    }
    Response<Runtime::Records::GetLearningAppMessagesQueryData> GetLearningAppMessagesAsync(
        std::string platformStudentId, std::string learningAppName,
        std::vector<Runtime::Records::LearningAppMessageType> messageTypes, bool viewed, Token token) override {
        return Unused<Runtime::Records::GetLearningAppMessagesQueryData>();
    }
    Response<Runtime::Records::MarkLearningAppMessagesAsViewedQueryData> MarkLearningAppMessagesAsViewedAsync(
        std::string platformStudentId, std::vector<std::string> learningAppMessageIds, Token token) override {
        return Unused<Runtime::Records::MarkLearningAppMessagesAsViewedQueryData>();
    }
    Response<Runtime::Records::CreateStudentCurrencyTransactionQueryData> CreateStudentCurrencyTransactionAsync(
        std::string platformStudentId, std::string learningAppName, std::int32_t amount,
        Runtime::Records::PlatformCurrency currencyKey, std::optional<std::string> transactionId,
        Token token) override {
        return Unused<Runtime::Records::CreateStudentCurrencyTransactionQueryData>();
    }
    Response<Runtime::Records::LumenspireSignUpQueryData> LumenspireSignUpAsync(
        Runtime::Records::LumenspireSignUpInput input, Token token) override {
        return Unused<Runtime::Records::LumenspireSignUpQueryData>();
    }
    Response<Runtime::Records::LumenspireCompleteProfileQueryData> LumenspireCompleteProfileAsync(
        Runtime::Records::LumenspireCompleteProfileInput input, Token token) override {
        return Unused<Runtime::Records::LumenspireCompleteProfileQueryData>();
    }
    Response<Runtime::Records::UpsertLumenspireStudentAttributesQueryData> UpsertLumenspireStudentAttributesAsync(
        std::string platformStudentId, std::vector<Runtime::Records::StudentExtendedAttribute> attributes,
        Token token) override {
        return Unused<Runtime::Records::UpsertLumenspireStudentAttributesQueryData>();
    }

private:
    template <typename T>
    static Response<T> Unused() {
        return Platform::Async::FromResult(Runtime::Backend::DatabaseResponse<T>::FromError("not a store call"));
    }
};

#pragma GCC diagnostic pop

}  // namespace Runtime::Shops::Testing
