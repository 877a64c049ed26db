/*
 * Both bus handlers lead to SearchTower, which passes the gate of CanSearchTower, sets or removes
 * the flag on each block by the answer of Matches and publishes its messages last. The settings
 * are read anew at each search. Services are looked up with TryResolve, so a missing one means a
 * search that stays off or a message that isn't sent, not an error. The handlers capture this, so
 * the subscriptions mustn't outlive the service; the destructor drops them through Dispose.
 */
#include "game/tower/Camera/TowerSearchService.h"

#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Log/Debug.h"
#include "game/auth/api/IAuthUser.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/input/api/InputEventArgs.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/Entities/KorvoTower.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Tower {

TowerSearchService::TowerSearchService(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver),
      _settings(resolver.TryResolve<Game::Startup::IGameSettings>()),
      _blockInputPublisher(resolver.TryResolve<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>>()),
      _searchPublisher(resolver.TryResolve<Platform::Bus::IPublisher<TowerSearchEventArgs>>()) {
    // Every status change arrives here, whatever the new status is; CanSearchTower drops the
    // towers that aren't ready.
    if (auto status = resolver.TryResolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()) {
        _subscriptions.push_back(
            status->Subscribe([this](const TowerStatusChangedEventArgs& args) { SearchTower(args.Tower()); }));
    }
    using Game::Startup::GameSettingChangedEventArgs;
    if (auto settings = resolver.TryResolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>()) {
        _subscriptions.push_back(settings->Subscribe(
            [this](std::shared_ptr<const GameSettingChangedEventArgs> message, Platform::Async::CancellationToken) {
                // Other settings don't touch the search. The pointer from OwnTower lives until the
                // end of the call statement, which covers the whole search; without an own tower
                // SearchTower gets null and returns.
                if (message && message->ChangedSetting() == Game::Startup::GameSetting::StackSearchText) {
                    SearchTower(OwnTower().get());
                }
                return Platform::Async::CompletedTask();
            }));
    }
}

TowerSearchService::~TowerSearchService() { Dispose(); }

// A second call finds an empty list, so an explicit Dispose before the destructor does no harm.
void TowerSearchService::Dispose() { _subscriptions.clear(); }

std::shared_ptr<IPlayerTower> TowerSearchService::OwnTower() const {
    // The own tower stands in the world scene; before that scene is loaded there is none.
    try {
        return _resolver.TryResolve<IPlayerTower>();
    } catch (const Platform::Di::ResolveException& e) {
        Platform::Log::Debug::LogWarning(std::string("TowerSearchService: ") + e.what());
        return nullptr;
    }
}

std::string TowerSearchService::SearchText() const { return _settings ? _settings->StackSearchText() : std::string(); }

bool TowerSearchService::IsSearchingFunctionEnabled() const {
    // The view comes first, so testing mode doesn't open the search outside the tower view.
    if (!_settings || _settings->GameViewMode() != Game::Startup::GameViewMode::Tower) return false;
    if (_settings->TestingMode()) return true;
    const auto auth = _resolver.TryResolve<Game::Auth::IAuthenticationServiceCollection>();
    const auto graphQl = auth ? auth->GetGraphQLAuthService() : nullptr;
    if (!graphQl || !graphQl->IsAuthorized()) return false;
    const auto user = graphQl->CurrentUser();
    return user && user->IsAdmin();
}

bool TowerSearchService::CanSearchTower(const IKorvoTower* tower) const {
    return tower && tower->IsMyTower() && tower->TowerState() == TowerState::Ready && IsSearchingFunctionEnabled();
}

bool TowerSearchService::Matches(const TowerBlock& block) const {
    if (!CanSearchTower(block.Tower()) || !block.DataContext()) return false;
    return block.DataContext()->SearchContent(SearchText());
}

void TowerSearchService::SearchTower(IKorvoTower* tower) {
    if (!CanSearchTower(tower)) return;
    auto* own = dynamic_cast<KorvoTower*>(tower);
    if (!own) return;
    const std::string text = SearchText();
    int hits = 0;
    TowerBlock* lastHit = nullptr;
    // False takes in the hidden blocks too, so hits of an earlier text lose their flag wherever
    // they are.
    for (TowerBlock* block : own->GetBlocks(false)) {
        const bool hit = Matches(*block);
        block->SetFlags(hit, true, {BlockState::SearchHit});
        if (!hit) continue;
        ++hits;
        lastHit = block;
    }
    // Compared before the new text is stored. The early returns above leave the stored text alone,
    // so a text entered while the tower wasn't ready still counts as new at the first search that
    // runs.
    const bool textChanged = text != _lastSearchText;
    _lastSearchText = text;
    // One hit guarantees that lastHit is set, so the count has to be tested before its state is
    // read.
    if (hits == 1 && textChanged && !Base::Utils::HasFlag(lastHit->State(), BlockState::Selected) &&
        _blockInputPublisher) {
        _blockInputPublisher->Publish(
            Game::Input::BlockInputEventArgs(Game::Input::BlockInteractionEventType::LeftClicked, lastHit, true));
    }
    // Zero hits are announced as well; a tower turned away at the top announces nothing.
    if (_searchPublisher) _searchPublisher->Publish(TowerSearchEventArgs(tower, hits));
}

}  // namespace Game::Tower
