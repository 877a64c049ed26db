/*
 * Plays a player's tower for tests, answering from public fields read at the moment of each call.
 * FakeStack supplies the progress numbers that DataContext hands out, while the active and default
 * stacks are held separately, so a completion written to the active stack leaves those numbers as
 * they were. Status listeners are kept by id and run synchronously inside SetState.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/api/ILumenspireStackProgress.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerEntity.h"

namespace Game::Tower::Testing {

// A stack reading set by the test.
class FakeStack final : public ILumenspireStackProgress {
public:
    bool completedDailyBlock = false;
    int streak = 0;
    int completedStandards = 0;
    Game::Tower::XpDetails xp;
    std::optional<Game::Tower::LumenspireGradeProgress> grade;

    bool CompletedDailyBlock() const override { return completedDailyBlock; }
    Game::Tower::DailyStreakProgress CalculateDailyStreakProgress(bool completed) const override {
        // Ignores the streak field: true gives 1 of 1 at 1.0, false gives 0 of 1 at 0.0.
        return {completed ? 1 : 0, 1, completed ? 1.0f : 0.0f};
    }
    int CalculateStreakCount(int forceMinCount) const override {
        // The larger of the two: streak 0 with a minimum of 1 gives 1, streak 3 gives 3.
        return streak > forceMinCount ? streak : forceMinCount;
    }
    int CompletedStandardsCount() const override { return completedStandards; }
    Game::Tower::XpDetails GetXpDetails() const override { return xp; }
    std::optional<Game::Tower::LumenspireGradeProgress> GetCurrentGrade() const override { return grade; }
};

// A tower whose owner, state, stack, centre and spawn points the test sets; SetState
// raises the status event as a real tower does.
class FakeTower final : public IPlayerTower {
public:
    FakeTower() = default;
    explicit FakeTower(bool isMine) : mine(isMine) {}

    bool mine = false;
    // Writing this field directly tells no listener; SetState does.
    Game::Tower::TowerState state = Game::Tower::TowerState::Ready;
    FakeStack stack;
    // False makes DataContext return null; ActiveStack is not affected.
    bool hasStack = true;
    Platform::Engine::Transform* center = nullptr;
    std::vector<Platform::Engine::Transform*> spawnPoints;
    Stack activeStack;
    Stack defaultStack;
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> owner;
    // Each completion written, in order; also applied to the active stack.
    struct Completion {
        std::string PlatformStandardId;
        std::optional<Base::Results::UtcDateTime> CompletedAt;
        std::optional<float> Percentage;
    };
    std::vector<Completion> completions;
    // The blocks by platform standard id, in tower order.
    std::vector<std::pair<std::string, ITowerBlock*>> blocks;

    bool IsMyTower() const override { return mine; }
    Game::Tower::TowerState TowerState() const override { return state; }
    std::optional<std::string> CurrentGradeShortName() const override { return std::nullopt; }
    const Game::Tower::ILumenspireStackProgress* DataContext() const override { return hasStack ? &stack : nullptr; }
    Stack ActiveStack() const override { return activeStack; }
    Stack GetDefaultStack() const override { return defaultStack; }
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> Owner() const override { return owner; }
    void UpdateStandardCompletion(const std::string& platformStandardId,
                                  std::optional<Base::Results::UtcDateTime> completedAt,
                                  std::optional<float> percentage) override {
        // Recorded first and unconditionally, so a test sees the write even when no active stack
        // is set.
        completions.push_back({platformStandardId, completedAt, percentage});
        if (activeStack) activeStack->UpdateStandardCompletion(platformStandardId, completedAt, percentage);
    }
    ITowerBlock* GetFirstVisibleBlock(const std::string& platformStandardId) const override {
        for (const auto& [id, block] : blocks) {
            // An empty id matches nothing, and a hidden block is passed over, so a later visible
            // block with the same id is returned.
            if (!platformStandardId.empty() && id == platformStandardId && block->IsVisible()) return block;
        }
        return nullptr;
    }
    Platform::Engine::Transform* CenterOfMass() const override { return center; }
    std::vector<Platform::Engine::Transform*> DragonSpawnPoints() const override { return spawnPoints; }
    std::uint64_t AddTowerStatusChangedListener(StatusChangedListener listener) override {
        // Ids start at 1 and are not reused after a removal.
        _listeners[++_lastId] = std::move(listener);
        return _lastId;
    }
    void RemoveTowerStatusChangedListener(std::uint64_t id) override { _listeners.erase(id); }

    void SetState(Game::Tower::TowerState newState) {
        // Set before the listeners run, so one that asks TowerState reads the new value. An
        // unchanged state is announced too.
        state = newState;
        // Iterates over a copy, so a listener may add or remove listeners: one added waits for the
        // next change, one removed during the round is still called.
        const auto listeners = _listeners;
        for (const auto& [id, listener] : listeners) listener(*this, newState);
    }
    std::size_t ListenerCount() const { return _listeners.size(); }

private:
    std::map<std::uint64_t, StatusChangedListener> _listeners;
    std::uint64_t _lastId = 0;
};

}  // namespace Game::Tower::Testing
