/*
 * Builds towers of blocks out of a student's stack of grades, using pooled groups, rows, blocks
 * and whole towers. For the own tower, bus messages bring the student data, the ready base, the
 * changed setting and the game state, and the members they fill decide when a build may start.
 * Generating, repainting and resizing each choose a range of grades and a tower state, then meet
 * in ConstructTowerAsync, which clears, lays out, fills and grounds the tower before marking it
 * Ready. The pools hang under one root object beside the own tower, so EnsurePools must succeed
 * before anything is taken from them, and it rebuilds them when that root has gone. Extra towers
 * are lent by GetTower and come back through ReleaseTower.
 */
#include "game/tower/Builder/KorvoTowerBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/PhysicsUtils.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/Entities/KorvoTower.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Entities/TowerBlockGroup.h"

namespace Game::Tower {

namespace {

using Game::PlatformData::GameStudentDataLoadedEventArgs;
using Game::PlatformData::LumenspireStackStandardState;
using Game::Startup::GradeRange;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

// Null when the tower's class does not also implement ITowerEntity; callers then skip whatever
// needs a transform.
ITowerEntity* EntityOf(IKorvoTower& tower) { return dynamic_cast<ITowerEntity*>(&tower); }

// A null student gives an empty string, so messages can be formatted without checking the owner
// first.
std::string NameOf(const Game::PlatformData::LumenspireStudent* student) {
    if (!student) return "";
    // A student with neither name has a blank full name.
    std::string name = student->GetFullName();
    // A name made of spaces counts as missing, so a full name of " " with the id "s42" comes out
    // as "s42". With no id either, the result is empty.
    if (name.find_first_not_of(' ') != std::string::npos) return name;
    return student->StudentId.value_or("");
}

template <class T>
GameObject* SceneObjectOf(T* item) {
    return item ? &item->GetGameObject() : nullptr;
}

}  // namespace

// Everything is resolved and the block templates are checked before the first subscription, so a
// bad configuration throws while no handler points at this object yet.
KorvoTowerBuilder::KorvoTowerBuilder(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver),
      _towerBuilderConfig(resolver.Resolve<TowerBuilderConfig>()),
      _notificationService(resolver.Resolve<Game::UI::INotificationService>()),
      _gameConfig(resolver.Resolve<Game::Startup::GameConfig>()),
      _gameSettings(resolver.Resolve<Game::Startup::IGameSettings>()),
      _towerDownloaderService(resolver.Resolve<ITowerDownloaderService>()),
      _localizationDatabase(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()) {
    // A state or a kind listed twice would leave it unclear which template builds its blocks.
    const auto& descriptors = _towerBuilderConfig->BlockTemplateDescriptors;
    // Each pair is compared once, because j starts after i: with three descriptors the pairs are
    // 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        for (std::size_t j = i + 1; j < descriptors.size(); ++j) {
            if (descriptors[i].State == descriptors[j].State) {
                throw std::invalid_argument(Base::Utils::CompositeFormat::Format(
                    "The block state {0} is described twice", static_cast<int>(descriptors[i].State)));
            }
        }
        // Kinds are compared within one state. The same kind under two different states is fine,
        // since the pools are keyed by state first and kind second.
        const auto& kinds = descriptors[i].TemplateDescriptors;
        for (std::size_t a = 0; a < kinds.size(); ++a) {
            for (std::size_t b = a + 1; b < kinds.size(); ++b) {
                if (kinds[a].Kind == kinds[b].Kind) {
                    throw std::invalid_argument(Base::Utils::CompositeFormat::Format(
                        "The block kind {0} of state {1} is described twice", static_cast<int>(kinds[a].Kind),
                        static_cast<int>(descriptors[i].State)));
                }
            }
        }
    }

    // The handlers capture this, so the subscriptions must not outlive the builder; Dispose drops
    // them before anything else.
    _subscriptions.push_back(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameStudentDataLoadedEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const GameStudentDataLoadedEventArgs> args, CancellationToken token) {
                return OnStudentDataLoaded(std::move(args), std::move(token));
            }));
    _subscriptions.push_back(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, CancellationToken) {
                // A message without arguments is answered with a finished task and changes
                // nothing.
                if (!args) return Platform::Async::CompletedTask();
                return OnSettingChanged(args->ChangedSetting());
            }));
    _subscriptions.push_back(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
                if (args) OnGameStateChanged(args->GameState());
                return Platform::Async::CompletedTask();
            }));
    // The base message has a synchronous handler, which is why OnTowerBaseReady starts its build
    // without waiting for it.
    _subscriptions.push_back(resolver.Resolve<Platform::Bus::ISubscriber<TowerBaseReadyEventArgs>>()->Subscribe(
        [this](const TowerBaseReadyEventArgs& args) { OnTowerBaseReady(args); }));
}

KorvoTowerBuilder::~KorvoTowerBuilder() { Dispose(); }

