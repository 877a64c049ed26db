#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/startup/api/Config/StudentConditions.h"
#include "game/startup/api/Config/TowerRepaintConfig.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Startup {

// The game's general tunable values (content/config/GameConfig.json). The members hold
// the defaults; the testing settings tab changes some of them while the game runs.
class GameConfig {
public:
    int DefaultGradeCountBelowCurrent = 2;
    int DefaultGradeCountAboveCurrent = 1;
    std::string LearningAppName = "Lumenspire";
    std::string Subject = "Math";
    std::string SubjectId = "fb375793-75d8-11ea-b707-067ee555162f";
    int MaxResourceRecommendationCount = 1;
    std::string DailyQuizSelectionAlgorithm = "Check Unknown";
    std::string DailyQuizScope = "8";
    int DailyQuizNumberOfQuestions = 5;
    // The refresh loop never waits less than MinimumAutoRefreshIntervalSeconds.
    float AutoRefreshTowerIntervalInSeconds = 300;
    Game::Startup::ApplicationFocusFlags ApplicationFocusFlags = Game::Startup::ApplicationFocusFlags::None;
    bool SimulateIsGuideAccount = false;
    bool SimulateRecommendedBlockChangedOnTowerRefresh = false;
    std::uint32_t VisibleTowerRowsOffset = 0;
    std::uint32_t TopRowCountToFocusCameraOn = 10;
    // SAT score per grade; index = grade order - 1.
    std::vector<std::uint32_t> gradesSATScores = std::vector<std::uint32_t>(12, 0);
    std::vector<SchoolShopCategoryConditionGroup> SchoolsShopCategoryConditions;
    std::string EdulasticUrl = "https://app.edulastic.com/";
    // Store Items Fetch Settings
    bool UseGradeParameterInStoreItems = false;
    TowerRepaintConfig LocalTowerRepaintConfig;
    TowerRepaintConfig ForeignTowersRepaintConfig;
    bool SimulateDailyBlockCompletedStatus = false;
    int SimulatedStreakCountIfNoStreak = 3;
    int FriendsLimit = 10;
    // 0 or less: blocks without a reward of their own pay nothing.
    int DefaultCoinsPerBlock = 10;
    std::string ReferralLink = "https://lumenspire.example/";
    std::string DeepLinkPrefix = "brightmantle://";
    // 0 or less: a used referral pays no coins.
    int ReferralUsedCoins = 10000;

    // A zero or negative interval would spin the refresh loop; one second is the least.
    static constexpr float MinimumAutoRefreshIntervalSeconds = 1.0f;

    // gradesSATScores[gradeOrder - 1]; 0 for an order outside the array.
    std::uint32_t GetSATScoreFromGrade(int gradeOrder) const;
    // The pause between two automatic tower refreshes: the configured one, at least 1 s.
    float GetAutoRefreshTowerInterval() const;
};

KORVO_JSON_MEMBERS(
    GameConfig, Platform::Json::Member("DefaultGradeCountBelowCurrent", &GameConfig::DefaultGradeCountBelowCurrent),
    Platform::Json::Member("DefaultGradeCountAboveCurrent", &GameConfig::DefaultGradeCountAboveCurrent),
    Platform::Json::Member("LearningAppName", &GameConfig::LearningAppName),
    Platform::Json::Member("Subject", &GameConfig::Subject),
    Platform::Json::Member("SubjectId", &GameConfig::SubjectId),
    Platform::Json::Member("MaxResourceRecommendationCount", &GameConfig::MaxResourceRecommendationCount),
    Platform::Json::Member("DailyQuizSelectionAlgorithm", &GameConfig::DailyQuizSelectionAlgorithm),
    Platform::Json::Member("DailyQuizScope", &GameConfig::DailyQuizScope),
    Platform::Json::Member("DailyQuizNumberOfQuestions", &GameConfig::DailyQuizNumberOfQuestions),
    Platform::Json::Member("AutoRefreshTowerIntervalInSeconds", &GameConfig::AutoRefreshTowerIntervalInSeconds),
    Platform::Json::Member("ApplicationFocusFlags", &GameConfig::ApplicationFocusFlags),
    Platform::Json::Member("SimulateIsGuideAccount", &GameConfig::SimulateIsGuideAccount),
    Platform::Json::Member("SimulateRecommendedBlockChangedOnTowerRefresh",
                           &GameConfig::SimulateRecommendedBlockChangedOnTowerRefresh),
    Platform::Json::Member("VisibleTowerRowsOffset", &GameConfig::VisibleTowerRowsOffset),
    Platform::Json::Member("TopRowCountToFocusCameraOn", &GameConfig::TopRowCountToFocusCameraOn),
    Platform::Json::Member("gradesSATScores", &GameConfig::gradesSATScores),
    Platform::Json::Member("SchoolsShopCategoryConditions", &GameConfig::SchoolsShopCategoryConditions),
    Platform::Json::Member("EdulasticUrl", &GameConfig::EdulasticUrl),
    Platform::Json::Member("UseGradeParameterInStoreItems", &GameConfig::UseGradeParameterInStoreItems),
    Platform::Json::Member("LocalTowerRepaintConfig", &GameConfig::LocalTowerRepaintConfig),
    Platform::Json::Member("ForeignTowersRepaintConfig", &GameConfig::ForeignTowersRepaintConfig),
    Platform::Json::Member("SimulateDailyBlockCompletedStatus", &GameConfig::SimulateDailyBlockCompletedStatus),
    Platform::Json::Member("SimulatedStreakCountIfNoStreak", &GameConfig::SimulatedStreakCountIfNoStreak),
    Platform::Json::Member("FriendsLimit", &GameConfig::FriendsLimit),
    Platform::Json::Member("DefaultCoinsPerBlock", &GameConfig::DefaultCoinsPerBlock),
    Platform::Json::Member("ReferralLink", &GameConfig::ReferralLink),
    Platform::Json::Member("DeepLinkPrefix", &GameConfig::DeepLinkPrefix),
    Platform::Json::Member("ReferralUsedCoins", &GameConfig::ReferralUsedCoins))

}  // namespace Game::Startup
