/*
 * Carries a refresh of the own tower from its trigger to the repaint. The periodic loop and a
 * regained focus both go through RefreshTowerAsync, which replaces an earlier refresh, downloads
 * the stack, stores it, fits the grade range and repaints. UpdateTowerWithNewStackAsync joins that
 * path at the storing step, while RefreshRecommendedStepAsync swaps only the recommended steps and
 * then runs the same two repaints. Each of these takes a Target at its start and checks it again
 * after waits, because the student can change while a coroutine is suspended. The loop and the
 * refresh wrapper also share _alive, which outlives the service.
 */
#include "game/tower/Refresh/TowerRefreshService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/api/ITowerEntity.h"
#include "game/tower/api/TowerBuildArguments.h"

namespace Game::Tower {

using Game::PlatformData::LumenspireStack;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Log::Debug;

namespace {

// Gives nullopt both for no student and for a student without an id; IsStillCurrent accepts
// neither as a target.
std::optional<std::string> IdOf(const std::shared_ptr<const Game::PlatformData::LumenspireStudent>& student) {
    return student ? student->StudentId : std::nullopt;
}

// A missing stack, a missing recommendation and a missing id all give nullopt, so going from one
// to another does not count as a new recommended step.
std::optional<std::string> RecommendedStandardId(const LumenspireStack* stack) {
    if (!stack || !stack->Recommendation.Standard) return std::nullopt;
    return stack->Recommendation.Standard->PlatformStandardId;
}

// The stack's recommendation, owned with the stack it points into.
std::shared_ptr<const Game::PlatformData::LumenspireStackRuntimeRecommendationInfo> StepOf(
    const std::shared_ptr<LumenspireStack>& stack) {
    // The aliasing constructor shares ownership of the whole stack while pointing at its member,
    // so a subscriber that keeps the step keeps the stack alive too. The stack must not be null
    // here.
    return {stack, &stack->Recommendation};
}

// Cancels a source and leaves the member empty; an empty one is ignored, so repeated calls do
// nothing. The source is moved out first, so code that runs during Cancel() finds the member
// already empty and cannot cancel or replace the same source again.
void CancelAndForget(std::unique_ptr<CancellationTokenSource>& source) {
    if (!source) return;
    std::unique_ptr<CancellationTokenSource> cancelled = std::move(source);
    try {
        cancelled->Cancel();
    } catch (...) {
        // An exception thrown out of Cancel() stops here, because the callers still have a second
        // source to cancel or a new one to create.
        Debug::LogException(std::current_exception());
    }
}

}  // namespace

TowerRefreshService::TowerRefreshService(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()),
      _gameConfig(resolver.Resolve<Game::Startup::GameConfig>()),
      _gameSettings(resolver.Resolve<Game::Startup::IGameSettings>()),
      _downloader(resolver.Resolve<ITowerDownloaderService>()),
      _statePublisher(resolver.Resolve<Platform::Bus::IPublisher<TowerRefreshStateChangedEventArgs>>()),
      _stepPublisher(resolver.Resolve<Platform::Bus::IPublisher<TowerRecommendedStepChangeEventArgs>>()) {
    // The handlers capture this, so the subscriptions must not outlive the service; Dispose drops
    // them.
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<TowerBaseReadyEventArgs>>()->Subscribe(
        [this](const TowerBaseReadyEventArgs& args) { OnTowerBaseReady(args); }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Startup::ApplicationFocusChangedEventArgs>>()->Subscribe(
            [this](const Game::Startup::ApplicationFocusChangedEventArgs& args) { OnFocusChanged(args); }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
                // The handler does its work synchronously and returns a completed task, so the
                // publisher has no refresh to wait for.
                if (args) OnGameStateChanged(args->GameState());
                return Platform::Async::CompletedTask();
            }));
}

TowerRefreshService::~TowerRefreshService() { Dispose(); }

// The flag goes down before the cancels, so a coroutine that is resumed by them already sees the
// service as gone and leaves its members alone.
void TowerRefreshService::Dispose() {
    *_alive = false;
    _subscriptions.Dispose();
    CancelAndForget(_refreshSource);
    CancelAndForget(_loopSource);
}

void TowerRefreshService::OnTowerBaseReady(const TowerBaseReadyEventArgs& args) {
    if (!args.IsLocalPlayer()) return;
    // Stays set when the game leaves GameReady, so the next GameReady can restart the loop without
    // another base event.
    _towerBaseReady = true;
    if (_state != TowerRefreshState::InProgress) StartAutoRefreshService();
}