// May be called by hand and again by the destructor; the flag turns the second call into nothing.
// It also stops EnsurePools from building new pools afterwards.
void KorvoTowerBuilder::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Subscriptions go first so that no message can start a build during the teardown. The pools
    // go while the root is still alive, because their hooks leave objects untouched once it is
    // not.
    _subscriptions.clear();
    DropPools();
    if (GameObject* root = _mainTransform.Get()) GameObject::Destroy(*root);
    _mainTransform.Reset();
}

// The tower is kept after the first successful resolve. A failure or a null result is not
// remembered, so the next call tries again, and callers must expect null.
IKorvoTower* KorvoTowerBuilder::PlayerTower() {
    if (_playerTower) return _playerTower.get();
    // The own tower is part of the world scene, which loads after the root scope: until
    // it is there, there is nothing to build or clear.
    try {
        _playerTower = _resolver.TryResolve<IPlayerTower>();
    } catch (const Platform::Di::ResolveException&) {
        return nullptr;
    }
    return _playerTower.get();
}

// Makes one pool whose free objects rest under a container. Without a given container it creates
// one under the root, so _mainTransform must already be set. The pool's hooks capture this and
// must not be used after the builder is gone.
template <class T>
std::unique_ptr<KorvoTowerBuilder::Pool<T>> KorvoTowerBuilder::MakePool(const char* name, Transform* container,
                                                                        TowerObjectTemplate<T> objectTemplate,
                                                                        int capacity, bool fill) {
    if (!container) {
        GameObject& object = _mainTransform.Get()->GetScene()->CreateGameObject(name);
        object.GetTransform().SetParent(&_mainTransform.Get()->GetTransform(), false);
        container = &object.GetTransform();
    }
    // An empty template is refused here, while the pool is being set up, and the message carries
    // the pool's name.
    if (!objectTemplate) throw std::invalid_argument(std::string("The tower builder has no template for ") + name);
    // The hooks keep a handle instead of a bare pointer, so they can tell when the container no
    // longer exists.
    Platform::Engine::ObjectHandle<GameObject> containerObject(&container->GetGameObject());
    // A new object starts under the container and gets its injected dependencies once, at
    // creation; later loans reuse it as it is.
    auto create = [this, containerObject, objectTemplate]() -> T* {
        T& made = objectTemplate(containerObject.Get()->GetTransform());
        _resolver.InjectGameObject(made.GetGameObject());
        return &made;
    };
    auto onGet = [](T* const& item) { item->GetGameObject().SetActive(true); };
    // Everything in the pools goes with the root's scene: once that is gone, the hooks
    // leave the objects alone.
    auto onRelease = [this, containerObject](T* const& item) {
        if (!RootAlive() || !containerObject) return;
        // An object that is already destroyed, or about to be, must not be switched off or moved.
        if (item->Destroyed() || item->GetGameObject().IsPendingDestroy()) return;
        item->GetGameObject().SetActive(false);
        // A block comes back from under a row, and a row from under a group. Moving it to the
        // container detaches it from a parent that may be lent out again on its own.
        item->GetTransform().SetParent(&containerObject.Get()->GetTransform(), false);
    };
    auto onDestroy = [this](T* const& item) {
        if (!RootAlive() || item->GetGameObject().IsPendingDestroy()) return;
        GameObject::Destroy(item->GetGameObject());
    };
    Base::Pools::ObjectPoolSettings settings;
    settings.CollectionCheck = true;
    settings.DefaultCapacity = capacity;
    settings.MaxSize = 10000;
    settings.FillToCapacity = fill;
    return std::make_unique<Pool<T>>(std::move(create), std::move(onGet), std::move(onRelease), std::move(onDestroy),
                                     settings);
}

