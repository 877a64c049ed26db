#pragma once

#include "Platform/Async/Task.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/ui/api/Dialogs/UIDialogResult.h"

namespace Runtime::Shops {

// Asks the student to confirm a prize purchase; a newer request aborts the one open.
class IShopConfirmBuyPopup {
public:
    virtual ~IShopConfirmBuyPopup() = default;

    virtual Platform::Async::Task<Runtime::UI::UIDialogResult> ShowForItemAsync(Runtime::Store::StoreItem item) = 0;
};

}  // namespace Runtime::Shops
