#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIEvent.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/shop/StoreItemImage.h"

namespace Runtime::Shops {

// One cell of the prize grid: the prize's name, picture and price, and its buy buttons.
class ShopItemTemplate : public Runtime::Components::CompositeSubscriberComponent {
public:
    Platform::Ui::Label* nameText = nullptr;
    Platform::Ui::Label* costText = nullptr;
    std::vector<Platform::Ui::Button*> buyButtons;
    StoreItemImage* itemImage = nullptr;
    Platform::Ui::RectTransform* View = nullptr;
    std::optional<Runtime::Store::StoreItem> DataContext;
    Platform::Ui::UIEvent<Runtime::Store::StoreItem> OnBuyClicked;

    void Repaint(const Runtime::Store::StoreItem& item);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::shared_ptr<const Runtime::UI::UIConfig> _uiConfig;
};

}  // namespace Runtime::Shops
