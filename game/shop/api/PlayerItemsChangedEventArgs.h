#pragma once

namespace Game::Shop {

class IPlayerInventory;

// The owned items changed (loaded or added).
class PlayerItemsChangedEventArgs {
public:
    explicit PlayerItemsChangedEventArgs(IPlayerInventory* playerInventory) : _playerInventory(playerInventory) {}
    IPlayerInventory* PlayerInventory() const { return _playerInventory; }

private:
    IPlayerInventory* _playerInventory;
};

}  // namespace Game::Shop
