#pragma once

namespace Platform::Services {

struct CurrencyDefinition;
class EmbeddedGameServices;
struct EmbeddedServicesOptions;
class ICloudCode;
class ICloudSave;
class IEconomy;
class IPlayerAuthentication;
class IRemoteConfig;
class IServicesCore;
struct InitializationOptions;
struct OpenIdProvider;
struct PlayerBalance;
struct PlayerInfo;
struct RemoteConfigAttributes;
class RemoteConfigValues;
template <typename... Args>
class ServicesEvent;
class ServicesException;
class ServicesHttpException;
struct SignInOptions;

}  // namespace Platform::Services
