#pragma once

#include "game/tower/api/Fwd.h"

namespace Game::Tower {

// The tower search: whether it can be used now (only in the tower view, and then in
// testing mode or for an administrator) and whether a block answers the current search.
// A search that was never set up matches nothing and is offered as it is available.
class ITowerSearchService {
public:
    virtual ~ITowerSearchService() = default;
    virtual bool IsSearchAvailable() const = 0;
    // The block's standard answers the current search text.
    virtual bool Matches(const TowerBlock& /*block*/) const { return false; }
    // Searching is offered.
    virtual bool IsSearchingFunctionEnabled() const { return IsSearchAvailable(); }
};

}  // namespace Game::Tower