void TowerRefreshService::OnFocusChanged(const Game::Startup::ApplicationFocusChangedEventArgs& args) {
    if (!args.IsFocused()) return;
    // _autoRefreshInBackground is true only between StartAutoRefreshService and StopRefreshing, so
    // regaining the focus refreshes nothing before the first start or after a stop.
    if (_stateContainer->GameState() != Game::Startup::GameState::GameReady || !_towerBaseReady ||
        !_autoRefreshInBackground || _state == TowerRefreshState::InProgress) {
        return;
    }
    Platform::Async::Forget(RefreshTowerAsync(TowerRefreshSource::ApplicationReFocus));
}

void TowerRefreshService::OnGameStateChanged(Game::Startup::GameState state) {
    if (state == Game::Startup::GameState::GameReady) {
        if (_towerBaseReady && _state != TowerRefreshState::InProgress) StartAutoRefreshService();
        return;
    }
    StopRefreshing();
}

// Cancels the previous loop before starting the next, so repeated ready events do not leave
// several loops refreshing side by side. Each loop holds its own token, so the old one ends even
// though the flag is true again.
void TowerRefreshService::StartAutoRefreshService() {
    CancelAndForget(_loopSource);
    _loopSource = std::make_unique<CancellationTokenSource>();
    _autoRefreshInBackground = true;
    Platform::Async::Forget(AutoRefreshLoopAsync(_loopSource->Token(), _alive));
}

// Any state other than GameReady ends up here. Both the running refresh and the loop are
// cancelled, and None is published even if nothing was running.
void TowerRefreshService::StopRefreshing() {
    CancelAndForget(_refreshSource);
    CancelAndForget(_loopSource);
    _autoRefreshInBackground = false;
    SetState(TowerRefreshState::None, TowerRefreshSource::None);
}

