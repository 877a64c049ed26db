#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/shop/api/BaseInGameShopItem.h"

namespace Platform::Engine {
class GameObject;
}

namespace Game::Shop {

// The shop items the local student owns, loaded from the student's saved profile at
// GameReady and saved back after every add. Until the load has completed (and after the
// game leaves GameReady) it holds nothing and refuses adds.
class IPlayerInventory {
public:
    virtual ~IPlayerInventory() = default;

    // The local player's character, none until it spawned.
    virtual Platform::Engine::GameObject* Player() const = 0;
    // False for a blank id.
    virtual bool HasItem(std::string_view itemId) const = 0;
    virtual bool HasItem(const BaseInGameShopItem* item) const = 0;
    // Whether the owned items of the current load are in place.
    virtual bool IsLoaded() const = 0;
    // The student whose items are loaded; none while nothing is.
    virtual std::optional<std::string> LoadedStudentId() const = 0;
    // Adds the item for the loaded student (a currency pack goes to the economy instead).
    virtual Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(
        std::shared_ptr<BaseInGameShopItem> item) = 0;
    // The same, refused unless the loaded student is `studentId`: a purchase that began
    // for one student never lands in another's inventory.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(
        std::shared_ptr<BaseInGameShopItem> item, std::string studentId) = 0;
    // Why the item cannot be added; none when it can.
    virtual std::optional<std::string> GetCanAddItemError(const BaseInGameShopItem* item) const = 0;
};

}  // namespace Game::Shop
