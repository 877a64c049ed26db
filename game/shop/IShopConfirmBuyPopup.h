#pragma once

#include "Platform/Async/Task.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/ui/api/UIEnums.h"

namespace Game::Shop {

// Asks the student to confirm a prize purchase; a newer request aborts the one open.
class IShopConfirmBuyPopup {
public:
    virtual ~IShopConfirmBuyPopup() = default;

    virtual Platform::Async::Task<Game::UI::UIDialogResult> ShowForItemAsync(Game::PlatformData::StoreItem item) = 0;
};

}  // namespace Game::Shop
