#pragma once

namespace Game::Shop {

// A tab's page: painted when its tab is chosen, cleaned up when the tab is left or its
// window hides. Either may run twice in a row; a view tolerates that.
class IInGameItemsShopView {
public:
    virtual ~IInGameItemsShopView() = default;

    virtual void Repaint() = 0;
    virtual void CleanUp() = 0;
};

}  // namespace Game::Shop
