#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/api/ITowerBuilder.h"
#include "game/tower/api/testing/FakeTower.h"

namespace Game::Tower::Testing {

// The builder as a test plays it. Every call is recorded with its arguments and token.
// A generation answers with the next queued result (true without one); a repaint runs
// the test's OnRepaint on the tower (nothing without one). With Hold on, generations and
// repaints wait until the test answers them (Answer, in call order), also after their
// token was cancelled: a late answer is the test's to give. Like the real builder, a call
// whose token is already cancelled ends cancelled before it touches the tower, and a
// repaint puts the tower in Repainting while it runs and back in Ready when it ends.
//
// Towers come from a pool of FakeTowers owned by the builder: a released tower is cleared
// and handed out again; a tower released twice, or not the builder's, changes nothing.
class FakeTowerBuilder final : public ITowerBuilder {
public:
    enum class Operation { DownloadAndGenerate, Generate, Repaint, RepaintWithOwnConfig, GetTower, ReleaseTower };

    struct Call {
        Game::Tower::Testing::FakeTowerBuilder::Operation Operation = Operation::Repaint;
        IKorvoTower* Tower = nullptr;
        std::optional<std::string> StudentId;
        std::shared_ptr<Game::PlatformData::LumenspireStack> Stack;
        TowerGenerationFlags GenerationFlags = TowerGenerationFlags::None;
        BlockObjectKind BlocksKind = BlockObjectKind::Normal;
        int YieldEveryXBlocks = 0;
        bool UseAllGradeRange = false;
        bool AllowGradesCutoff = false;
        std::optional<TowerRepaintArguments> Args;
        Platform::Engine::Vector3 Position;
        bool IsStandalone = false;
        Platform::Async::CancellationToken Token;
    };

    std::vector<Call> Calls;
    std::deque<bool> Results;
    bool Hold = false;
    std::function<void(IKorvoTower&, const TowerRepaintArguments&)> OnRepaint;

    Platform::Async::Task<bool> DownloadAndGenerateTowerAsync(
        IKorvoTower& tower, std::shared_ptr<const Game::PlatformData::LumenspireStudent> user,
        TowerGenerationFlags generationFlags, BlockObjectKind blockObjectKind, int yieldEveryXBlocks,
        bool useAllGradeRange, bool allowGradesCutoff, Platform::Async::CancellationToken cancellationToken) override {
        Record(Operation::DownloadAndGenerate, &tower, user, nullptr, generationFlags, blockObjectKind,
               yieldEveryXBlocks, useAllGradeRange, allowGradesCutoff, cancellationToken);
        return Generation(cancellationToken);
    }

    Platform::Async::Task<bool> GenerateTowerAsync(IKorvoTower& tower,
                                                   std::shared_ptr<const Game::PlatformData::LumenspireStudent> user,
                                                   std::shared_ptr<Game::PlatformData::LumenspireStack> stack,
                                                   TowerGenerationFlags generationFlags,
                                                   BlockObjectKind blockObjectKind, int yieldEveryXBlocks,
                                                   bool useAllGradeRange, bool allowGradesCutoff,
                                                   Platform::Async::CancellationToken cancellationToken) override {
        Record(Operation::Generate, &tower, user, std::move(stack), generationFlags, blockObjectKind, yieldEveryXBlocks,
               useAllGradeRange, allowGradesCutoff, cancellationToken);
        return Generation(cancellationToken);
    }

    Platform::Async::Task<void> RepaintTowerAsync(IKorvoTower& tower, TowerRepaintArguments args,
                                                  Platform::Async::CancellationToken cancellationToken) override {
        Call call;
        call.Operation = Operation::Repaint;
        call.Tower = &tower;
        call.Args = args;
        call.Token = cancellationToken;
        Calls.push_back(call);
        return Repaint(this, &tower, args, cancellationToken, Hold ? HoldNext() : Platform::Async::FromResult(true));
    }

    Platform::Async::Task<void> RepaintTowerAsync(IKorvoTower& tower,
                                                  Platform::Async::CancellationToken cancellationToken) override {
        Call call;
        call.Operation = Operation::RepaintWithOwnConfig;
        call.Tower = &tower;
        call.Token = cancellationToken;
        Calls.push_back(call);
        return Repaint(this, &tower, TowerRepaintArguments{}, cancellationToken,
                       Hold ? HoldNext() : Platform::Async::FromResult(true));
    }