// Makes sure that the root and all pools exist, and returns false when they cannot be built.
// Callers must stop on false, since the pool pointers may then be null.
bool KorvoTowerBuilder::EnsurePools() {
    // The rows pool stands for the whole set here, because DropPools resets the pools together.
    if (RootAlive() && _rowsPool) return true;
    if (_disposed) return false;
    // The root's scene is gone (or never was): whatever the old pools held went with it.
    DropPools();
    // The remembered rotations are keyed by tower address. A new tower could get the address of an
    // old one and would then inherit a rotation that was never its own.
    _startRotations.clear();
    // The concrete class is needed for its scene and parent. Until the own tower has been resolved
    // there is no place for the root, and so no pools for any tower.
    auto* ownTower = dynamic_cast<KorvoTower*>(PlayerTower());
    if (!ownTower) {
        Platform::Log::Debug::LogError("The tower builder has no own tower to build beside");
        return false;
    }
    Platform::Engine::Scene* scene = ownTower->GetGameObject().GetScene();
    GameObject& root = scene->CreateGameObject(RootObjectName);
    root.GetTransform().SetParent(ownTower->GetTransform().GetParent(), false);
    // Must be set before the first MakePool call, which takes the scene and the parent of its
    // container from this handle.
    _mainTransform = &root;

    const TowerBuilderConfig& config = *_towerBuilderConfig;
    _blockGroupsPool =
        MakePool<TowerBlockGroup>("TowerBlockGroup", nullptr, config.BlockGroupTemplate,
                                  config.DefaultBlockGroupsCapacity, config.FillBlockGroupPoolsOnStartup);
    _rowsPool = MakePool<TowerRow>("TowerRow", nullptr, config.BlockRowTemplate, config.DefaultRowsCapacity,
                                   config.FillRowsPoolsOnStartup);
    _towersPool = MakePool<KorvoTower>("KorvoTower", nullptr, config.TowerTemplate, config.DefaultTowersCapacity,
                                       config.FillTowersPoolsOnStartup);
    _standaloneTowersPool = MakePool<KorvoTower>("StandaloneKorvoTower", nullptr, config.StandaloneTowerTemplate,
                                                 config.DefaultTowersCapacity, config.FillTowersPoolsOnStartup);
    GameObject& blocks = scene->CreateGameObject("Tower Blocks");
    blocks.GetTransform().SetParent(&root.GetTransform(), false);
    // Free blocks wait out of the world: their colliders join the physics world only once
    // a row holds them, where they stand apart, instead of all piling up at the pool.
    blocks.SetActive(false);
    for (const BlockTemplateDescriptor& descriptor : config.BlockTemplateDescriptors) {
        // The entry for the state is created even if its list of kinds is empty. BlockPool then
        // finds the state and reports the missing kind instead.
        auto& byKind = _blockPools[descriptor.State];
        for (const BlockObjectDescriptor& kind : descriptor.TemplateDescriptors) {
            byKind[kind.Kind] = MakePool<TowerBlock>("TowerBlock", &blocks.GetTransform(), kind.Template,
                                                     kind.InitialPoolCapacity, kind.FillPoolCapacityOnStartup);
        }
    }
    return true;
}

void KorvoTowerBuilder::DropPools() {
    // Blocks first: groups and towers hand theirs back when cleared.
    _blockPools.clear();
    _rowsPool.reset();
    _blockGroupsPool.reset();
    _towersPool.reset();
    _standaloneTowersPool.reset();
}

// Sums up the pools that exist at this moment. Before the first EnsurePools and after DropPools
// every count is zero.
KorvoTowerBuilder::PoolCounts KorvoTowerBuilder::CountPooled() const {
    PoolCounts counts;
    auto add = [&counts](const auto& pool) {
        if (!pool) return;
        counts.All += pool->CountAll();
        counts.Active += pool->CountActive();
    };
    add(_rowsPool);
    add(_blockGroupsPool);
    add(_towersPool);
    add(_standaloneTowersPool);
    for (const auto& [state, byKind] : _blockPools) {
        for (const auto& [kind, pool] : byKind) add(pool);
    }
    return counts;
}

// Looks up without creating entries, and throws when the configuration has no template for the
// pair. The two messages tell a missing state from a missing kind within a known state.
KorvoTowerBuilder::Pool<TowerBlock>& KorvoTowerBuilder::BlockPool(LumenspireStackStandardState state,
                                                                  Game::Tower::BlockObjectKind kind) {
    const auto byState = _blockPools.find(state);
    if (byState == _blockPools.end()) {
        throw std::runtime_error(
            Base::Utils::CompositeFormat::Format("There is no descriptor for a block with status {0} and kind {1}",
                                                 static_cast<int>(state), static_cast<int>(kind)));
    }
    const auto byKind = byState->second.find(kind);
    if (byKind == byState->second.end()) {
        throw std::runtime_error(
            Base::Utils::CompositeFormat::Format("There are no pools for block kind {0}", static_cast<int>(kind)));
    }
    return *byKind->second;
}

// -- messages --

Task<void> KorvoTowerBuilder::OnStudentDataLoaded(std::shared_ptr<const GameStudentDataLoadedEventArgs> args,
                                                  CancellationToken token) {
    // A message without arguments leaves the data of the previous one in force.
    if (!args) co_return;
    _storedGameStudentDataLoadedEventArgs = std::move(args);
    // The token is kept because a later base message or setting change continues the work for this
    // same student. It is copied here, before the parameter is moved into the build.
    _towerGeneratorCancellationToken = token;
    _canUseGameStudentDataForTowerGeneration = true;
    Task<void> generation = TryGenerateTower(_towerPosition, std::move(token));
    co_await generation;
}

Task<void> KorvoTowerBuilder::OnSettingChanged(Game::Startup::GameSetting setting) {
    // The selected range is the one setting that changes which blocks the tower shows; other
    // settings end here.
    if (setting != Game::Startup::GameSetting::SelectedGradeRange) co_return;
    Task<void> resize = ResizeTowerAsync(_towerGeneratorCancellationToken);
    co_await resize;
}

// Clears the own tower in every state but GameReady, and forgets the stored data only on the way
// out of GameReady. Data that arrives during a load therefore survives further loading states.
void KorvoTowerBuilder::OnGameStateChanged(Game::Startup::GameState state) {
    // Has to be worked out before _gameState is overwritten, as it compares the old state with the
    // new one.
    const bool leftGameReady =
        _gameState == Game::Startup::GameState::GameReady && state != Game::Startup::GameState::GameReady;
    _gameState = state;
    if (state == Game::Startup::GameState::GameReady) return;
    if (IKorvoTower* tower = PlayerTower()) tower->Clear();
    if (!leftGameReady) return;
    // The next load brings its own student, data and base: nothing of this one may start
    // that build, nor place it where this base stood.
    _isTowerReady = false;
    _canUseGameStudentDataForTowerGeneration = false;
    _storedGameStudentDataLoadedEventArgs.reset();
    // A default token replaces that of the old student, so a cancellation meant for that student
    // cannot reach the next build.
    _towerGeneratorCancellationToken = {};
    _towerPosition.reset();
}

