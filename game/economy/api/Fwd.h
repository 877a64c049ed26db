#pragma once

// Declarations of the area's types for headers that only name them (pointers, references,
// signatures), so that including a header does not pull in every record it mentions.

namespace Game::Economy {

class BaseGameEconomyService;
class CoinRewardEventArgs;
class CurrencyRemoteChangeEventArgs;
enum class GameCurrencyType;
class GameEconomyServiceCollection;
enum class GameItemKind;
class GameRewardEntry;
class IAdminCurrencyChangeService;
class IClientSidedRewardService;
class ICoinRewardService;
class ICurrencyMultiplierProvider;
class IEconomyServiceAPI;
class IGameEconomyService;
class IGameEconomyServiceCollection;
class PlatformEconomyService;
class PlayerCurrencyBalanceChangedEventArgs;
enum class PurchaseItemError;
class RewardEventArgs;
struct RewardVisualData;
struct RewardsVisualDataDatabase;

}  // namespace Game::Economy