    IKorvoTower* GetTower(Platform::Engine::Vector3 position, bool isStandalone) override {
        Call call;
        call.Operation = Operation::GetTower;
        call.Position = position;
        call.IsStandalone = isStandalone;
        if (_free.empty()) {
            _made.push_back(std::make_unique<FakeTower>(false));
            _free.push_back(_made.back().get());
        }
        FakeTower* tower = _free.back();
        _free.pop_back();
        tower->state = TowerState::None;
        _lent.push_back(tower);
        call.Tower = tower;
        Calls.push_back(call);
        return tower;
    }

    void ReleaseTower(IKorvoTower& tower) override {
        Call call;
        call.Operation = Operation::ReleaseTower;
        call.Tower = &tower;
        Calls.push_back(call);
        const auto lent = std::find(_lent.begin(), _lent.end(), &tower);
        if (lent == _lent.end()) return;
        (*lent)->Clear();
        (*lent)->state = TowerState::None;
        _free.push_back(*lent);
        _lent.erase(lent);
    }

    // Answers the oldest held call (a generation with result; a repaint ignores it);
    // false when none is held.
    bool Answer(bool result = true) {
        if (_held.empty()) return false;
        auto source = std::move(_held.front());
        _held.pop_front();
        return source.TrySetResult(result);
    }
    std::size_t HeldCount() const { return _held.size(); }

    // Towers handed out and not given back; towers ever made.
    std::size_t LentCount() const { return _lent.size(); }
    std::size_t MadeCount() const { return _made.size(); }
    bool IsLent(const IKorvoTower* tower) const { return std::find(_lent.begin(), _lent.end(), tower) != _lent.end(); }

    std::vector<Call> CallsOf(Operation operation) const {
        std::vector<Call> found;
        for (const Call& call : Calls) {
            if (call.Operation == operation) found.push_back(call);
        }
        return found;
    }

private:
    void Record(Operation operation, IKorvoTower* tower,
                std::shared_ptr<const Game::PlatformData::LumenspireStudent> user,
                std::shared_ptr<Game::PlatformData::LumenspireStack> stack, TowerGenerationFlags flags,
                BlockObjectKind kind, int yieldEveryXBlocks, bool useAllGradeRange, bool allowGradesCutoff,
                Platform::Async::CancellationToken token) {
        Call call;
        call.Operation = operation;
        call.Tower = tower;
        call.StudentId = user ? user->StudentId : std::nullopt;
        call.Stack = std::move(stack);
        call.GenerationFlags = flags;
        call.BlocksKind = kind;
        call.YieldEveryXBlocks = yieldEveryXBlocks;
        call.UseAllGradeRange = useAllGradeRange;
        call.AllowGradesCutoff = allowGradesCutoff;
        call.Token = std::move(token);
        Calls.push_back(call);
    }

    Platform::Async::Task<bool> HoldNext() {
        _held.emplace_back();
        return _held.back().GetTask();
    }

    Platform::Async::Task<bool> Generation(Platform::Async::CancellationToken token) {
        if (token.IsCancellationRequested()) {
            return Platform::Async::FromException<bool>(
                std::make_exception_ptr(Platform::Async::OperationCanceledException()));
        }
        if (Hold) return HoldNext();
        bool result = true;
        if (!Results.empty()) {
            result = Results.front();
            Results.pop_front();
        }
        return Platform::Async::FromResult(result);
    }

    static Platform::Async::Task<void> Repaint(FakeTowerBuilder* self, IKorvoTower* tower, TowerRepaintArguments args,
                                               Platform::Async::CancellationToken token,
                                               Platform::Async::Task<bool> held) {
        token.ThrowIfCancellationRequested();
        tower->SetState(TowerState::Repainting, TowerStateChangeTrigger::Repaint, args.FocusCamera);
        if (self->OnRepaint) self->OnRepaint(*tower, args);
        co_await held;
        tower->SetState(TowerState::Ready, TowerStateChangeTrigger::Repaint, args.FocusCamera);
    }

    std::vector<std::unique_ptr<FakeTower>> _made;
    std::vector<FakeTower*> _free;
    std::vector<FakeTower*> _lent;
    std::deque<Platform::Async::TaskCompletionSource<bool>> _held;
};

}  // namespace Game::Tower::Testing