void KorvoTowerBuilder::OnTowerBaseReady(const TowerBaseReadyEventArgs& args) {
    // Bases of other players are announced as well, but they must not release or move the own
    // tower.
    if (!args.IsLocalPlayer()) return;
    _isTowerReady = true;
    // A message without a base object still marks the tower as ready and keeps the last known
    // position.
    if (GameObject* base = args.TowerBase()) _towerPosition = base->GetTransform().GetPosition();
    Platform::Async::Forget(TryGenerateTower(_towerPosition, _towerGeneratorCancellationToken));
}

// Called both when the data arrives and when the base is ready. In multiplayer the first of the
// two calls returns early and the second one builds; otherwise the data alone is enough.
Task<void> KorvoTowerBuilder::TryGenerateTower(std::optional<Vector3> towerPosition, CancellationToken token) {
    if (!_canUseGameStudentDataForTowerGeneration || !_storedGameStudentDataLoadedEventArgs) co_return;
    if (!_isTowerReady && _stateContainer->IsMultiplayer()) co_return;
    IKorvoTower* tower = PlayerTower();
    auto* entity = tower ? EntityOf(*tower) : nullptr;
    if (!entity) co_return;
    // The tower is moved before the wait, so the fixed step passes with it already at its base.
    // Without a position it stays where it is.
    if (towerPosition) entity->transform()->SetPosition(*towerPosition);
    Platform::Async::FrameWaitAwaiter fixedStep =
        Platform::Async::Yield(Platform::Async::PlayerLoopTiming::FixedUpdate, token);
    co_await fixedStep;
    // Read again after the wait, because leaving GameReady in the meantime resets the stored data.
    // The local shared pointer then keeps the event alive during the whole generation, even if the
    // member is reset or replaced.
    const auto event = _storedGameStudentDataLoadedEventArgs;
    if (!event) co_return;
    const Game::Startup::TowerRepaintConfig& repaint = _gameConfig->LocalTowerRepaintConfig;
    Task<bool> generation = GenerateTowerAsync(*tower, event->LumenspireStudent(), event->LumenspireStack(),
                                               TowerGenerationFlags::FocusCamera, BlockObjectKind::Normal, 0,
                                               repaint.ShowAllGradeRange, repaint.AllowGradesCutoff, token);
    (void)co_await generation;
}

// -- building --

Task<bool> KorvoTowerBuilder::DownloadAndGenerateTowerAsync(IKorvoTower& tower, Student user,
                                                            TowerGenerationFlags generationFlags,
                                                            Game::Tower::BlockObjectKind blockObjectKind,
                                                            int yieldEveryXBlocks, bool useAllGradeRange,
                                                            bool allowGradesCutoff, CancellationToken token) {
    // The user is copied into this call because the generation below needs it again and takes it
    // by move. The tower is held by reference across the awaits, so the caller must keep it alive
    // until the task ends.
    Task<LumenspireStackDownload> download =
        _towerDownloaderService->GetLumenspireStackAsync(user, std::nullopt, token, {});
    const LumenspireStackDownload result = co_await download;
    // A missing response, a failed one, and one without data or stack all count as not built, and
    // the tower keeps what it shows.
    if (!result.Response || !result.Response->Success() || !result.Response->Data() ||
        !result.Response->Data()->Stack) {
        co_return false;
    }
    // An unchanged stack counts as success without a rebuild, so true means that the tower is up
    // to date, not that it was built just now.
    if (!result.Changed) co_return true;
    Task<bool> generation =
        GenerateTowerAsync(tower, std::move(user), result.Response->Data()->Stack, generationFlags, blockObjectKind,
                           yieldEveryXBlocks, useAllGradeRange, allowGradesCutoff, std::move(token));
    const bool built = co_await generation;
    co_return built;
}

