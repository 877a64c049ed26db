#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/StudentData/GameStudentDataLoadedEventArgs.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameState.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Settings/GameSetting.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/Builder/TowerBuilderConfig.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerBuilder.h"
#include "game/tower/api/ITowerDownloaderService.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Tower {

// Which grades, which blocks and how one construction of a tower runs.
struct TowerConstructionArgs {
    int MinGradeIndex = 0;
    int MaxGradeIndex = 0;
    TowerStateChangeTrigger ChangeTrigger = TowerStateChangeTrigger::Create;
    Game::Tower::BlockObjectKind BlockObjectKind = Game::Tower::BlockObjectKind::Normal;
    bool ChangeCameraFocus = false;
    // 0 or less never yields.
    int YieldEveryXBlocks = 0;
    bool AllowGradesCutoff = false;
};

// Builds towers out of pooled objects: one group per grade, rows of three blocks turned a
// quarter each row, a block per standard from the pool of its state and kind, locked
// above the visible part. It builds the own tower once both the student's data and (in
// multiplayer) the local tower base are there, rebuilds it when the chosen grade range
// changes, and lends standalone towers to the other students' towers.
//
// The pools live under one root object in the own tower's scene, made when first needed
// (the root scope exists before the world does); when that scene goes, they are made
// anew on the next use.
class KorvoTowerBuilder final : public ITowerBuilder, public Platform::Di::IDisposable {
public:
    using Stack = std::shared_ptr<Game::PlatformData::LumenspireStack>;
    using Student = std::shared_ptr<const Game::PlatformData::LumenspireStudent>;
    // The turn every construction gives a tower on top of its start pose.
    static constexpr Platform::Engine::Vector3 TowerBlocksRotationOffset{0.0f, 45.0f, 0.0f};
    static constexpr int BlocksPerRow = 3;
    static constexpr const char* RootObjectName = "Korvo Tower Builder";

    explicit KorvoTowerBuilder(Platform::Di::IObjectResolver& resolver);
    ~KorvoTowerBuilder() override;
    KorvoTowerBuilder(const KorvoTowerBuilder&) = delete;
    KorvoTowerBuilder& operator=(const KorvoTowerBuilder&) = delete;

    Platform::Async::Task<bool> DownloadAndGenerateTowerAsync(IKorvoTower& tower, Student user,
                                                              TowerGenerationFlags generationFlags,
                                                              Game::Tower::BlockObjectKind blockObjectKind,
                                                              int yieldEveryXBlocks, bool useAllGradeRange,
                                                              bool allowGradesCutoff,
                                                              Platform::Async::CancellationToken token) override;
    Platform::Async::Task<bool> GenerateTowerAsync(IKorvoTower& tower, Student user, Stack stack,
                                                   TowerGenerationFlags generationFlags,
                                                   Game::Tower::BlockObjectKind blockObjectKind, int yieldEveryXBlocks,
                                                   bool useAllGradeRange, bool allowGradesCutoff,
                                                   Platform::Async::CancellationToken token) override;
    Platform::Async::Task<void> RepaintTowerAsync(IKorvoTower& tower, TowerRepaintArguments args,
                                                  Platform::Async::CancellationToken token) override;
    Platform::Async::Task<void> RepaintTowerAsync(IKorvoTower& tower,
                                                  Platform::Async::CancellationToken token) override;
    IKorvoTower* GetTower(Platform::Engine::Vector3 position, bool isStandalone) override;
    void ReleaseTower(IKorvoTower& tower) override;
    void Dispose() override;

    // What the pools hold, for the owner's checks: every object made and not destroyed,
    // and those lent out.
    struct PoolCounts {
        int All = 0;
        int Active = 0;
        friend bool operator==(const PoolCounts&, const PoolCounts&) = default;
    };
    PoolCounts CountPooled() const;
    Platform::Engine::GameObject* Root() const { return _mainTransform.Get(); }

private:
    template <class T>
    using Pool = Base::Pools::ExtendedObjectPool<T*>;
    using BlockPools = std::map<Game::PlatformData::LumenspireStackStandardState,
                                std::map<Game::Tower::BlockObjectKind, std::unique_ptr<Pool<TowerBlock>>>>;

