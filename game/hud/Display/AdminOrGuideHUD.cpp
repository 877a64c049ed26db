/*
 * Passes the text of a search field to the game settings and shows the number of hits that comes
 * back over the bus. The two directions are separate: SetSearch starts the change without waiting,
 * and ShowResultCount runs when a search message arrives. RefreshControls shows or hides the
 * controls when the game becomes ready or the view mode changes, asking the search service anew
 * each time.
 */
#include "game/hud/Display/AdminOrGuideHUD.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Hud {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameSettingChangedEventArgs;
using Game::Tower::TowerSearchEventArgs;

void AdminOrGuideHUD::OnConstruct() {
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
    // The tower subsystem registers the search; without it searching is never available.
    _searchService = Resolver().TryResolve<Game::Tower::ITowerSearchService>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    // Hooked once the scene has handed over the field and the button.
    if (auto* field = stackSearchField.Get()) {
        // Both listeners are attached and test triggerOnValueChange when they fire, so one edit
        // sets the search through one of them and the flag may change at run time.
        field->GetOnEndEdit().AddListener([this](const std::string&) {
            if (!triggerOnValueChange) SetSearch();
        });
        field->GetOnValueChanged().AddListener([this](const std::string&) {
            if (triggerOnValueChange) SetSearch();
        });
    }
    if (auto* button = clearStackSearchButton.Get()) button->GetOnClick().AddListener([this] { Clear(); });
}

std::vector<Platform::Bus::Subscription> AdminOrGuideHUD::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<TowerSearchEventArgs>>()->Subscribe(
        [this](const TowerSearchEventArgs& message) { ShowResultCount(message.HitCount()); }));
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> message, Platform::Async::CancellationToken) {
            // The message serves as a signal here; whether searching is possible is asked of the
            // service and not derived from the new mode.
            if (message && message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) {
                RefreshControls();
            }
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> message, Platform::Async::CancellationToken) {
            if (message && message->GameState() == Game::Startup::GameState::GameReady) RefreshControls();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

// A missing search service counts as unavailable and hides the controls; handles whose object is
// gone are skipped.
void AdminOrGuideHUD::RefreshControls() {
    const bool available = _searchService && _searchService->IsSearchAvailable();
    for (const auto& handle : controls) {
        if (auto* object = handle.Get()) object->SetActive(available);
    }
}

// Reads the text from the field itself, so the two listeners and Clear can share this one path.
void AdminOrGuideHUD::SetSearch() {
    auto* field = stackSearchField.Get();
    if (!field || !_settings) return;
    // Forget does not wait for the task, so this catch covers what is thrown while the call is
    // being made.
    try {
        Platform::Async::Forget(_settings->SetStackSearchAsync(field->GetText()));
    } catch (const std::exception& error) {
        Platform::Log::Debug::LogError(fmt::format("Failed to set the stack search: {}", error.what()));
    }
}

void AdminOrGuideHUD::Clear() {
    if (auto* field = stackSearchField.Get()) field->SetText("");
    // With the search following each change, the emptied text has set it already.
    if (!triggerOnValueChange) SetSearch();
}

void AdminOrGuideHUD::ShowResultCount(int hitCount) {
    auto* label = towerSearchResultCountLabel.Get();
    if (!label) return;
    // The blank test looks at the search held by the settings, not at the field, which may hold
    // text not yet submitted.
    const std::string search = _settings->StackSearchText();
    // An empty string counts as blank too, since all_of is true on an empty range. The unsigned
    // char parameter matters: isspace is undefined for negative values, which bytes of non-ASCII
    // text can give.
    const bool blank = std::all_of(search.begin(), search.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) {
        label->SetText("");
        return;
    }
    // 1 takes the singular text; 0 and 2 both take the other one.
    const auto& format = hitCount == 1 ? _localization->SingleTowerSearchResultCountLabel
                                       : _localization->ZeroOrMultipleTowerSearchResultCountLabel;
    label->SetText(Base::Utils::CompositeFormat::Format(format.GetValue(), hitCount));
}

}  // namespace Game::Hud
