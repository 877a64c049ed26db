/*
 * Declares a grid cell that keeps the item it last painted: Repaint stores it in DataContext, and
 * a click on a buy button sends that stored item out through OnBuyClicked.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIEvent.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/shop/StoreItemImage.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Shop {

// One cell of the prize grid: the prize's name, picture and price, and its buy buttons.
class ShopItemTemplate : public Game::World::CompositeSubscriberComponent {
public:
    Platform::Ui::Label* nameText = nullptr;
    Platform::Ui::Label* costText = nullptr;
    // Listeners are added in OnConstruct, so the list must be filled before that runs; null
    // entries are skipped.
    std::vector<Platform::Ui::Button*> buyButtons;
    StoreItemImage* itemImage = nullptr;
    Platform::Ui::RectTransform* View = nullptr;
    // Empty until the first Repaint; clicks before then send nothing.
    std::optional<Game::PlatformData::StoreItem> DataContext;
    Platform::Ui::UIEvent<Game::PlatformData::StoreItem> OnBuyClicked;

    void Repaint(const Game::PlatformData::StoreItem& item);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::shared_ptr<const Game::UI::UIConfig> _uiConfig;
};

}  // namespace Game::Shop
