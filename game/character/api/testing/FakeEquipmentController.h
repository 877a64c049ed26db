/*
 * Records equipment calls for a test to read back. Visibility requests and outfits go to separate
 * lists, so the order is known within each list but not between them.
 */
#pragma once

#include <utility>
#include <vector>

#include "game/character/api/IEquipmentController.h"

namespace Game::Character::Testing {

// Notes each call, in order.
class FakeEquipmentController final : public Game::Character::IEquipmentController {
public:
    struct Visibility {
        Platform::Engine::GameObject* character;
        bool active;
    };
    std::vector<Visibility> visibilities;
    // The avatar is kept as a bare pointer and must outlive its use here; the item list belongs to
    // the entry.
    std::vector<std::pair<Platform::Engine::GameObject*, Game::Character::EquipmentItems>> equipped;

    void SetPlayerEquipmentVisibility(Platform::Engine::GameObject* character, bool active) override {
        visibilities.push_back({character, active});
    }
    void EquipAvatarItems(Platform::Engine::GameObject& avatarObject, Game::Character::EquipmentItems items) override {
        equipped.emplace_back(&avatarObject, std::move(items));
    }
};

}  // namespace Game::Character::Testing
