#pragma once

// Declarations of the area's types for headers that only name them (pointers, references,
// signatures), so that including a header does not pull in every record it mentions.

namespace Game::Economy {

class BaseGameEconomyService;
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
struct RewardVisualData;
struct RewardsVisualDataDatabase;

}  // namespace Game::Economy

namespace Game::Profile {

struct BaseLinkRobloxUsernameEventArgs;
class IStudentAttributesService;
struct LinkRobloxUsernameRequestedEventArgs;
struct LinkRobloxUsernameSucceededEventArgs;

}  // namespace Game::Profile

namespace Game::World {

class CoinRewardEventArgs;
class CurrencyRemoteChangeEventArgs;
class RewardEventArgs;

}  // namespace Game::World