// Builds a tower from scratch for a student. It returns false when there is nothing to build, no
// pools can be had or the token is cancelled before construction; a cancellation noticed during
// construction leaves as an exception instead.
Task<bool> KorvoTowerBuilder::GenerateTowerAsync(IKorvoTower& tower, Student user, Stack stack,
                                                 TowerGenerationFlags generationFlags,
                                                 Game::Tower::BlockObjectKind blockObjectKind, int yieldEveryXBlocks,
                                                 bool useAllGradeRange, bool allowGradesCutoff,
                                                 CancellationToken token) {
    if (!stack) co_return false;
    // An empty stack is told to the user by name, whereas a null one just returns false.
    if (!stack->HasGrades()) {
        _notificationService->Error("No grades in the default stack of student:\n" + NameOf(user.get()),
                                    Game::UI::NotificationFlags::All, std::nullopt);
        co_return false;
    }
    if (token.IsCancellationRequested() || !stack->GetCurrentGrade().Grade) co_return false;
    // Comes before the tower is touched, so a failure up to this point leaves its old blocks and
    // state in place.
    if (!EnsurePools()) co_return false;

    tower.Clear();
    tower.SetState(TowerState::Creating, TowerStateChangeTrigger::Create, false);
    tower.Initialize(stack, user);
    // Indices are zero-based and inclusive: a stack of 5 grades gives a total range of 0 to 4.
    const int gradeCount = static_cast<int>(stack->Grades->size());
    if (tower.IsMyTower()) {
        Task<void> total = _gameSettings->SetTotalGradeRange(GradeRange{0, gradeCount - 1}, token);
        co_await total;
    }
    // The default window around the current grade, computed by the stack from the configured
    // counts below and above it.
    const Game::PlatformData::LumenspireStackGradeRange visible = stack->CalculateVisibleGradeRange(
        _gameConfig->DefaultGradeCountBelowCurrent, _gameConfig->DefaultGradeCountAboveCurrent, useAllGradeRange);
    if (tower.IsMyTower()) {
        // The change this announces finds the tower Creating, so it does not resize.
        Task<void> selected =
            _gameSettings->SetSelectedGradeRange(GradeRange{visible.Min, visible.Max}, true, true, token);
        co_await selected;
    }
    // The setting writes above may suspend, so the token can have been cancelled since the first
    // check.
    if (token.IsCancellationRequested()) co_return false;
    TowerConstructionArgs args;
    args.MinGradeIndex = visible.Min;
    args.MaxGradeIndex = visible.Max;
    args.ChangeTrigger = TowerStateChangeTrigger::Create;
    args.BlockObjectKind = blockObjectKind;
    args.ChangeCameraFocus = HasAnyFlag(generationFlags, TowerGenerationFlags::FocusCamera);
    args.YieldEveryXBlocks = yieldEveryXBlocks;
    args.AllowGradesCutoff = allowGradesCutoff;
    Task<void> construction = ConstructTowerAsync(tower, args, std::move(token));
    co_await construction;
    co_return true;
}

// Fits a range to the stack's grades and puts its ends in order; a stack without grades gives no
// range. With 5 grades, {7, 2} is clamped to {4, 2} and then swapped to {2, 4}.
std::optional<GradeRange> KorvoTowerBuilder::ClampToGrades(GradeRange range,
                                                           const Game::PlatformData::LumenspireStack& stack) {
    if (!stack.HasGrades()) return std::nullopt;
    const int top = static_cast<int>(stack.Grades->size()) - 1;
    GradeRange clamped{std::clamp(range.x, 0, top), std::clamp(range.y, 0, top)};
    if (clamped.x > clamped.y) std::swap(clamped.x, clamped.y);
    return clamped;
}

// Rebuilds the tower from its active stack with the range mode that the arguments ask for. The
// early exits come before the state changes, so a refused repaint never leaves the tower marked as
// Repainting.
Task<void> KorvoTowerBuilder::RepaintTowerAsync(IKorvoTower& tower, TowerRepaintArguments args,
                                                CancellationToken token) {
    // A cancelled repaint leaves the tower as it stands.
    if (token.IsCancellationRequested()) co_return;
    IKorvoTower::Stack stack;
    if (!tower.TrySetActiveStack(stack) || !stack) co_return;
    if (!stack->HasGrades()) {
        Platform::Log::Debug::LogError("A tower's stack has no grades to repaint");
        co_return;
    }
    if (!EnsurePools()) co_return;
    const int top = static_cast<int>(stack->Grades->size()) - 1;
    GradeRange range;
    switch (args.Range.Mode) {
        case GradeRangeParameters::RangeMode::Default: {
            const auto visible =
                stack->CalculateVisibleGradeRange(_gameConfig->DefaultGradeCountBelowCurrent,
                                                  _gameConfig->DefaultGradeCountAboveCurrent, args.UseAllGradeRange);
            range = {visible.Min, visible.Max};
            break;
        }
        case GradeRangeParameters::RangeMode::Settings:
            range = _gameSettings->SelectedGradeRange();
            break;
        // The offsets count from the current grade and are held inside the stack. With 10 grades,
        // current index 8 and offsets -2 and 3, the ends 6 and 11 become 6 and 9.
        case GradeRangeParameters::RangeMode::Offset: {
            const int current = stack->GetCurrentGrade().Index;
            range = {std::max(std::min(current + args.Range.Offset.first, top), 0),
                     std::max(std::min(current + args.Range.Offset.second, top), 0)};
            break;
        }
    }
    // Has a value in any case, because a stack without grades has already returned above; the
    // dereferences below rely on that.
    const std::optional<GradeRange> clamped = ClampToGrades(range, *stack);
    // The stack may have fewer grades than the setting was written for: the setting
    // follows the stack.
    if (tower.IsMyTower()) {
        const GradeRange total{0, top};
        // Written only when it differs, so repainting the same stack does not touch the setting
        // again.
        if (_gameSettings->TotalGradeRange() != total) {
            Task<void> write = _gameSettings->SetTotalGradeRange(total, token);
            co_await write;
        }
        // Other modes pick a range for this one repaint and leave the user's selection alone. In
        // Settings mode a selection of {2, 9} on 6 grades becomes {2, 5} and is written back.
        if (args.Range.Mode == GradeRangeParameters::RangeMode::Settings && *clamped != range) {
            Task<void> write = _gameSettings->SetSelectedGradeRange(*clamped, false, false, token);
            co_await write;
        }
    }
    // Checked again because the setting writes may have suspended; beyond this point the old
    // blocks are cleared.
    if (token.IsCancellationRequested()) co_return;
    tower.SetState(TowerState::Repainting, TowerStateChangeTrigger::Repaint, false);
    TowerConstructionArgs construction;
    construction.MinGradeIndex = clamped->x;
    construction.MaxGradeIndex = clamped->y;
    construction.ChangeTrigger = TowerStateChangeTrigger::Repaint;
    construction.BlockObjectKind = args.BlocksKind;
    construction.ChangeCameraFocus = args.FocusCamera;
    construction.YieldEveryXBlocks = args.YieldEveryXBlocks;
    construction.AllowGradesCutoff = args.AllowGradesCutoff;
    Task<void> build = ConstructTowerAsync(tower, construction, std::move(token));
    co_await build;
}

