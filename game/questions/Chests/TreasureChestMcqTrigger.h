#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "base/math/Random.h"
#include "game/economy/api/ICoinRewardService.h"
#include "game/questions/Triggers/WorldEntityMcqTrigger.h"
#include "game/questions/api/IMcqChestSpawnService.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/questions/api/TreasureChestMcqConfig.h"

namespace Game::Questions {

// A treasure chest in the world. A click opens a question run; the kind's number of
// correct answers in a row opens the chest: the claim is announced, the lid opens, the
// coins follow CoinsVFXDelay ms later (none and no wait for a draw of 0) and the chest
// goes RemoveChestDelay ms after that. A wrong or skipped answer spoils it: it goes
// RemoveChestDelay ms later without a reward. The waits run on the frame clock with the
// answer's cancellation, so they end even when the popup has closed. A chest keeps its
// kind and its McqId when the spawner places it again.
class TreasureChestMcqTrigger final : public WorldEntityMcqTrigger<TreasureChestMcqStartEventArgs> {
public:
    static constexpr const char* TriggerInternalName = "TreasureChest";
    static constexpr const char* CoinRewardSourceId = "McqTreasureChest";
    static constexpr const char* RequiredAnswersChangeWarning =
        "Changing the required answers of a treasure chest is not allowed.";

    // Set on the chest: the animator whose boolean parameter shows it open, and where the
    // coin effect starts.
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> animator;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> rewardEffectOrigin;

    // Gives the chest its kind (kept by reference: an element of the configuration) and
    // its size, 1 + TierSizeMultiplier × Tier on every axis.
    void Repaint(const ChestData& data);
    void SetTriggered(bool open);
    // Usable again and closed. Each placement is a new one: a removal still waiting from
    // the last placement leaves this one alone.
    void ResetState() override;

    // The kind's count; it cannot be changed on a chest.
    int RequiredAnswers() const override;
    void SetRequiredAnswers(int value) override;

    // The kind; a default one before Repaint.
    const ChestData& DataContext() const;

protected:
    void OnConstruct() override;
    std::shared_ptr<TreasureChestMcqStartEventArgs> CreateMcqStartEventArgsInternal() override;
    std::string GetMcqTitle() const override;
    std::string GetMcqTriggerInternalName() const override { return TriggerInternalName; }
    Platform::Async::Task<void> HandleAnswerAsync(bool correct,
                                                  Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<void> HandleAllQuestionsAnsweredAsync(
        Platform::Async::CancellationToken cancellation) override;

private:
    // Takes the chest out of the world when it still stands at the placement the wait
    // began in.
    void RemoveIfStillPlaced(int placement);

    const ChestData* _dataContext = nullptr;
    std::shared_ptr<const TreasureChestMcqConfig> _config;
    std::shared_ptr<IMcqChestSpawnService> _spawnService;
    std::shared_ptr<Platform::Bus::IPublisher<ChestClaimedEventArgs>> _claimed;
    std::shared_ptr<Game::Economy::ICoinRewardService> _coins;
    std::shared_ptr<Base::Math::Random> _random;
    // Counts the placements (ResetState).
    int _placement = 0;
};

}  // namespace Game::Questions
