/*
 * Declares the service types by name only, enough for pointers, references and function
 * declarations; code that creates one, reads a member or derives from one must include its
 * definition.
 */
#pragma once

namespace Platform::Services {

struct CatalogueItem;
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
class IServerEconomy;
class IServicesCore;
class ISessionDirectory;
struct InitializationOptions;
struct ItemPurchase;
struct JoinIdentity;
struct JoinTicketRedemption;
struct MatchmakerAssignment;
struct MatchmakerPlayer;
struct MatchmakerServerBuild;
struct MatchmakerTicketOptions;
struct MatchmakerTicketStatus;
struct OpenIdProvider;
struct PlayerBalance;
struct PlayerInfo;
struct RemoteConfigAttributes;
class RemoteConfigValues;
// The pack may be empty: ServicesEvent<> passes no argument, ServicesEvent<std::string> passes
// one.
template <typename... Args>
class ServicesEvent;
class ServicesException;
class ServicesHttpException;
struct SessionEntry;
struct SignInOptions;

}  // namespace Platform::Services