// Repaints with the configured defaults for an own or a foreign tower, keeping the block kind it
// has. A foreign tower uses the same selected range, clamped to its own stack, and the setting is
// not changed for it.
Task<void> KorvoTowerBuilder::RepaintTowerAsync(IKorvoTower& tower, CancellationToken token) {
    const Game::Startup::TowerRepaintConfig& config =
        tower.IsMyTower() ? _gameConfig->LocalTowerRepaintConfig : _gameConfig->ForeignTowersRepaintConfig;
    TowerRepaintArguments args;
    args.Range = GradeRangeParameters(GradeRangeParameters::RangeMode::Settings);
    args.FocusCamera = false;
    args.BlocksKind = tower.BlocksKind();
    args.YieldEveryXBlocks = 0;
    args.UseAllGradeRange = config.ShowAllGradeRange;
    args.AllowGradesCutoff = config.AllowGradesCutoff;
    Task<void> repaint = RepaintTowerAsync(tower, args, std::move(token));
    co_await repaint;
}

// Rebuilds the own tower for a new selected range. It runs only from Ready, so a setting change
// that arrives during another build is skipped instead of starting a second build on the same
// tower.
Task<void> KorvoTowerBuilder::ResizeTowerAsync(CancellationToken token) {
    IKorvoTower* tower = PlayerTower();
    if (!tower || tower->TowerState() != TowerState::Ready || token.IsCancellationRequested()) co_return;
    IKorvoTower::Stack stack;
    if (!tower->TrySetActiveStack(stack) || !stack) co_return;
    // The setting may reach beyond this stack, and the clamped range is empty when the stack has
    // no grades.
    const std::optional<GradeRange> range = ClampToGrades(_gameSettings->SelectedGradeRange(), *stack);
    if (!range) co_return;
    tower->SetState(TowerState::Resizing, TowerStateChangeTrigger::Resize, false);
    TowerConstructionArgs args;
    args.MinGradeIndex = range->x;
    args.MaxGradeIndex = range->y;
    args.ChangeTrigger = TowerStateChangeTrigger::Resize;
    args.BlockObjectKind = tower->BlocksKind();
    args.ChangeCameraFocus = false;
    args.YieldEveryXBlocks = 0;
    args.AllowGradesCutoff = _gameConfig->LocalTowerRepaintConfig.AllowGradesCutoff;
    Task<void> build = ConstructTowerAsync(*tower, args, std::move(token));
    co_await build;
}

// The common last stage of every build. The caller has already set the state that names the
// operation, and it stays until SetAndNotifyTowerReady replaces it with Ready.
Task<void> KorvoTowerBuilder::ConstructTowerAsync(IKorvoTower& tower, TowerConstructionArgs args,
                                                  CancellationToken token) {
    // Throws before the tower is cleared, so a token cancelled by now does not cost it the blocks
    // it has.
    token.ThrowIfCancellationRequested();
    tower.Clear();
    // Must come before the blocks are created, because their pool is chosen by the kind that this
    // step stores in the tower.
    InitializeTowerLayout(tower, args.BlockObjectKind);
    Task<std::vector<TowerBlock*>> creation = CreateTowerBlocksAsync(tower, args, token);
    const std::vector<TowerBlock*> blocks = co_await creation;
    PlaceTowerOnTheGround(tower);
    // Recorded after grounding, when the tower has its final position and scale; a state taken
    // earlier would belong to the place it was moved from.
    for (TowerBlock* block : blocks) block->RecordTransformState();
    SetAndNotifyTowerReady(tower, args);
}

