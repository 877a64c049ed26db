/*
 * Turns typed platform operations into GraphQL requests: a method fills a variables record, picks
 * its document from the configuration's query set and hands both to the GraphQL client, together
 * with a fixed choice of whether a failed attempt may be sent again. Most methods return the
 * client's task directly and do no work after it. The two that receive message lists are
 * coroutines instead, because they pass the list through the shared _unknownKinds member before
 * the caller gets the response. A configuration without the needed section makes the call throw
 * std::logic_error before anything is sent.
 */
#include "game/platformdata/api/Database/AwsDatabase.h"

#include <stdexcept>
#include <utility>

#include "game/platformdata/api/CheckUsernameAvailability.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/CreateStudentCurrencyTransaction.h"
#include "game/platformdata/api/DeleteUserMutation.h"
#include "game/platformdata/api/GetInitialState.h"
#include "game/platformdata/api/GetLearningAppMessages.h"
#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/GetLumenspireStudent.h"
#include "game/platformdata/api/GetStoreItems.h"
#include "game/platformdata/api/GetUserDetails.h"
#include "game/platformdata/api/LumenspireCompleteProfile.h"
#include "game/platformdata/api/LumenspireSignUp.h"
#include "game/platformdata/api/MarkLearningAppMessagesAsViewed.h"
#include "game/platformdata/api/OnPostLearningAppMessage.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"
#include "game/platformdata/api/StudentIdQueryParameter.h"
#include "game/platformdata/api/UpdateProfilePicture.h"
#include "game/platformdata/api/UpdateUserDetails.h"
#include "game/platformdata/api/UpsertLumenspireStudentAttributes.h"
#include "game/startup/api/Config/AppUpdateConfig.h"

namespace Game::PlatformData {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using namespace Game::PlatformData;
using namespace Game::PlatformData;

namespace {

// Whether a failed attempt may be sent again, decided per call. An answer that failed
// (a 500, a dropped connection) does not prove that the platform did nothing, so the
// operations that spend or create something are sent once whatever their configuration
// entry says: the purchase, a currency transaction without a transaction id, the sign-up,
// the profile completion and the account deletion. The others change nothing or set a
// value to what it is already, and may be repeated.
constexpr bool Retried = true;
constexpr bool SentOnce = false;

}  // namespace

// Resolves its dependencies once, but does not look into the configuration yet. An instance can
// therefore be built on a CloudConfig without Queries or Subscriptions, and the gap shows only
// when an operation needs that section.
AwsDatabase::AwsDatabase(Platform::Di::IObjectResolver& resolver)
    : _cloudConfig(resolver.Resolve<CloudConfig>()),
      _graphQlClient(resolver.Resolve<IGraphQlClient>()),
      _appUpdateConfig(resolver.Resolve<Game::Startup::AppUpdateConfig>()) {}

// The reference points into the set owned by the configuration, so use it at once to pick a
// document and do not store it. In the methods that are not coroutines the exception reaches the
// caller directly, at the call and not through the task.
const QuerySet& AwsDatabase::Queries() const {
    if (!_cloudConfig->Queries) throw std::logic_error("CloudConfig has no Queries");
    return *_cloudConfig->Queries;
}

// Turns an empty version into no value, so the stack input never carries an empty string as a
// version. It is asked for on each stack request and not cached here.
std::optional<std::string> AwsDatabase::AppVersion() const {
    std::string version = _appUpdateConfig->GetAppVersion();
    if (version.empty()) return std::nullopt;
    return version;
}

// The way in for a request the caller has built itself: no document is looked up, no variables are
// filled in, and no retry choice is made at this level. The answer is untyped, unlike that of the
// operations below.
Task<GraphQlAnyResponse> AwsDatabase::SendQueryAPIAsync(GraphQlQueryRequest request,
                                                        CancellationToken cancellationToken) {
    return _graphQlClient->SendQueryAsync(std::move(request), std::move(cancellationToken));
}

// Takes the details that OnPostLearningAppMessage's task yields, so a caller has to keep them for
// as long as it may want to end the subscription.
Task<void> AwsDatabase::UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                         CancellationToken cancellationToken) {
    return _graphQlClient->UnsubscribeAsync(std::move(subscriptionDetails), std::move(cancellationToken));
}

