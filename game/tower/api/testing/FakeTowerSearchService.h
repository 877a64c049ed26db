#pragma once

#include <functional>

#include "game/tower/api/ITowerSearchService.h"

namespace Game::Tower::Testing {

// A search the test sets: available or not, and a predicate over blocks (none matches
// nothing).
class FakeTowerSearchService final : public ITowerSearchService {
public:
    bool IsSearchAvailable() const override { return available; }
    bool Matches(const TowerBlock& block) const override { return matches && matches(block); }

    bool available = false;
    std::function<bool(const TowerBlock&)> matches;
};

}  // namespace Game::Tower::Testing
