#pragma once

// Declarations of the area's types for headers that only name them (pointers, references,
// signatures), so that including a header does not pull in every record it mentions.

namespace Game::Shop {

enum class AvatarCustomizationCategory;
class AvatarCustomizationShopItem;
class BaseInGameShopItem;
class CurrencyShopItem;
class EquipmentShopItem;
class IIconProvider;
class IInGameItemsShopView;
class IInGameShopItemPreviewService;
class IInGameShopItemPurchaseService;
class IInGameShopItemResolver;
class IPlayerInventory;
class IShopItemPreviewInputHandler;
class InGameShopItemPurchasedEventArgs;
enum class InGameShopType;
struct InGameShopsConfig;
enum class ItemPurchaseStatus;
class PetFoodShopItem;
class PlayerCharacterAvatar;
class PlayerItemsChangedEventArgs;
class PreviewedItemChangeEventArgs;
enum class ShopOfferType;
class TowerDeco;

}  // namespace Game::Shop

// The implementation's own types, named by its headers only; not part of the contract.

namespace Game::Shop {

class ItemsStoreUI;
class LinkRobloxUsernamePanel;
class PrizesShop;
struct RewardStoreConfig;
class RobuxShop;
class ShopConfirmBuyPopup;
class ShopItemCellViewsHolder;
class ShopItemTemplate;
class ShopItemViewHolder;
class ShopUIManager;

}  // namespace Game::Shop