// Checks its own section of the configuration, since the document comes from Subscriptions and not
// from Queries. The callback goes to the client as given, so what it receives has not been through
// the _unknownKinds step that the two message operations apply to their lists.
Task<std::shared_ptr<SubscriptionDetails>> AwsDatabase::OnPostLearningAppMessage(
    std::string studentId, std::function<void(std::shared_ptr<OnPostLearningAppMessageSubscriptionData>)> callback,
    CancellationToken cancellationToken) {
    if (!_cloudConfig->Subscriptions) throw std::logic_error("CloudConfig has no Subscriptions");
    return _graphQlClient->SubscribeAsync<OnPostLearningAppMessageSubscriptionData>(
        _cloudConfig->Subscriptions->OnPostLearningAppMessage, StudentIdQueryParameter(std::move(studentId)),
        std::move(callback), std::move(cancellationToken));
}

Task<DatabaseResponse<GetLumenspireStackQueryData>> AwsDatabase::GetLumenspireStackAsync(
    std::string studentId, std::optional<std::string> subject, std::optional<std::string> checksum,
    CancellationToken cancellationToken, GraphQlProgress progress) {
    GetLumenspireStackParameters variables;
    // The arguments are matched by position, and subject, checksum and version share one type, so
    // the compiler would accept them in the wrong order. The three closing flags are all true
    // here; GetNextRecommendedStepsAsync passes true, false, false.
    variables.Input = GetLumenspireStackInput(std::move(studentId), std::move(subject), std::move(checksum),
                                              AppVersion(), true, true, true);
    // The empty braces stand in the place of the retry callback, which this operation does not
    // offer; the caller's progress callback goes in front of it.
    return _graphQlClient->QueryAsync<GetLumenspireStackQueryData>(Queries().GetLumenspireStack, std::move(variables),
                                                                   std::move(cancellationToken), std::move(progress),
                                                                   {}, Retried);
}

// Reuses the input and response types of the full stack query with a different document. No
// checksum is given, so nullopt fills its position and keeps the version and the flags in their
// places.
Task<DatabaseResponse<GetLumenspireStackQueryData>> AwsDatabase::GetNextRecommendedStepsAsync(
    std::string studentId, std::optional<std::string> subject, CancellationToken cancellationToken,
    GraphQlProgress progress) {
    GetLumenspireStackParameters variables;
    variables.Input = GetLumenspireStackInput(std::move(studentId), std::move(subject), std::nullopt, AppVersion(),
                                              true, false, false);
    return _graphQlClient->QueryAsync<GetLumenspireStackQueryData>(Queries().GetNextRecommendedSteps,
                                                                   std::move(variables), std::move(cancellationToken),
                                                                   std::move(progress), {}, Retried);
}

Task<DatabaseResponse<GetLumenspireStudentQueryData>> AwsDatabase::GetLumenspireStudentAsync(
    std::string studentId, CancellationToken cancellationToken) {
    GetLumenspireStudentParameters variables;
    // Input starts empty and has to be emplaced before its members are written; the same step
    // opens the other operations that fill an input member by member.
    variables.Input.emplace();
    variables.Input->PlatformStudentId = std::move(studentId);
    return _graphQlClient->QueryAsync<GetLumenspireStudentQueryData>(
        Queries().GetLumenspireStudent, std::move(variables), std::move(cancellationToken), {}, {}, Retried);
}

