/*
 * Replaces the player inventory in tests with a set of item ids and public fields that a test sets
 * directly. Both HasItem overloads end in the same id lookup, and the add for a named student
 * checks the student, then hands over to the plain add. The adds return tasks that are already
 * complete.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/shop/api/IPlayerInventory.h"

namespace Game::Shop::Testing {

// The items the test says the local student holds, for the character the test names;
// adds land at once.
class FakePlayerInventory final : public IPlayerInventory {
public:
    Platform::Engine::GameObject* Player() const override { return PlayerObject; }
    bool HasItem(std::string_view itemId) const override {
        // The blank check comes first, so an empty id counts as not held even if the set contains
        // one.
        return !itemId.empty() && Items.contains(std::string(itemId));
    }
    bool HasItem(const BaseInGameShopItem* item) const override { return item && HasItem(item->Id); }
    bool IsLoaded() const override { return Loaded; }
    std::optional<std::string> LoadedStudentId() const override {
        return Loaded ? std::optional<std::string>(StudentId) : std::nullopt;
    }
    Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(
        std::shared_ptr<BaseInGameShopItem> item) override {
        if (item) Items.insert(item->Id);
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromSuccess());
    }
    Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(std::shared_ptr<BaseInGameShopItem> item,
                                                                        std::string forStudent) override {
        // Refuses before touching Items, so an add meant for another student changes nothing.
        if (forStudent != StudentId)
            return Platform::Async::FromResult(Base::Results::APIResponse<>::FromError("another student"));
        return TryAddItemAsync(std::move(item));
    }
    std::optional<std::string> GetCanAddItemError(const BaseInGameShopItem*) const override { return std::nullopt; }

    Platform::Engine::GameObject* PlayerObject = nullptr;
    std::set<std::string> Items;
    bool Loaded = true;
    std::string StudentId = "student";
};

}  // namespace Game::Shop::Testing
