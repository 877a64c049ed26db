#include "game/questions/Chests/TreasureChestMcqTrigger.h"

#include <chrono>
#include <exception>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/FormatException.h"

namespace Game::Questions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

// The kind a chest reads before it is given one.
const ChestData& NoKind() {
    static const ChestData none;
    return none;
}

}  // namespace

void TreasureChestMcqTrigger::OnConstruct() {
    WorldEntityMcqTrigger<TreasureChestMcqStartEventArgs>::OnConstruct();
    Platform::Di::IObjectResolver& resolver = Resolver();
    _config = resolver.Resolve<TreasureChestMcqConfig>();
    _spawnService = resolver.Resolve<IMcqChestSpawnService>();
    _claimed = resolver.Resolve<Platform::Bus::IPublisher<ChestClaimedEventArgs>>();
    _coins = resolver.Resolve<Game::Economy::ICoinRewardService>();
    _random = resolver.TryResolve<Base::Math::Random>();
    if (!_random) _random = std::make_shared<Base::Math::Random>();
}

const ChestData& TreasureChestMcqTrigger::DataContext() const { return _dataContext ? *_dataContext : NoKind(); }

void TreasureChestMcqTrigger::Repaint(const ChestData& data) {
    _dataContext = &data;
    const float multiplier = _config ? _config->TierSizeMultiplier : TreasureChestMcqConfig().TierSizeMultiplier;
    const float size = multiplier * static_cast<float>(data.Tier) + 1.0f;
    GetTransform().SetLocalScale(Platform::Engine::Vector3{1.0f, 1.0f, 1.0f} * size);
}

void TreasureChestMcqTrigger::SetTriggered(bool open) {
    Platform::Engine::Animator* chestAnimator = animator.Get();
    if (!chestAnimator) {
        Platform::Log::Debug::LogWarning("TreasureChestMcqTrigger: the chest has no animator to open", this);
        return;
    }
    chestAnimator->SetBool(
        _config ? _config->AnimatorBoolParameterName : TreasureChestMcqConfig().AnimatorBoolParameterName, open);
}

void TreasureChestMcqTrigger::ResetState() {
    WorldEntityMcqTrigger<TreasureChestMcqStartEventArgs>::ResetState();
    ++_placement;
    SetTriggered(false);
}

int TreasureChestMcqTrigger::RequiredAnswers() const { return DataContext().RequiredAnswers; }

void TreasureChestMcqTrigger::SetRequiredAnswers(int value) {
    if (value == RequiredAnswers()) return;
    Platform::Log::Debug::LogWarning(RequiredAnswersChangeWarning, this);
}

std::shared_ptr<TreasureChestMcqStartEventArgs> TreasureChestMcqTrigger::CreateMcqStartEventArgsInternal() {
    auto args = WithProgress(std::make_shared<TreasureChestMcqStartEventArgs>(McqId));
    args->ChestData = &DataContext();
    return args;
}

std::string TreasureChestMcqTrigger::GetMcqTitle() const {
    if (!LocalizationDatabase) return title;
    const std::string& format = LocalizationDatabase->McqTreasureChestQuestionTitle.GetValue();
    try {
        return Base::Utils::CompositeFormat::Format(format, ConsecutiveCorrectAnswers, RequiredAnswers());
    } catch (const Base::Utils::FormatException&) {
        // A broken text of the content must not keep the chest from opening its run.
        Platform::Log::Debug::LogException(std::current_exception(), this);
        return format;
    }
}

Task<void> TreasureChestMcqTrigger::HandleAnswerAsync(bool correct, CancellationToken cancellation) {
    // A correct answer short of the count does nothing to the chest; the last one is
    // handled by HandleAllQuestionsAnsweredAsync.
    if (correct) co_return;
    // Spoiled: chests never start over.
    const int placement = _placement;
    co_await Platform::Async::Delay(std::chrono::milliseconds(_config->RemoveChestDelay), cancellation);
    RemoveIfStillPlaced(placement);
}

Task<void> TreasureChestMcqTrigger::HandleAllQuestionsAnsweredAsync(CancellationToken cancellation) {
    const int placement = _placement;
    _claimed->Publish(ChestClaimedEventArgs{&DataContext()});
    SetTriggered(true);
    const int coins = DataContext().GetCoins(*_random);
    if (coins > 0) {
        co_await Platform::Async::Delay(std::chrono::milliseconds(_config->CoinsVFXDelay), cancellation);
        // Given also when the chest was taken out meanwhile: the answers earned them.
        _coins->GiveCoinReward(coins, rewardEffectOrigin.Get(), CoinRewardSourceId, false);
    }
    co_await Platform::Async::Delay(std::chrono::milliseconds(_config->RemoveChestDelay), cancellation);
    RemoveIfStillPlaced(placement);
}

void TreasureChestMcqTrigger::RemoveIfStillPlaced(int placement) {
    // Placed again since (the game left GameReady, hid the chest, and a new GameReady put
    // it back): that placement has a run of its own.
    if (placement != _placement || !_spawnService) return;
    _spawnService->Recycle(this, true);
}

}  // namespace Game::Questions
