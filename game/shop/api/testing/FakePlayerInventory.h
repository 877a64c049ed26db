#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/shop/api/IPlayerInventory.h"

namespace Game::Shop::Testing {

// The items a test says the student owns, by id; adds succeed and join them.
class FakePlayerInventory final : public IPlayerInventory {
public:
    Platform::Engine::GameObject* Player() const override { return player; }
    bool HasItem(std::string_view itemId) const override {
        return !itemId.empty() && owned.count(std::string(itemId)) > 0;
    }
    bool HasItem(const BaseInGameShopItem* item) const override { return item && HasItem(item->Id); }
    bool IsLoaded() const override { return loaded; }
    std::optional<std::string> LoadedStudentId() const override {
        return loaded ? std::optional<std::string>(studentId) : std::nullopt;
    }
    Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(
        std::shared_ptr<BaseInGameShopItem> item) override {
        if (item) owned.insert(item->Id);
        co_return Base::Results::APIResponse<>::FromSuccess();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(std::shared_ptr<BaseInGameShopItem> item,
                                                                        std::string forStudent) override {
        if (forStudent != studentId) co_return Base::Results::APIResponse<>::FromError("another student");
        if (item) owned.insert(item->Id);
        co_return Base::Results::APIResponse<>::FromSuccess();
    }
    std::optional<std::string> GetCanAddItemError(const BaseInGameShopItem*) const override { return std::nullopt; }

    std::set<std::string> owned;
    Platform::Engine::GameObject* player = nullptr;
    bool loaded = true;
    std::string studentId = "student";
};

}  // namespace Game::Shop::Testing
