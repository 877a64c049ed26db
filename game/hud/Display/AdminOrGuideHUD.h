#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/ITowerSearchService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// The tower search box for administrators and guides: shown while searching is
// possible; the field sets the search on each change or at the end of editing, and the
// label counts the hits.
class AdminOrGuideHUD : public Game::World::CompositeSubscriberComponent {
public:
    bool triggerOnValueChange = false;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> controls;
    Platform::Engine::ObjectHandle<Platform::Ui::InputField> stackSearchField;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> clearStackSearchButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> towerSearchResultCountLabel;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void RefreshControls();
    void SetSearch();
    void Clear();
    void ShowResultCount(int hitCount);

    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<Game::Tower::ITowerSearchService> _searchService;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
};

}  // namespace Game::Hud
