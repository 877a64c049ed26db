/*
 * Loads the prize list from the database and shows it as one of three views: loading, content or
 * error. A repaint, whether asked for by the shop or the reload button, cancels the running fetch
 * and starts another with its own token. Leaving the tab, destroying the component or a game state
 * other than GameReady cancels too. A fetch checks its token after the answer arrives and before
 * it touches the view again.
 */
#include "game/shop/PrizesShop.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "game/platformdata/api/GetStoreItems.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/UIComponentExtension.h"

namespace Game::Shop {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

void PrizesShop::OnConstruct() {
    _database = Resolver().Resolve<Game::PlatformData::IDatabaseService>();
    // Optional, unlike the other services: without a tower the shop still works unless the config
    // asks for a grade.
    _playerTower = Resolver().TryResolve<Game::Tower::IPlayerTower>();
    _gameConfig = Resolver().Resolve<Game::Startup::GameConfig>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    if (listAdaptor)
        listAdaptor->OnBuyClicked.AddListener([this](Game::PlatformData::StoreItem item) { TriggerBuyClick(item); });
    if (reloadButton) reloadButton->GetOnClick().AddListener([this] { RepaintAsync().Forget(); });
}

std::vector<Platform::Bus::Subscription> PrizesShop::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
            if (args && args->GameState() != Game::Startup::GameState::GameReady) CancelFetch();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void PrizesShop::OnDestroy() {
    // Comes first so that a fetch still waiting for its answer finds its token cancelled and
    // leaves the destroyed component alone.
    CancelFetch();
    BaseInGameShopItemView::OnDestroy();
}

void PrizesShop::Repaint() { RepaintAsync().Forget(); }

void PrizesShop::CleanUp() { CancelFetch(); }

void PrizesShop::CancelFetch() {
    // Cancel must precede the reset, since dropping the source alone would not signal the token
    // the fetch holds. With no fetch running this does nothing, so repeated calls are harmless.
    // The view stays as it is.
    if (_currentFetchRequestTokenSource) _currentFetchRequestTokenSource->Cancel();
    _currentFetchRequestTokenSource.reset();
}

void PrizesShop::SetView(ViewType type) {
    _viewType = type;
    const auto show = [](const std::vector<Platform::Engine::GameObject*>& objects, bool active) {
        for (Platform::Engine::GameObject* object : objects) {
            Game::UI::UIComponentExtension::SetActiveIfChanged(object, active);
        }
    };
    show(loadingViews, type == ViewType::Loading);
    show(contentViews, type == ViewType::Content);
    show(errorViews, type == ViewType::Error);
}

Task<void> PrizesShop::RepaintAsync() {
    // The newest request wins: the one before is cancelled and its answer dropped.
    CancelFetch();
    _currentFetchRequestTokenSource = std::make_unique<Platform::Async::CancellationTokenSource>();
    // The fetch receives its token by value and keeps it after a later repaint has replaced the
    // source.
    Task<void> fetching = FetchAsync(this, _currentFetchRequestTokenSource->Token());
    co_await fetching;
}

Task<void> PrizesShop::FetchAsync(PrizesShop* self, CancellationToken token) {
    self->SetView(ViewType::Loading);
    std::optional<std::string> referenceGrade;
    if (self->_gameConfig->UseGradeParameterInStoreItems) {
        referenceGrade = self->_playerTower ? self->_playerTower->CurrentGradeShortName() : std::nullopt;
        // Reached with no grade when there is no tower or the tower has none. The query is then
        // not sent, because without a grade it would ask for prizes unfiltered.
        if (!referenceGrade) {
            self->SetView(ViewType::Error);
            if (self->errorText)
                self->errorText->SetText(self->_localization->StudentTowerHasNoCurrentGradeMessage.GetValue());
            co_return;
        }
    }
    // With the config switch off referenceGrade is still empty here, so the request carries no
    // grade.
    auto querying = self->_database->GetStoreItemsAsync(std::nullopt, referenceGrade, std::nullopt, std::nullopt,
                                                        std::nullopt, std::nullopt, token);
    using ItemsResponse = Game::PlatformData::DatabaseResponse<Game::PlatformData::GetStoreItemsQueryData>;
    // Declared outside the try block so the answer outlives it and only the query's own
    // cancellation is caught there.
    std::optional<ItemsResponse> answered;
    try {
        ItemsResponse answer = co_await querying;
        answered.emplace(std::move(answer));
    } catch (const Platform::Async::OperationCanceledException&) {
        // Returns without touching self, which may already be destroyed when the cancellation came
        // from OnDestroy.
        co_return;
    }
    // A cancelled fetch belongs to a tab that was left or replaced: it shows nothing.
    if (token.IsCancellationRequested()) co_return;
    const ItemsResponse& response = *answered;
    if (!response.Success()) {
        self->SetView(ViewType::Error);
        // A failure without a message clears the text, so an earlier error does not linger.
        if (self->errorText) self->errorText->SetText(response.Error().value_or(""));
        co_return;
    }
    self->SetView(ViewType::Content);
    // An answer without an item array lists no prizes, as an empty one does.
    const auto& data = response.Data();
    if (self->listAdaptor)
        self->listAdaptor->SetData(data && data->StoreItems ? *data->StoreItems
                                                            : std::vector<Game::PlatformData::StoreItem>{});
}

}  // namespace Game::Shop