// Asks for the student and the friends in one request, with friendListLimit passed on unchecked.
// It is the only operation here that hands the client a retry callback from its caller, which lets
// a loading screen react when an attempt is repeated.
Task<DatabaseResponse<InitialStateQueryData>> AwsDatabase::DownloadKorvoGameDataAsync(
    std::string studentId, std::int32_t friendListLimit, CancellationToken cancellationToken, GraphQlProgress progress,
    GraphQlRetryCallback<InitialStateQueryData> onRetry) {
    return _graphQlClient->QueryAsync<InitialStateQueryData>(
        Queries().GameLoading, GetInitialStateQueryParameters(studentId, friendListLimit), std::move(cancellationToken),
        std::move(progress), std::move(onRetry), Retried);
}

// The filters sit directly in the variables, with no input record around them. One the caller
// leaves out stays an empty optional; no default is put in its place, so a minimum price of 0 and
// no minimum price remain different requests.
Task<DatabaseResponse<GetStoreItemsQueryData>> AwsDatabase::GetStoreItemsAsync(
    std::optional<std::string> learningAppName, std::optional<std::string> referenceGrade,
    std::optional<std::int32_t> minPrice, std::optional<std::int32_t> maxPrice, std::optional<std::string> category,
    std::optional<PlatformCurrency> currency, CancellationToken cancellationToken) {
    GetStoreItemsQueryParameters variables;
    variables.LearningAppName = std::move(learningAppName);
    variables.ReferenceGrade = std::move(referenceGrade);
    variables.MinPrice = minPrice;
    variables.MaxPrice = maxPrice;
    variables.Category = std::move(category);
    variables.Currency = currency;
    return _graphQlClient->QueryAsync<GetStoreItemsQueryData>(Queries().GetStoreItems, std::move(variables),
                                                              std::move(cancellationToken), {}, {}, Retried);
}

// Records only an image address for the user; the picture itself is not sent here, so it has to be
// available at that address by other means.
Task<DatabaseResponse<UpdateProfilePictureQueryData>> AwsDatabase::UpdateProfilePictureAsync(
    std::string userId, std::string imageUrl, CancellationToken cancellationToken) {
    UpdateProfilePictureQueryParameters variables;
    variables.Input.emplace();
    variables.Input->UserId = std::move(userId);
    variables.Input->ProfileImageURL = std::move(imageUrl);
    return _graphQlClient->QueryAsync<UpdateProfilePictureQueryData>(
        Queries().UpdateProfilePicture, std::move(variables), std::move(cancellationToken), {}, {}, Retried);
}

// Takes no user id and sends a default-constructed input. After a failure the deletion may still
// have happened, so the caller decides what to do next; no second attempt is made for it.
Task<DatabaseResponse<DeleteUserMutationData>> AwsDatabase::SoftDeleteUserAsync(CancellationToken cancellationToken) {
    return _graphQlClient->QueryAsync<DeleteUserMutationData>(Queries().SoftDeleteUser, DeleteUserMutationInput{},
                                                              std::move(cancellationToken), {}, {}, SentOnce);
}

// Either name may be left out, for instance to change the username alone; the missing one stays an
// empty optional in the input and is not turned into an empty string.
Task<DatabaseResponse<UpdateUserDetailsQueryData>> AwsDatabase::UpdateUserDetailsAsync(
    std::string userId, std::optional<std::string> preferredName, std::optional<std::string> username,
    CancellationToken cancellationToken) {
    UpdateUserDetailsQueryParameters variables;
    variables.Input.emplace();
    variables.Input->UserId = std::move(userId);
    variables.Input->PreferredName = std::move(preferredName);
    variables.Input->Username = std::move(username);
    return _graphQlClient->QueryAsync<UpdateUserDetailsQueryData>(Queries().UpdateUserDetails, std::move(variables),
                                                                  std::move(cancellationToken), {}, {}, Retried);
}

// Both arguments are plain strings and are always set in the input, even when empty, so any check
// of their form belongs before this call.
Task<DatabaseResponse<CheckUsernameAvailabilityQueryData>> AwsDatabase::CheckUsernameAvailabilityAsync(
    std::string username, std::string platformSchoolId, CancellationToken cancellationToken) {
    CheckUsernameAvailabilityQueryParameters variables;
    variables.Input.emplace();
    variables.Input->Username = std::move(username);
    variables.Input->PlatformSchoolId = std::move(platformSchoolId);
    return _graphQlClient->QueryAsync<CheckUsernameAvailabilityQueryData>(
        Queries().CheckUsernameAvailability, std::move(variables), std::move(cancellationToken), {}, {}, Retried);
}

