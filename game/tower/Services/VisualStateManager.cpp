/*
 * Decides which tower features may be shown by combining two tests, tower readiness and the
 * current view mode. The overlay, panel and recommendation answers need Tower mode and the roaming
 * one needs Roaming, so those two sides are never true together.
 */
#include "game/tower/Services/VisualStateManager.h"

#include "game/platformdata/api/LumenspireStack.h"
#include "game/startup/api/Settings/IGameSettings.h"

namespace Game::Tower {

// The tower may be absent and is checked in IsTowerReady; the settings are required, and
// IsViewMode uses them unchecked.
VisualStateManager::VisualStateManager(Platform::Di::IObjectResolver& resolver)
    : _tower(resolver.TryResolve<IPlayerTower>()), _settings(resolver.Resolve<Game::Startup::IGameSettings>()) {}

bool VisualStateManager::IsTowerReady() const { return _tower && _tower->TowerState() == TowerState::Ready; }

bool VisualStateManager::IsViewMode(Game::Startup::GameViewMode mode) const {
    return _settings->GameViewMode() == mode;
}

bool VisualStateManager::ShowTestOverlays() const {
    return IsTowerReady() && IsViewMode(Game::Startup::GameViewMode::Tower);
}

bool VisualStateManager::ShowRecommendationBlocks() const {
    // Passing the readiness test also proves that _tower is not null, which the next line relies
    // on.
    if (!IsTowerReady() || !IsViewMode(Game::Startup::GameViewMode::Tower)) return false;
    const auto stack = _tower->ActiveStack();
    return stack &&
           stack->Recommendation.Intent == Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn;
}

bool VisualStateManager::ShowGradePanels() const {
    return IsTowerReady() && IsViewMode(Game::Startup::GameViewMode::Tower);
}

bool VisualStateManager::CanDisplayRoamingVisualsOnLocalTower() const {
    return IsTowerReady() && IsViewMode(Game::Startup::GameViewMode::Roaming);
}

}  // namespace Game::Tower