// Sets rotation, scale and block kind for a build. The rotation a tower had at its first build is
// remembered, and the offset is applied to that one. With an offset of 30 degrees and a start of
// 0, every rebuild gives 30; starting from the present rotation would give 60 the second time.
void KorvoTowerBuilder::InitializeTowerLayout(IKorvoTower& tower, Game::Tower::BlockObjectKind kind) {
    if (ITowerEntity* entity = EntityOf(tower)) {
        Transform& transform = *entity->transform();
        auto start = _startRotations.find(&tower);
        if (start == _startRotations.end()) start = _startRotations.emplace(&tower, transform.GetRotation()).first;
        tower.SetPositionRotationAndScale(transform.GetPosition(),
                                          Quaternion::Euler(TowerBlocksRotationOffset) * start->second,
                                          _towerBuilderConfig->TowerScale);
    }
    tower.SetBlocksKind(kind);
}

// Takes a group for each grade and a block for each standard, fills the rows from the bottom up,
// and returns the blocks in building order. The tower and its groups hold the pooled handles; the
// returned pointers own nothing.
Task<std::vector<TowerBlock*>> KorvoTowerBuilder::CreateTowerBlocksAsync(IKorvoTower& tower, TowerConstructionArgs args,
                                                                         CancellationToken token) {
    const TowerBuilderConfig& config = *_towerBuilderConfig;
    int rowIndex = 0;
    int column = -1;
    float currentY = 0.0f;
    std::vector<TowerBlock*> created;
    TowerRow* row = nullptr;
    const IKorvoTower::Stack stack = tower.ActiveStack();
    if (!stack || !stack->HasGrades()) co_return created;
    const int top = static_cast<int>(stack->Grades->size()) - 1;
    // Clamped here too, as these indices go straight into the grades and the range comes from the
    // caller.
    const int minGrade = std::clamp(args.MinGradeIndex, 0, top);
    const int maxGrade = std::clamp(args.MaxGradeIndex, 0, top);
    const int maxVisible =
        stack->CalculateTotalVisibleBlockCount(minGrade, maxGrade, _gameConfig->VisibleTowerRowsOffset, BlocksPerRow);
    const std::optional<std::string> selected = tower.SelectedPlatformStandardId();
    for (int i = minGrade; i <= maxGrade; ++i) {
        Game::PlatformData::LumenspireStackGrade& grade = (*stack->Grades)[static_cast<std::size_t>(i)];
        // The plain pointer is taken before the handle moves into the tower, which from then on
        // decides when the group goes back to its pool.
        auto pooledGroup = _blockGroupsPool->GetPooled();
        TowerBlockGroup* group = pooledGroup.Item();
        tower.AddTowerBlockGroup(std::move(pooledGroup));
        group->Repaint(&tower, &grade);
        for (Game::PlatformData::LumenspireStackStandard* standard : grade.Standards) {
            // Counts the blocks of the whole tower, not of the grade, so a row can be shared by
            // two grades. If a row holds three, grades of 4 and 5 blocks fill three rows, and the
            // middle one has one block of the first grade and two of the second.
            if (created.size() % BlocksPerRow == 0) {
                // Raised before the row is placed, so the first row already stands one step up:
                // with height 1 and spacing 0.5 the rows lie at 1.5, 3 and 4.5.
                currentY += config.RowHeight + config.RowSpacing;
                column = -1;
                auto pooledRow = _rowsPool->GetPooled();
                row = pooledRow.Item();
                tower.AddRow(std::move(pooledRow));
                row->Repaint(&tower, rowIndex);
                Transform& rowTransform = row->GetTransform();
                rowTransform.SetLocalScale({1.0f, 1.0f, 1.0f + config.BlockSpacing / BlocksPerRow});
                rowTransform.SetLocalPosition({0.0f, currentY, 0.0f});
                // Every second row is turned by a quarter, so its blocks lie across those of the
                // row below.
                rowTransform.SetLocalRotation(rowIndex % 2 == 1 ? Quaternion::Euler(0.0f, 90.0f, 0.0f)
                                                                : Quaternion::Identity());
                ++rowIndex;
            }
            // Throws when the configuration has no template for this state and kind, which ends
            // the build with the blocks made so far still held by the tower.
            Pool<TowerBlock>& pool = BlockPool(standard->State, tower.BlocksKind());
            auto pooledBlock = pool.GetPooled();
            TowerBlock* block = pooledBlock.Item();
            // The block joins its row before its local scale, position and rotation are set below,
            // since those values are relative to the row.
            block->GetTransform().SetParent(&row->GetTransform(), false);
            // A row holding blocks of two grades stands under the upper one's group.
            row->GetTransform().SetParent(&group->GetTransform(), true);
            // The group gets the handle and with it the duty to return the block; the row just
            // gets a pointer to it.
            group->AddBlock(std::move(pooledBlock));
            row->AddBlock(block);
            // The count is read before this block is added, so it equals the block's index. With a
            // limit of 10, blocks 0 to 9 are open and those from 10 on are locked, provided the
            // cutoff is allowed.
            const bool isLocked = args.AllowGradesCutoff && static_cast<int>(created.size()) >= maxVisible;
            const bool isSelected = selected && standard->PlatformStandardId == selected;
            Transform& blockTransform = block->GetTransform();
            blockTransform.SetLocalScale(config.BlockSize);
            // The column starts at -1, so the second block of a row sits on its centre. With a
            // block width of 2 and a spacing of 0.5, the first three stand at -2.5, 0 and 2.5.
            blockTransform.SetLocalPosition(
                {(config.BlockSize.x + config.BlockSpacing) * static_cast<float>(column), 0.0f, 0.0f});
            blockTransform.SetLocalRotation(Quaternion::Identity());
            block->Repaint(&tower, group, row, standard, isLocked, isSelected);
            created.push_back(block);
            ++column;
            // Spreads a large build over frames: a value of 5 waits after blocks 5, 10 and 15.
            // Zero or less never waits, so the blocks are all made in one go.
            if (args.YieldEveryXBlocks > 0 && created.size() % static_cast<std::size_t>(args.YieldEveryXBlocks) == 0) {
                Platform::Async::FrameWaitAwaiter next =
                    Platform::Async::Yield(Platform::Async::PlayerLoopTiming::Update, token);
                co_await next;
            }
            // Checked after every block, also when the build does not wait for frames. The
            // exception skips grounding and the Ready state.
            token.ThrowIfCancellationRequested();
        }
    }
    co_return created;
}