// The user id is itself the variable here, not a member of an input record, so there is nothing to
// emplace.
Task<DatabaseResponse<GetUserDetailsQueryData>> AwsDatabase::GetUserDetailsAsync(std::string userId,
                                                                                 CancellationToken cancellationToken) {
    GetUserDetailsQueryParameters variables;
    variables.UserId = std::move(userId);
    return _graphQlClient->QueryAsync<GetUserDetailsQueryData>(Queries().GetUserDetails, std::move(variables),
                                                               std::move(cancellationToken), {}, {}, Retried);
}

Task<DatabaseResponse<PurchaseLumenspireStoreItemsQueryData>> AwsDatabase::PurchaseLumenspireStoreItemsAsync(
    std::string platformStudentId, PlatformCurrency currency, std::vector<CartItem> cartItems,
    std::shared_ptr<const StoreItemMetadata> metadata, CancellationToken cancellationToken) {
    PurchaseLumenspireStoreItemsQueryParameters variables;
    // The metadata is optional: a null shared pointer becomes a null raw pointer for the
    // constructor. This method's share in the object ends with the call, so the raw pointer must
    // not be relied on after that.
    variables.Input =
        PurchaseLumenspireStoreItemsInput(std::move(platformStudentId), currency, std::move(cartItems), metadata.get());
    return _graphQlClient->QueryAsync<PurchaseLumenspireStoreItemsQueryData>(
        Queries().PurchaseLumenspireStoreItems, std::move(variables), std::move(cancellationToken), {}, {}, SentOnce);
}

// A coroutine, because the list is processed after the answer arrives. It uses _unknownKinds after
// the wait, so this object has to outlive the task. An exception from Queries() goes to the task's
// promise here and not straight to the caller.
Task<DatabaseResponse<GetLearningAppMessagesQueryData>> AwsDatabase::GetLearningAppMessagesAsync(
    std::string platformStudentId, std::string learningAppName, std::vector<LearningAppMessageType> messageTypes,
    bool viewed, CancellationToken cancellationToken) {
    GetLearningAppMessagesParameters variables;
    variables.Input.emplace();
    variables.Input->PlatformStudentId = std::move(platformStudentId);
    variables.Input->LearningAppName = std::move(learningAppName);
    variables.Input->MessageTypes = std::move(messageTypes);
    variables.Input->Viewed = viewed;
    Task<DatabaseResponse<GetLearningAppMessagesQueryData>> querying =
        _graphQlClient->QueryAsync<GetLearningAppMessagesQueryData>(
            Queries().GetLearningAppMessages, std::move(variables), std::move(cancellationToken), {}, {}, Retried);
    DatabaseResponse<GetLearningAppMessagesQueryData> response = co_await querying;
    // Success is tested before the data, and the data before the list, so a failed or empty
    // response is returned as it came.
    if (response.Success() && response.Data()) _unknownKinds.SkipIn(response.Data()->LearningAppMessages);
    co_return response;
}

// The answer to the marking holds messages too, so it takes the same path as
// GetLearningAppMessagesAsync, with the same _unknownKinds object and the same need for this
// object to outlive the task.
Task<DatabaseResponse<MarkLearningAppMessagesAsViewedQueryData>> AwsDatabase::MarkLearningAppMessagesAsViewedAsync(
    std::string platformStudentId, std::vector<std::string> learningAppMessageIds,
    CancellationToken cancellationToken) {
    MarkLearningAppMessagesAsViewedParameters variables;
    variables.Input.emplace();
    variables.Input->PlatformStudentId = std::move(platformStudentId);
    variables.Input->LearningAppMessageIds = std::move(learningAppMessageIds);
    Task<DatabaseResponse<MarkLearningAppMessagesAsViewedQueryData>> marking =
        _graphQlClient->QueryAsync<MarkLearningAppMessagesAsViewedQueryData>(
            Queries().MarkLearningAppMessagesAsViewed, std::move(variables), std::move(cancellationToken), {}, {},
            Retried);
    DatabaseResponse<MarkLearningAppMessagesAsViewedQueryData> response = co_await marking;
    if (response.Success() && response.Data()) _unknownKinds.SkipIn(response.Data()->LearningAppMessages);
    co_return response;
}

