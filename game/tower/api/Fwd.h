#pragma once

namespace Game::Tower {

struct BlockGroupSelectionEventArgs;
struct BlockSelectionEventArgs;
struct DailyStreakProgress;
class IKorvoTower;
class ILumenspireStackDataProcessor;
class ILumenspireStackProgress;
class IMainEnvironmentTerrain;
class IPlayerTower;
class ITowerDownloaderService;
class ITowerInputController;
class ITowerSearchService;
class IVisualStateManager;
class IWorldCamera;
class KorvoTowerCullStateChangeEventArgs;
struct LumenspireGradeProgress;
struct LumenspireStackDownload;
class StandaloneTowerEventArgs;
class StandaloneTowerPlayer;
class TowerBaseReadyEventArgs;
class TowerBaseSpawnEventArgs;
class TowerRefreshStateChangedEventArgs;
class TowerSearchEventArgs;
class TowerRecommendedStepChangeEventArgs;
class TowerStatusChangedEventArgs;
struct XpDetails;

// Named by the messages before their owner defines them: only pointers to them are held.
class TowerBlock;        // a block of a student's tower
class TowerBlockGroup;   // a grade's group of blocks in a tower
class IPlayerTowerBase;  // the tower-base component of a player
// The recommended standard of a student's stack with its grade and the queued next ones.
class LumenspireStackRuntimeRecommendationInfo;

}  // namespace Game::Tower
