#include "tests/HudChecks.h"

#include "Platform/Engine/SceneManager.h"
#include "game/hud/Currency/CoinGainEffect.h"
#include "game/hud/Display/AdminOrGuideHUD.h"
#include "game/hud/Display/FPSCounter.h"
#include "game/hud/Display/GameViewModeUI.h"
#include "game/hud/Display/HUDDisplay.h"
#include "game/hud/Display/HUDUserInfo.h"
#include "game/hud/Display/LuckDisplay.h"
#include "game/hud/Mobile/MobileHUD.h"
#include "game/hud/Tower/TowerRefreshUI.h"

namespace App::Testing {

namespace {

template <class T>
void Check(const Platform::Engine::SceneManager& scenes, const char* name, std::vector<std::string>& notLive) {
    const T* component = scenes.FindObjectOfType<T>(true);
    if (!component) {
        notLive.push_back(std::string(name) + " is missing");
    } else if (!component->Initialized()) {
        notLive.push_back(std::string(name) + " is not injected");
    } else if (!component->Subscribed()) {
        notLive.push_back(std::string(name) + " is not listening");
    }
}

}  // namespace

std::vector<std::string> HudElementsNotLive(const Platform::Engine::SceneManager& scenes) {
    std::vector<std::string> notLive;
    Check<Game::Hud::HUDDisplay>(scenes, "HUDDisplay", notLive);
    Check<Game::Hud::HUDUserInfo>(scenes, "HUDUserInfo", notLive);
    Check<Game::Hud::LuckDisplay>(scenes, "LuckDisplay", notLive);
    Check<Game::Hud::GameViewModeUI>(scenes, "GameViewModeUI", notLive);
    Check<Game::Hud::AdminOrGuideHUD>(scenes, "AdminOrGuideHUD", notLive);
    Check<Game::Hud::FPSCounter>(scenes, "FPSCounter", notLive);
    Check<Game::Hud::TowerRefreshUI>(scenes, "TowerRefreshUI", notLive);
    Check<Game::Hud::CoinGainEffect>(scenes, "CoinGainEffect", notLive);
    Check<Game::Hud::MobileHUD>(scenes, "MobileHUD", notLive);
    return notLive;
}

std::vector<std::string> UnresolvedDependencies(const std::vector<std::string>& lines) {
    std::vector<std::string> unresolved;
    for (const std::string& line : lines) {
        if (line.find("Cannot resolve") != std::string::npos ||
            line.find("not found in the loaded scenes") != std::string::npos) {
            unresolved.push_back(line);
        }
    }
    return unresolved;
}

}  // namespace App::Testing
