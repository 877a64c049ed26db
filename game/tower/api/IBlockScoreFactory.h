#pragma once

#include <memory>

#include "base/pools/ExtendedObjectPool.h"

namespace Game::Tower {

class BlockScore;

// Lends the score markers that a tower row shows on its blocks' edges; disposing the
// handle gives the marker back.
class IBlockScoreFactory {
public:
    using Handle = Base::Pools::ExtendedPooledObject<std::shared_ptr<BlockScore>>;

    virtual ~IBlockScoreFactory() = default;
    virtual Handle CreateBlockScore() = 0;
};

}  // namespace Game::Tower
