#pragma once

// Declarations of the area's types for headers that only name them (pointers, references,
// signatures), so that including a header does not pull in every record it mentions.

namespace Game::Auth {

class AuthServiceEventArgs;
class AuthServiceExpiredEventArgs;
class AuthServicePasswordChangeEventArgs;
class AuthServiceSignInFailedEventArgs;
class AuthServiceSignedInEventArgs;
class AuthServiceSignedOutEventArgs;
class AuthServiceSigningInEventArgs;
class AuthenticationConfig;
struct AuthenticationConstants;
class AuthenticationServiceBase;
class AuthenticationServiceCollection;
template <typename TAuthUser>
class BaseAuthenticationService;
class CognitoApiException;
class CognitoRetryPolicy;
struct DataValidationResult;
enum class FederatedProvider : int;
struct FederatedProviderConfig;
struct FederatedSessionTokens;
struct FederatedSignInResult;
enum class GameAuthState : int;
struct GameAuthStateChangeEventArgs;
struct Grade;
class IAuthUser;
class IAuthenticationService;
class IAuthenticationServiceCollection;
class IAuthenticationStore;
template <typename T>
class IDataValidator;
class IGameAuthStateContainer;
class ISignUpService;
class LocalIsoDateTime;
class LocalPrefsAuthenticationStore;
struct ServerCredentialLimits;
class ServerCredentials;
struct SignInFailure;
enum class SignInFailureKind;
enum class SignInHistoryMode : int;
class SignInRetry;
struct SignUpConfig;
struct SignUpEventArgs;
enum class SignUpEventType : int;
class SignUpNotifier;
struct UserSessionTokens;
struct UsernameConfig;

}  // namespace Game::Auth
