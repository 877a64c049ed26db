#pragma once

#include "game/platformdata/api/Fwd.h"

namespace Game::Tower {

class BlockGroupSelectionEventArgs;
class BlockSelectionEventArgs;
struct DailyStreakProgress;
class IBlockGroup;
class IBlockLearningRow;
class IKorvoTower;
class IGlobalShaderProperties;
class ILodLevelSource;
class ILumenspireStackDataProcessor;
class ILumenspireStackProgress;
class IMainEnvironmentTerrain;
class IPlayerTower;
class ITowerBlock;
class ITowerBuilder;
class IOnDemandStackDownloader;
class ITowerDownloaderService;
class ITowerRefreshService;
class ITowerEntity;
class ITowerController;
class ITowerInputController;
class ITowerInputStateProvider;
class ITowerSearchService;
class IVisualStateManager;
class IWorldCamera;
class KorvoTowerCullStateChangeEventArgs;
struct LumenspireGradeProgress;
struct LumenspireStackDownload;
class StandaloneTowerEventArgs;
class StandaloneTowerPlayer;
class TowerBaseReadyEventArgs;
struct GradeRangeParameters;
struct TowerRepaintArguments;
class TowerBaseSpawnEventArgs;
class TowerRefreshStateChangedEventArgs;
class TowerSearchEventArgs;
class TowerRecommendedStepChangeEventArgs;
class TowerStatusChangedEventArgs;
struct XpDetails;

class IPlayerTowerBase;
struct TowerBlockEdge;
struct TowerBlockHeightInformation;
struct TowerGradeHeightInformation;

// The tower's scene components, named by the contract and the messages: only pointers to
// them are held outside the tower's own code.
class TowerBlock;       // a block of a student's tower
class TowerBlockGroup;  // a grade's group of blocks in a tower
class TowerRow;         // a row of three blocks in a tower
// The recommended standard of a student's stack with its grade and the queued next ones:
// the stack model's own record, which the tower's messages carry.
using LumenspireStackRuntimeRecommendationInfo = Game::PlatformData::LumenspireStackRuntimeRecommendationInfo;

}  // namespace Game::Tower
