#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/pools/ExtendedObjectPool.h"
#include "game/tower/api/IBlockScoreFactory.h"

namespace Game::Tower::Testing {

// Lends markers made by the test's function from a pool of its own, so a test can count
// what is lent and given back.
class FakeBlockScoreFactory final : public IBlockScoreFactory {
public:
    using Create = std::function<std::shared_ptr<BlockScore>()>;

    explicit FakeBlockScoreFactory(Create create) : pool(std::move(create), {}, {}, {}) {}

    Handle CreateBlockScore() override {
        ++created;
        return pool.GetPooled();
    }

    Base::Pools::ExtendedObjectPool<std::shared_ptr<BlockScore>> pool;
    int created = 0;
};

}  // namespace Game::Tower::Testing
