#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/Fwd.h"
#include "game/input/api/Fwd.h"
#include "game/startup/api/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/ITowerSearchService.h"

namespace Game::Tower {

// The search over the own tower's standards: every block whose standard name contains
// the search text carries the SearchHit flag, and the hit count is announced. Searching is
// offered in the tower view only, in testing mode or to an administrator.
//   inputs: the tower status messages (a search of that tower) and the search-text
//           setting (a search of the own tower);
//   state:  the text of the last search that ran;
//   output: SearchHit flags, TowerSearchEventArgs, and for a single hit of a new search
//           text a click that selects the block and moves the camera to it.
// A single hit is selected only when the text changed since the last search and the
// block is not selected yet: a click on the selected block would deselect it, so a
// refresh of the tower would otherwise toggle the selection every time.
class TowerSearchService final : public ITowerSearchService, public Platform::Di::IDisposable {
public:
    explicit TowerSearchService(Platform::Di::IObjectResolver& resolver);
    ~TowerSearchService() override;

    bool IsSearchAvailable() const override { return IsSearchingFunctionEnabled(); }
    bool Matches(const TowerBlock& block) const override;
    bool IsSearchingFunctionEnabled() const override;

    void SearchTower(IKorvoTower* tower);
    bool CanSearchTower(const IKorvoTower* tower) const;

    void Dispose() override;

private:
    std::string SearchText() const;
    std::shared_ptr<IPlayerTower> OwnTower() const;

    Platform::Di::IObjectResolver& _resolver;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>> _blockInputPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<TowerSearchEventArgs>> _searchPublisher;
    std::vector<Platform::Bus::Subscription> _subscriptions;
    std::string _lastSearchText;
};

}  // namespace Game::Tower
