#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"
#include "game/platformdata/api/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/TowerBuildArguments.h"

namespace Game::Tower {

// Turns learning stacks into towers in the world: the own tower when the student's data
// and the local tower base are there, repaints for another grade range, and pooled towers
// of other students. Every operation runs on the main thread and completes when its work
// is done; a cancelled token ends it without touching the tower further.
class ITowerBuilder {
public:
    virtual ~ITowerBuilder() = default;

    // Downloads the student's stack, then generates the tower from it; false when either fails.
    virtual Platform::Async::Task<bool> DownloadAndGenerateTowerAsync(
        IKorvoTower& tower, std::shared_ptr<const Game::PlatformData::LumenspireStudent> user,
        TowerGenerationFlags generationFlags, BlockObjectKind blockObjectKind, int yieldEveryXBlocks,
        bool useAllGradeRange, bool allowGradesCutoff, Platform::Async::CancellationToken cancellationToken) = 0;
    // Builds the tower for the student's stack; false when it could not be built.
    virtual Platform::Async::Task<bool> GenerateTowerAsync(
        IKorvoTower& tower, std::shared_ptr<const Game::PlatformData::LumenspireStudent> user,
        std::shared_ptr<Game::PlatformData::LumenspireStack> stack, TowerGenerationFlags generationFlags,
        BlockObjectKind blockObjectKind, int yieldEveryXBlocks, bool useAllGradeRange, bool allowGradesCutoff,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // Builds the tower's blocks again for the range the arguments choose.
    virtual Platform::Async::Task<void> RepaintTowerAsync(IKorvoTower& tower, TowerRepaintArguments args,
                                                          Platform::Async::CancellationToken cancellationToken) = 0;
    // The same with the tower's own repaint configuration (own or foreign tower).
    virtual Platform::Async::Task<void> RepaintTowerAsync(IKorvoTower& tower,
                                                          Platform::Async::CancellationToken cancellationToken) = 0;
    // A tower from its pool, put on the ground at the position; null when none can be made.
    virtual IKorvoTower* GetTower(Platform::Engine::Vector3 position, bool isStandalone) = 0;
    // Clears the tower and gives it back to its pool.
    virtual void ReleaseTower(IKorvoTower& tower) = 0;
};

}  // namespace Game::Tower
