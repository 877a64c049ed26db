#pragma once

namespace Platform::Services {

struct CurrencyDefinition;
class EmbeddedGameServices;
struct EmbeddedServicesOptions;
class ICloudCode;
class ICloudSave;
class IEconomy;
class IJoinTickets;
class IMatchmaker;
class IPlayerAuthentication;
class IRemoteConfig;
class IServicesCore;
class ISessionDirectory;
struct JoinIdentity;
struct JoinTicketRedemption;
struct MatchmakerAssignment;
struct MatchmakerPlayer;
struct MatchmakerServerBuild;
struct MatchmakerTicketOptions;
struct MatchmakerTicketStatus;
struct InitializationOptions;
struct OpenIdProvider;
struct PlayerBalance;
struct PlayerInfo;
struct RemoteConfigAttributes;
struct SessionEntry;
class RemoteConfigValues;
template <typename... Args>
class ServicesEvent;
class ServicesException;
class ServicesHttpException;
struct SignInOptions;

}  // namespace Platform::Services