// Suppose the amount is 5, there is no id and the answer is lost: the platform may already have
// counted the 5, and a repeat would make it 10, so the request goes out once. The test is for
// presence alone, so a caller without an id has to pass nullopt and not an empty string.
Task<DatabaseResponse<CreateStudentCurrencyTransactionQueryData>> AwsDatabase::CreateStudentCurrencyTransactionAsync(
    std::string platformStudentId, std::string learningAppName, std::int32_t amount, PlatformCurrency currencyKey,
    std::optional<std::string> transactionId, CancellationToken cancellationToken) {
    // The platform records a transaction id once, so only a change that carries one can
    // be repeated without being counted twice.
    const bool autoRetry = transactionId.has_value() ? Retried : SentOnce;
    CreateStudentCurrencyTransactionParameters variables;
    variables.Input.emplace();
    variables.Input->PlatformStudentId = std::move(platformStudentId);
    variables.Input->LearningAppName = std::move(learningAppName);
    variables.Input->Amount = amount;
    variables.Input->CurrencyKey = currencyKey;
    variables.Input->TransactionId = std::move(transactionId);
    return _graphQlClient->QueryAsync<CreateStudentCurrencyTransactionQueryData>(
        Queries().CreateStudentCurrencyTransaction, std::move(variables), std::move(cancellationToken), {}, {},
        autoRetry);
}

// The caller supplies the finished input, and assigning it fills the optional, so no emplace is
// needed. A failed response does not prove that no account was created, which is why the decision
// to try again is left to the caller.
Task<DatabaseResponse<LumenspireSignUpQueryData>> AwsDatabase::LumenspireSignUpAsync(
    LumenspireSignUpInput input, CancellationToken cancellationToken) {
    LumenspireSignUpParameters variables;
    variables.Input = std::move(input);
    return _graphQlClient->QueryAsync<LumenspireSignUpQueryData>(Queries().LumenspireSignUp, std::move(variables),
                                                                 std::move(cancellationToken), {}, {}, SentOnce);
}

// Built like the sign-up, with the caller's input moved in whole and a single attempt.
Task<DatabaseResponse<LumenspireCompleteProfileQueryData>> AwsDatabase::LumenspireCompleteProfileAsync(
    LumenspireCompleteProfileInput input, CancellationToken cancellationToken) {
    LumenspireCompleteProfileParameters variables;
    variables.Input = std::move(input);
    return _graphQlClient->QueryAsync<LumenspireCompleteProfileQueryData>(
        Queries().LumenspireCompleteProfile, std::move(variables), std::move(cancellationToken), {}, {}, SentOnce);
}

// Sends the whole list in one request. A repeat is harmless because it writes values and does not
// add to them: an attribute set to 3 twice is still 3.
Task<DatabaseResponse<UpsertLumenspireStudentAttributesQueryData>> AwsDatabase::UpsertLumenspireStudentAttributesAsync(
    std::string platformStudentId, std::vector<StudentExtendedAttribute> attributes,
    CancellationToken cancellationToken) {
    UpsertLumenspireStudentAttributesQueryParameters variables;
    variables.Input.emplace();
    variables.Input->PlatformStudentId = std::move(platformStudentId);
    variables.Input->Attributes = std::move(attributes);
    return _graphQlClient->QueryAsync<UpsertLumenspireStudentAttributesQueryData>(
        Queries().UpsertLumenspireStudentAttributes, std::move(variables), std::move(cancellationToken), {}, {},
        Retried);
}

}  // namespace Game::PlatformData
