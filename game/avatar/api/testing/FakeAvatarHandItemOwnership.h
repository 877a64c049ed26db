/*
 * Answers ownership questions from a set the test fills, and notes each question before answering
 * it, so refused items are noted too.
 */
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "game/avatar/api/IAvatarHandItemOwnership.h"

namespace Game::Avatar::Testing {

// Owned items per character object; every question is noted in order.
class FakeAvatarHandItemOwnership final : public IAvatarHandItemOwnership {
public:
    bool DecidesHandItems() const override { return Decides; }
    bool IsHandItemOwned(const Platform::Engine::GameObject& character, const std::string& itemId) const override {
        Asked.emplace_back(&character, itemId);
        return Owned.contains({&character, itemId});
    }

    bool Decides = true;
    std::set<std::pair<const Platform::Engine::GameObject*, std::string>> Owned;
    // Mutable because the const IsHandItemOwned appends here. The pointers serve as identities and
    // do not keep a character alive.
    mutable std::vector<std::pair<const Platform::Engine::GameObject*, std::string>> Asked;
};

}  // namespace Game::Avatar::Testing
