#pragma once

#include <vector>

#include "Platform/Ui/Fwd.h"
#include "game/platformdata/api/LumenspireStack.h"

namespace Game::Tower {

// A learning row of the block popup as the code that starts learning from it sees it: the
// standard of the block the row shows and the row's buttons that start learning on it.
class IBlockLearningRow {
public:
    virtual ~IBlockLearningRow() = default;

    // The shown block's standard, as the block holds it now; none before the row is first
    // painted and once its block went back to its pool.
    virtual const Game::PlatformData::LumenspireStackStandard* BlockStandard() const = 0;
    // The buttons that start learning on the shown block (enabled only on the own tower).
    virtual std::vector<Platform::Ui::Button*> TriggerButtons() const = 0;
};

}  // namespace Game::Tower