    Platform::Async::Task<void> OnStudentDataLoaded(
        std::shared_ptr<const Game::PlatformData::GameStudentDataLoadedEventArgs> args,
        Platform::Async::CancellationToken token);
    Platform::Async::Task<void> OnSettingChanged(Game::Startup::GameSetting setting);
    void OnGameStateChanged(Game::Startup::GameState state);
    void OnTowerBaseReady(const TowerBaseReadyEventArgs& args);
    Platform::Async::Task<void> TryGenerateTower(std::optional<Platform::Engine::Vector3> towerPosition,
                                                 Platform::Async::CancellationToken token);
    Platform::Async::Task<void> ResizeTowerAsync(Platform::Async::CancellationToken token);
    Platform::Async::Task<void> ConstructTowerAsync(IKorvoTower& tower, TowerConstructionArgs args,
                                                    Platform::Async::CancellationToken token);
    Platform::Async::Task<std::vector<TowerBlock*>> CreateTowerBlocksAsync(IKorvoTower& tower,
                                                                           TowerConstructionArgs args,
                                                                           Platform::Async::CancellationToken token);
    void InitializeTowerLayout(IKorvoTower& tower, Game::Tower::BlockObjectKind kind);
    void PlaceTowerOnTheGround(IKorvoTower& tower);
    void SetAndNotifyTowerReady(IKorvoTower& tower, const TowerConstructionArgs& args);
    // The selected range kept within the stack's grades; none for a stack without grades.
    static std::optional<Game::Startup::GradeRange> ClampToGrades(Game::Startup::GradeRange range,
                                                                  const Game::PlatformData::LumenspireStack& stack);
    Pool<TowerBlock>& BlockPool(Game::PlatformData::LumenspireStackStandardState state,
                                Game::Tower::BlockObjectKind kind);
    // Makes the root object and the pools unless they stand; false without an own tower.
    bool EnsurePools();
    void DropPools();
    IKorvoTower* PlayerTower();
    bool RootAlive() const { return static_cast<bool>(_mainTransform); }
    template <class T>
    std::unique_ptr<Pool<T>> MakePool(const char* name, Platform::Engine::Transform* container,
                                      TowerObjectTemplate<T> objectTemplate, int capacity, bool fill);

    Platform::Di::IObjectResolver& _resolver;
    std::shared_ptr<TowerBuilderConfig> _towerBuilderConfig;
    std::shared_ptr<Game::UI::INotificationService> _notificationService;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Game::Startup::IGameSettings> _gameSettings;
    std::shared_ptr<ITowerDownloaderService> _towerDownloaderService;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localizationDatabase;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<IPlayerTower> _playerTower;
    std::vector<Platform::Bus::Subscription> _subscriptions;

    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _mainTransform;
    std::unique_ptr<Pool<TowerRow>> _rowsPool;
    std::unique_ptr<Pool<TowerBlockGroup>> _blockGroupsPool;
    std::unique_ptr<Pool<KorvoTower>> _towersPool;
    std::unique_ptr<Pool<KorvoTower>> _standaloneTowersPool;
    BlockPools _blockPools;
    // The pose each tower had before its first construction: every construction turns it
    // from there, so repeated builds never add up.
    std::map<const IKorvoTower*, Platform::Engine::Quaternion> _startRotations;

    bool _isTowerReady = false;
    bool _canUseGameStudentDataForTowerGeneration = false;
    std::shared_ptr<const Game::PlatformData::GameStudentDataLoadedEventArgs> _storedGameStudentDataLoadedEventArgs;
    Platform::Async::CancellationToken _towerGeneratorCancellationToken;
    // Where the local base stands; until a base is known the own tower stays where the
    // world scene put it.
    std::optional<Platform::Engine::Vector3> _towerPosition;
    Game::Startup::GameState _gameState = Game::Startup::GameState::UpdateCheck;
    bool _disposed = false;
};

}  // namespace Game::Tower
