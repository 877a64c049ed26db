#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ids/Guid.h"
#include "Platform/Log/Debug.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/api/ICustomMcqHandler.h"
#include "game/questions/api/IMcqTowerService.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/questions/api/QuestionEnums.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Questions {

// Something in the game that opens question runs and judges their answers: ShowMcq
// publishes the run's start message, the question popup then asks the trigger, through
// ICustomMcqHandler, what each answer leads to. T is the kind of start message it builds.
// Unless a subclass says otherwise, a run is about the own tower's recommended standard.
template <class T>
class BaseMcqTrigger : public Game::World::CompositeSubscriberComponent, public ICustomMcqHandler {
    static_assert(std::is_base_of_v<McqStartEventArgs, T>);

public:
    std::string title;
    // Keeps the first start message for the whole run instead of a fresh one after each
    // answer (so a trigger that follows the recommendation stays on its first standard).
    bool keepSameArgs = false;

    // Made once with the component: a pooled trigger placed again keeps it.
    const std::string McqId = Platform::Ids::Guid::NewGuid().ToString();

    // Opens a question run.
    void ShowMcq() {
        if (!_phaseChange) {
            Platform::Log::Debug::LogWarning("No question run opened: the trigger was not injected.", this);
            return;
        }
        std::shared_ptr<T> args = CreateMcqStartEventArgs();
        if (!args) return;
        _phaseChange->Publish(*args);
    }

    std::shared_ptr<T> CreateMcqStartEventArgs() {
        std::shared_ptr<T> args = CreateMcqStartEventArgsInternal();
        if (!args) return nullptr;
        args->Subject = _config ? _config->Subject : std::string();
        args->ContentTypeId = GetContentTypeId();
        args->SourceId = McqId;
        args->PlatformStandardId = GetPlatformStandardId();
        args->ThirdPartyLevelId = GetThirdPartyLevelId();
        args->Intent = GetIntent();
        args->SetCustomBehaviour(this, this);
        args->CustomTitle = GetMcqTitle();
        args->McqTriggerInternalName = GetMcqTriggerInternalName();
        return args;
    }

    static std::string GetContentTypeId() { return ContentGenerationConstants::MCQMathContentTypeId; }

    // Moves the own tower on after the answer, then hands the popup the run's next start
    // message (none with keepSameArgs). A failed refresh fails this with its exception.
    Platform::Async::Task<std::shared_ptr<const McqStartEventArgs>> GetNextMcqStartEventArgs(
        std::shared_ptr<const GeneratedContent> generatedContent,
        std::shared_ptr<const UpsertMasteryOutput> masteryOutput,
        Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
        Platform::Async::CancellationToken cancellation) override {
        const Platform::Engine::ObjectHandle<Platform::Engine::Component> self(this);
        if (_towerService) {
            Platform::Async::Task<void> refresh =
                _towerService->RefreshTowerAsync(generatedContent, intent, masteryOutput, cancellation);
            co_await refresh;
        }
        // A trigger destroyed during the refresh has no run to go on with.
        if (!self || keepSameArgs) co_return nullptr;
        co_return CreateMcqStartEventArgs();
    }

    // The run ended.
    void Close() override {
        if (_phaseChange) _phaseChange->Publish(McqEndEventArgs(McqId));
    }

protected:
    void OnConstruct() override {
        Platform::Di::IObjectResolver& resolver = Resolver();
        _phaseChange = resolver.Resolve<Platform::Bus::IPublisher<McqPhaseChangeEventArgs>>();
        _config = resolver.Resolve<MCQConfig>();
        _playerTower = resolver.Resolve<Game::Tower::IPlayerTower>();
        _towerService = resolver.Resolve<IMcqTowerService>();
    }
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

    // The kind-specific message with SourceId = McqId and the phase InProgress.
    virtual std::shared_ptr<T> CreateMcqStartEventArgsInternal() = 0;
    virtual std::string GetPlatformStandardId() const {
        const auto* standard = RecommendedStandard();
        return standard ? standard->PlatformStandardId.value_or("") : std::string();
    }
    virtual std::string GetThirdPartyLevelId() const {
        const auto* standard = RecommendedStandard();
        return standard ? standard->ThirdPartyLevelId.value_or("") : std::string();
    }
    virtual Game::PlatformData::StandardBasedStudentRecommendationsIntent GetIntent() const {
        const auto stack = _playerTower ? _playerTower->ActiveStack() : nullptr;
        return stack ? stack->Recommendation.Intent
                     : Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn;
    }
    virtual std::string GetMcqTitle() const { return title; }
    virtual std::string GetMcqTriggerInternalName() const = 0;

    const MCQConfig* Config() const { return _config.get(); }
    Game::Tower::IPlayerTower* PlayerTower() const { return _playerTower.get(); }

private:
    const Game::PlatformData::LumenspireStackStandard* RecommendedStandard() const {
        const auto stack = _playerTower ? _playerTower->ActiveStack() : nullptr;
        return stack ? stack->Recommendation.Standard : nullptr;
    }

    std::shared_ptr<Platform::Bus::IPublisher<McqPhaseChangeEventArgs>> _phaseChange;
    std::shared_ptr<const MCQConfig> _config;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<IMcqTowerService> _towerService;
};

}  // namespace Game::Questions