// Finds the ground at the tower's x and z and moves it there. The height it has now is ignored,
// and if no ground is found it stays where it is.
void KorvoTowerBuilder::PlaceTowerOnTheGround(IKorvoTower& tower) {
    ITowerEntity* entity = EntityOf(tower);
    if (!entity) return;
    const Vector3 position = entity->transform()->GetPosition();
    const Vector3 scale = _towerBuilderConfig->TowerScale;
    Vector3 grounded;
    if (!Base::Utils::PhysicsUtils::TryGroundizePosition(
            {position.x, 0.0f, position.z}, _towerBuilderConfig->TowerSnapLayerMask, -0.5f * scale.y, grounded)) {
        Platform::Log::Debug::LogError("Unable to determine ground position for tower at position");
        return;
    }
    tower.SetPositionAndScale(grounded, scale);
}

// Tells the user, writes the log and then switches the state, so the tower turns Ready as the very
// last step of a build.
void KorvoTowerBuilder::SetAndNotifyTowerReady(IKorvoTower& tower, const TowerConstructionArgs& args) {
    if (_notificationService->ShouldNotifyTowerStateChanges()) {
        // A foreign tower is announced after every kind of build. The own tower is announced after
        // a repaint or resize, while its first creation goes to the log below.
        if (!tower.IsMyTower()) {
            const std::string text = Base::Utils::CompositeFormat::Format(
                _localizationDatabase->RemoteTowerIsReadyMsg.GetValue(), NameOf(tower.Owner().get()));
            _notificationService->Success(text, Game::UI::NotificationFlags::All, std::nullopt);
        } else if (args.ChangeTrigger != TowerStateChangeTrigger::Create) {
            _notificationService->Success(_localizationDatabase->LocalTowerIsReadyMsg.GetValue(),
                                          Game::UI::NotificationFlags::All, std::nullopt);
        }
    }
    if (tower.IsMyTower() && args.ChangeTrigger == TowerStateChangeTrigger::Create) {
        Platform::Log::Debug::Log(
            Base::Utils::CompositeFormat::Format("The tower of student {0} is built with {1} grades",
                                                 NameOf(tower.Owner().get()), tower.BlockGroupsCount()));
    }
    tower.SetState(TowerState::Ready, args.ChangeTrigger, args.ChangeCameraFocus);
}

// -- lending --

IKorvoTower* KorvoTowerBuilder::GetTower(Vector3 position, bool isStandalone) {
    // Lends a tower from one of the two pools, placed on the ground, or returns null when the
    // pools cannot be built. The caller does not own the pointer and hands it back through
    // ReleaseTower.
    if (!EnsurePools()) return nullptr;
    KorvoTower* tower = isStandalone ? _standaloneTowersPool->Get() : _towersPool->Get();
    // A pooled tower comes back with the same address, so the rotation noted for its last loan is
    // forgotten and the next build notes a fresh one.
    _startRotations.erase(tower);
    // Placed first, because the search for the ground reads x and z from the tower's transform.
    tower->SetPositionAndScale(position, _towerBuilderConfig->TowerScale);
    PlaceTowerOnTheGround(*tower);
    return tower;
}

void KorvoTowerBuilder::ReleaseTower(IKorvoTower& tower) {
    // Cleared before it goes back, so its groups, rows and blocks are free for other towers
    // instead of waiting inside an unused one.
    tower.Clear();
    _startRotations.erase(&tower);
    auto* korvo = dynamic_cast<KorvoTower*>(&tower);
    // A tower of another class is cleared but belongs to neither pool.
    if (!korvo) return;
    // Only the pool that lent it takes it back.
    if (_towersPool) _towersPool->Release(korvo);
    if (_standaloneTowersPool) _standaloneTowersPool->Release(korvo);
}

}  // namespace Game::Tower
