/*
 * Introduces the names of the platform-data records, enums, GraphQL clients and service interfaces
 * without defining them. A header that mentions one of these types by pointer, by reference or in
 * a function declaration can use the name from here, while the source file that creates an object,
 * reads a member or derives from the type still needs the header with the full definition. The
 * scoped enums are the exception, because their size is already known from the declaration. A
 * second block does the same for a type that belongs to the implementation. Each declaration has
 * to agree in namespace, kind and template parameters with its definition.
 */
#pragma once

// Declarations of the area's types for headers that only name them (pointers, references,
// signatures), so that including a header does not pull in every record it mentions.

namespace Game::PlatformData {

class AssetReward;
class AwsDatabase;
class BaseCloudConfig;
class BaseReward;
class CartItem;
class CheckUsernameAvailabilityInput;
class CheckUsernameAvailabilityQueryData;
class CheckUsernameAvailabilityQueryParameters;
class CloudConfig;
class CreateStudentCurrencyTransactionInput;
class CreateStudentCurrencyTransactionParameters;
class CreateStudentCurrencyTransactionQueryData;
class CreateStudentCurrencyTransactionResponse;
class CurrencyReward;
class DatabaseConfig;
class DeleteUserMutationData;
class DeleteUserMutationInput;
class DownloadableImageContext;
class EmptyQueryParameter;
class EnrolledStudent;
// The struct or class keyword follows the definition of each type. The language accepts a
// mismatch, but compilers can warn about it, and some build the keyword into symbol names, so
// change it here when a definition changes.
struct EnvironmentBasedQuerySet;
class GameStudentDataLoadedEventArgs;
class GetInitialStateQueryParameters;
// A name from here is not enough for a std::optional member of this type, since optional stores
// the value inside itself and needs its size. That is why the parameter records include the full
// definition of their input.
class GetLearningAppMessagesInput;
class GetLearningAppMessagesParameters;
class GetLearningAppMessagesQueryData;
class GetLumenspireStackInput;
class GetLumenspireStackParameters;
class GetLumenspireStackQueryData;
class GetLumenspireStudentInput;
class GetLumenspireStudentParameters;
class GetLumenspireStudentQueryData;
class GetStoreItemsQueryData;
class GetStoreItemsQueryParameters;
class GetUserDetailsQueryData;
class GetUserDetailsQueryParameters;
// The underlying type has to be the same here and at the definition, or the two declarations
// conflict. Writing int spells out what a scoped enum gets by default.
enum class GraphQlAuthType : int;
class GraphQlClient;
class GraphQlError;
class GraphQlErrorLocation;
class GraphQlErrorUtils;
class GraphQlHttpClient;
class GraphQlParameters;
class GraphQlQueryData;
struct GraphQlQueryRequest;
// Only the parameter list is declared, so GraphQlQueryResult<User> can be named in a signature,
// but using its members needs the template's definition.
template <typename TDataHolder>
class GraphQlQueryResult;
struct GraphQlRequestInfo;
struct GraphQlResponseBody;
class GraphQlRetryPolicy;
struct GraphQlSubscriptionRequest;
class IDatabaseService;
class IGraphQlClient;
class IGraphQlHttpClient;
class IGraphQlQuerySender;
class IGraphQlSubscriber;
class IGraphQlWebSocketClient;
class IServerSubscriptionMessageService;
class ISubscriptionMessageHandler;
class InitialStateQueryData;
class JsonTextArray;
class LearningAppMessage;
// A scoped enum declared this way has int as its underlying type, so it can be stored and passed
// by value before its enumerators are known. Naming an enumerator needs the definition.
enum class LearningAppMessageType;
class LumenspireCompleteProfileInput;
class LumenspireCompleteProfileOutput;
class LumenspireCompleteProfileParameters;
class LumenspireCompleteProfileQueryData;
enum class LumenspireCompleteProfileResult;
class LumenspireSignUpInput;
class LumenspireSignUpOutput;
class LumenspireSignUpParameters;
class LumenspireSignUpQueryData;
enum class LumenspireSignUpResult;
class LumenspireStack;
class LumenspireStackBase;
class LumenspireStackCluster;
class LumenspireStackCourse;
class LumenspireStackDomain;
class LumenspireStackGrade;
enum class LumenspireStackNextRecommendedStepType;
class LumenspireStackNextRecommendedSteps;
class LumenspireStackRecommendedStandard;
class LumenspireStackRewards;
class LumenspireStackRuntimeRecommendationInfo;
class LumenspireStackStandard;
enum class LumenspireStackStandardState;
// A std::shared_ptr member can be declared from this name alone. Code that creates the student or
// reads it from JSON needs the full type.
class LumenspireStudent;
class LumenspireStudentAttributes;
class MarkLearningAppMessagesAsViewedInput;
class MarkLearningAppMessagesAsViewedParameters;
class MarkLearningAppMessagesAsViewedQueryData;
struct MasteryExternalObjectives;
class OnPostLearningAppMessageSubscriptionData;
enum class PlatformCurrency;
class ProcessLumenspireReferralCurrencyReward;
class ProcessLumenspireReferralRewards;
class PurchaseLumenspireStoreItemsInput;
class PurchaseLumenspireStoreItemsQueryData;
class PurchaseLumenspireStoreItemsQueryParameters;
class PurchaseResult;
struct QuerySet;
class ReferredByStudentReferralUsedMessagePayload;
class RobuxMetadata;
class SkillsStackDataSourceOutput;
enum class SkillsStackDataSourceOutputSignal;
class SkillsStackDataSourceWithMasteryOutput;
class StandardBasedSkillsStackDataSources;
enum class StandardBasedStudentRecommendationsIntent;
class StoreItem;
class StoreItemMetadata;
class StudentAssetTransaction;
class StudentBalance;
class StudentCurrencyTransaction;
class StudentCurrencyTransactionMessagePayload;
class StudentExtendedAttribute;
class StudentFullNameComparer;
class StudentIdQueryParameter;
class StudentTransactionEventArgs;
class StudentUser;
struct SubscriptionDetails;
struct SubscriptionSet;
class UpdateProfilePictureQueryData;
class UpdateProfilePictureQueryParameters;
class UpdateUserDetailsInput;
class UpdateUserDetailsQueryData;
class UpdateUserDetailsQueryParameters;
class UpdateUserProfileImageInput;
class UpsertLumenspireStudentAttributesInput;
class UpsertLumenspireStudentAttributesQueryData;
class UpsertLumenspireStudentAttributesQueryParameters;
class User;
class UserEnrollment;
class UsernameAvailability;
class ValidationError;
class WebRequestException;

}  // namespace Game::PlatformData

// The implementation's own types, named by its headers only; not part of the contract.

namespace Game::PlatformData {

// Kept in its own block so that the list above stays the set of names callers may rely on.
struct GraphQlWebSocketConfig;

}  // namespace Game::PlatformData
