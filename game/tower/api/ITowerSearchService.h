#pragma once

namespace Game::Tower {

// Whether the tower search can be used now: only in the tower view, and then in testing
// mode or for an administrator.
class ITowerSearchService {
public:
    virtual ~ITowerSearchService() = default;
    virtual bool IsSearchAvailable() const = 0;
};

}  // namespace Game::Tower