void TowerRefreshService::SetState(TowerRefreshState state, TowerRefreshSource source) {
    // The state is stored before it is published, so a subscriber that asks State() from its
    // handler gets the new value. A throwing subscriber is only logged: RunRefreshAsync calls this
    // outside its try block and must still go on.
    _state = state;
    try {
        _statePublisher->Publish(TowerRefreshStateChangedEventArgs(state, source));
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Inputs: the loop's token and the configured interval, read at each pass. State: none
// but the service's refresh state. Output: one AutoPeriodic refresh per interval, skipped
// while one is InProgress or the loop was switched off. Only the token ends it: a failed
// pass is logged and the next one waits again.
Task<void> TowerRefreshService::AutoRefreshLoopAsync(CancellationToken token, std::shared_ptr<const bool> alive) {
    while (!token.IsCancellationRequested() && *alive) {
        try {
            const double interval = _gameConfig->GetAutoRefreshTowerInterval();
            co_await Platform::Async::Delay(interval, Platform::Async::DelayType::DeltaTime,
                                            Platform::Async::PlayerLoopTiming::Update, token);
            // The service may have been destroyed during the wait. The flag and the token belong
            // to the coroutine, so they are checked before the next line reads a member.
            if (!*alive || token.IsCancellationRequested()) co_return;
            // A skipped pass waits a full interval again instead of refreshing as soon as the
            // other refresh ends.
            if (!_autoRefreshInBackground || _state == TowerRefreshState::InProgress) continue;
            Task<bool> refresh = RefreshTowerAsync(TowerRefreshSource::AutoPeriodic);
            // The loop waits for the refresh, so the next interval starts when it ends: with an
            // interval of 60 and a refresh of 5 seconds, passes begin at about 60 and 125.
            co_await refresh;
        } catch (const OperationCanceledException&) {
            // The pass ends; the loop goes on unless its own token was cancelled or the
            // player loop is shutting down (its waits then end cancelled at once, so going
            // on would spin the shutdown forever).
            const Platform::Async::PlayerLoop* loop = Platform::Async::PlayerLoop::Current();
            if (token.IsCancellationRequested() || (loop && loop->IsShuttingDown())) co_return;
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

// Does not look at the state: a direct call during a refresh cancels that one and takes its place.
// Skipping while InProgress is left to the event handlers and the loop.
Task<bool> TowerRefreshService::RefreshTowerAsync(TowerRefreshSource source) {
    CancelAndForget(_refreshSource);
    _refreshSource = std::make_unique<CancellationTokenSource>();
    return RunRefreshAsync(source, _refreshSource->Token(), _alive);
}

// Wraps one refresh so that its failures become false: a cancellation silently, any other
// exception with a log entry. Neither reaches whoever awaits the refresh.
Task<bool> TowerRefreshService::RunRefreshAsync(TowerRefreshSource source, CancellationToken token,
                                                std::shared_ptr<const bool> alive) {
    SetState(TowerRefreshState::InProgress, source);
    bool result = false;
    try {
        // The student is fixed here, before the download starts, so a later switch can be noticed
        // by comparing ids.
        Task<bool> refresh = RefreshOnceAsync(CurrentTarget(token));
        result = co_await refresh;
    } catch (const OperationCanceledException&) {
        result = false;
    } catch (...) {
        Debug::LogException(std::current_exception());
        result = false;
    }
    // After the wait the service may be gone, so only the shared flag is read first. The result is
    // a local of the coroutine and can be returned either way.
    if (*alive) SetState(TowerRefreshState::Done, source);
    co_return result;
}

// Downloads the stack and hands it on only if it changed and has grades. False means that nothing
// was updated because of a failure; an unchanged stack is a success.
Task<bool> TowerRefreshService::RefreshOnceAsync(Target target) {
    IPlayerTower* tower = PlayerTower();
    if (!tower) {
        Debug::LogWarning("Tower refresh skipped: there is no own tower.");
        co_return false;
    }
    const IKorvoTower::Stack active = tower->ActiveStack();
    // Read before the download, since the active stack may be another one afterwards. The flag
    // lets the new stack keep the default role of the one it was requested for.
    const bool isDefault = active != nullptr && active == tower->GetDefaultStack();
    // Without an active stack no checksum is sent, so the answer counts as changed and the first
    // stack gets stored.
    std::optional<std::string> checksum = active ? active->Checksum : std::nullopt;
    Task<LumenspireStackDownload> download =
        _downloader->GetLumenspireStackAsync(_stateContainer->CurrentStudent(), checksum, target.Token, {});
    LumenspireStackDownload answer = co_await download;
    // The token may be cancelled just as the answer arrives; the exception ends in RunRefreshAsync
    // as false, without a warning.
    target.Token.ThrowIfCancellationRequested();
    if (!answer.Response || !answer.Response->Success()) {
        const std::string error =
            answer.Response && answer.Response->Error() ? *answer.Response->Error() : std::string("no response");
        Debug::LogWarning("Tower refresh failed: " + error);
        co_return false;
    }
    const auto& data = answer.Response->Data();
    std::shared_ptr<LumenspireStack> stack = data ? data->Stack : nullptr;
    if (!stack) {
        Debug::LogWarning("Tower refresh failed: the platform answered without a stack.");
        co_return false;
    }
    // The tower already holds this stack, so it is neither stored again nor repainted.
    if (!answer.Changed) co_return true;
    // A stack without grades would clear the tower and leave every grade index dangling.
    if (!stack->HasGrades()) {
        Debug::LogWarning("Tower refresh failed: the downloaded stack has no grades.");
        co_return false;
    }
    Task<bool> update = UpdateTowerAsync(std::move(stack), isDefault, target);
    co_return co_await update;
}

// The caller's stack is taken to belong to the student who is current when this starts. Unlike
// RefreshTowerAsync it publishes no refresh state, and a cancellation reaches the caller as
// OperationCanceledException.
Task<bool> TowerRefreshService::UpdateTowerWithNewStackAsync(std::shared_ptr<LumenspireStack> downloadedStack,
                                                             bool isDefault, CancellationToken cancellationToken) {
    Task<bool> update = UpdateTowerAsync(std::move(downloadedStack), isDefault, CurrentTarget(cancellationToken));
    co_return co_await update;
}

Task<bool> TowerRefreshService::UpdateTowerAsync(std::shared_ptr<LumenspireStack> stack, bool isDefault,
                                                 Target target) {
    IPlayerTower* tower = PlayerTower();
    if (!tower || !stack) {
        Debug::LogWarning("Tower update skipped: there is no own tower or no stack.");
        co_return false;
    }
    if (!IsStillCurrent(target, "the downloaded stack")) co_return false;
    // The old recommendation and grade count are read before AddOrUpdateStack, because afterwards
    // the active stack may already be the new one.
    const IKorvoTower::Stack previous = tower->ActiveStack();
    const std::optional<std::string> previousId = RecommendedStandardId(previous.get());
    // -1 stands for no earlier grades and differs from every real count: a first stack with 5
    // grades gets its range fitted, a later one with 5 again does not.
    const int previousGradeCount = previous && previous->Grades ? static_cast<int>(previous->Grades->size()) : -1;
    tower->AddOrUpdateStack(stack, isDefault);

    const int gradeCount = stack->Grades ? static_cast<int>(stack->Grades->size()) : 0;
    // The count must be positive, since FitGradeRangeAsync would otherwise build the range 0 to -1
    // and clamp with its bounds reversed.
    if (gradeCount > 0 && gradeCount != previousGradeCount) {
        Task<void> fit = FitGradeRangeAsync(gradeCount, target);
        co_await fit;
    }
    // In testing mode this setting sends an unchanged recommendation through the step change as
    // well.
    const bool simulate = _gameSettings->TestingMode() && _gameConfig->SimulateRecommendedBlockChangedOnTowerRefresh;
    if (RecommendedStandardId(stack.get()) != previousId || simulate) {
        Task<void> around = RepaintAroundRecommendedBlockAsync(target);
        co_await around;
        // The student may have changed during the repaint, so the step is published only after
        // another check.
        if (!IsStillCurrent(target, "the recommended step")) co_return false;
        _stepPublisher->Publish(TowerRecommendedStepChangeEventArgs(StepOf(stack)));
    }
    Task<void> repaint = RepaintKeepingTurnAsync(target);
    co_await repaint;
    co_return true;
}

// Needs at least one grade. The total range is written first, then the selected one is clamped
// into it, and a range that already matches is not written again.
Task<void> TowerRefreshService::FitGradeRangeAsync(int gradeCount, Target target) {
    if (!IsStillCurrent(target, "the grade range")) co_return;
    const Game::Startup::GradeRange total{0, gradeCount - 1};
    if (_gameSettings->TotalGradeRange() != total) {
        Task<void> setTotal = _gameSettings->SetTotalGradeRange(total, target.Token);
        co_await setTotal;
    }
    const Game::Startup::GradeRange selected = _gameSettings->SelectedGradeRange();
    Game::Startup::GradeRange fitted;
    fitted.x = std::clamp(selected.x, total.x, total.y);
    // The lower bound is the fitted start, which keeps the range in order. With 5 grades the total
    // is 0 to 4: a selection of 3 to 8 becomes 3 to 4, and 6 to 8 becomes 4 to 4.
    fitted.y = std::clamp(selected.y, fitted.x, total.y);
    if (fitted != selected) {
        if (!IsStillCurrent(target, "the grade range")) co_return;
        Task<void> setSelected = _gameSettings->SetSelectedGradeRange(fitted, false, false, target.Token);
        co_await setSelected;
    }
}

// Makes the stack active, selects the grades around the recommended one and then selects that
// grade's block group. It returns nothing, so callers check the target again before they publish.
Task<void> TowerRefreshService::RepaintAroundRecommendedBlockAsync(Target target) {
    if (!IsStillCurrent(target, "the repaint around the recommended block")) co_return;
    IPlayerTower* tower = PlayerTower();
    IKorvoTower::Stack active;
    if (!tower || !tower->TrySetActiveStack(active)) {
        Debug::LogError("Failed to set active stack after refresh.");
        co_return;
    }
    const Game::PlatformData::LumenspireStackGradeRange range = active->CalculateVisibleGradeRange(
        _gameConfig->DefaultGradeCountBelowCurrent, _gameConfig->DefaultGradeCountAboveCurrent,
        _gameConfig->LocalTowerRepaintConfig.ShowAllGradeRange);
    Task<void> select = _gameSettings->SetSelectedGradeRange({range.Min, range.Max}, true, false, target.Token);
    co_await select;
    if (!IsStillCurrent(target, "the recommended grade")) co_return;
    for (int i = 0; i < tower->BlockGroupsCount(); ++i) {
        TowerBlockGroup* group = tower->GetTowerBlockGroup(i);
        // Empty slots are passed over and the search stops at the first match. If no group shows
        // the recommended grade, no grade is selected here.
        if (group && group->DataContext() == active->Recommendation.Grade) {
            tower->SelectGrade(group, true);
            break;
        }
    }
}

Task<void> TowerRefreshService::RepaintKeepingTurnAsync(Target target) {
    if (!IsStillCurrent(target, "the repaint")) co_return;
    IPlayerTower* tower = PlayerTower();
    ITowerBuilder* builder = Builder();
    if (!tower || !builder) {
        Debug::LogError("Tower repaint skipped: there is no tower builder.");
        co_return;
    }
    // A tower that is not an ITowerEntity has no transform to read; it is still repainted, just
    // without restoring a rotation.
    auto* entity = dynamic_cast<ITowerEntity*>(tower);
    Platform::Engine::Transform* transform = entity ? entity->transform() : nullptr;
    const Platform::Engine::Quaternion rotation =
        transform ? transform->GetRotation() : Platform::Engine::Quaternion::Identity();
    TowerRepaintArguments args;
    args.Range = GradeRangeParameters(GradeRangeParameters::RangeMode::Settings);
    args.FocusCamera = false;
    args.BlocksKind = tower->BlocksKind();
    args.YieldEveryXBlocks = 0;
    args.UseAllGradeRange = _gameConfig->LocalTowerRepaintConfig.ShowAllGradeRange;
    args.AllowGradesCutoff = _gameConfig->LocalTowerRepaintConfig.AllowGradesCutoff;
    Task<void> repaint = builder->RepaintTowerAsync(*tower, args, target.Token);
    co_await repaint;
    // The student's own turn of the tower survives the refresh.
    if (transform) transform->SetRotation(rotation);
}

// Changes the recommendation inside the active stack instead of storing a new stack. There is no
// comparison with the old step, so each successful fetch repaints and publishes. No refresh state
// is set, and a cancellation passes through to the caller.
Task<bool> TowerRefreshService::RefreshRecommendedStepAsync(CancellationToken cancellationToken) {
    const Target target = CurrentTarget(cancellationToken);
    Task<std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps>> fetch =
        _downloader->GetNextRecommendedStepsAsync(_stateContainer->CurrentStudent(), cancellationToken, {});
    std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps> steps = co_await fetch;
    // Without steps the tower and its present recommendation stay untouched.
    if (!steps) co_return false;
    if (!IsStillCurrent(target, "the recommended step")) co_return false;
    IPlayerTower* tower = PlayerTower();
    const IKorvoTower::Stack active = tower ? tower->ActiveStack() : nullptr;
    if (!active) {
        Debug::LogError("Failed to set active stack after refresh.");
        co_return false;
    }
    active->SetNextRecommendedStep(std::move(steps));
    Task<void> around = RepaintAroundRecommendedBlockAsync(target);
    co_await around;
    if (!IsStillCurrent(target, "the recommended step")) co_return false;
    _stepPublisher->Publish(TowerRecommendedStepChangeEventArgs(StepOf(active)));
    Task<void> repaint = RepaintKeepingTurnAsync(target);
    co_await repaint;
    co_return true;
}

bool TowerRefreshService::IsStillCurrent(const Target& target, const char* what) const {
    target.Token.ThrowIfCancellationRequested();
    const std::optional<std::string> current = IdOf(_stateContainer->CurrentStudent());
    // A tower not looked up yet, or one without an owner, does not block the work; only an owner
    // with a different id does.
    bool ownerMatches = true;
    if (_playerTower) {
        const auto owner = _playerTower->Owner();
        ownerMatches = !owner || owner->StudentId == target.StudentId;
    }
    // A target without an id is rejected even when the current student has none either: two empty
    // ids compare equal, but nobody is signed in to own the result.
    if (target.StudentId && current == target.StudentId && ownerMatches) return true;
    Debug::LogWarning(std::string("Tower refresh dropped ") + what + ": the student changed.");
    return false;
}

TowerRefreshService::Target TowerRefreshService::CurrentTarget(CancellationToken token) const {
    return Target{IdOf(_stateContainer->CurrentStudent()), std::move(token)};
}

// Only a found tower is kept. While TryResolve gives null each call asks again, so callers must
// handle null.
IPlayerTower* TowerRefreshService::PlayerTower() {
    if (!_playerTower) _playerTower = _resolver->TryResolve<IPlayerTower>();
    return _playerTower.get();
}

ITowerBuilder* TowerRefreshService::Builder() {
    if (!_builder) _builder = _resolver->TryResolve<ITowerBuilder>();
    return _builder.get();
}

}  // namespace Game::Tower
