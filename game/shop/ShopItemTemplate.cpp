#include "game/shop/ShopItemTemplate.h"

#include <string>

#include "game/ui/api/RichTextEscaping.h"

namespace Game::Shop {

void ShopItemTemplate::OnConstruct() {
    _uiConfig = Resolver().Resolve<Game::UI::UIConfig>();
    for (Platform::Ui::Button* button : buyButtons) {
        if (!button) continue;
        button->GetOnClick().AddListener([this] {
            // A recycled cell not painted yet has nothing to sell.
            if (DataContext) OnBuyClicked.Invoke(*DataContext);
        });
    }
}

void ShopItemTemplate::Repaint(const Game::PlatformData::StoreItem& item) {
    DataContext = item;
    const std::string name = item.Name.value_or("");
    GetGameObject().SetName(name);
    if (nameText) {
        // Names come from the platform; their tags show as typed.
        nameText->SetText(Game::UI::RichTextEscaping::Escape(name));
        if (_uiConfig) nameText->SetFontSize(_uiConfig->ShopItemListNameFontSize);
    }
    if (itemImage)
        itemImage->Repaint(Game::PlatformData::DownloadableImageContext::FromUrl(item.ImageUrl.value_or("")));
    if (costText) costText->SetText(std::to_string(item.Price));
}

}  // namespace Game::Shop
