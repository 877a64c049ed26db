#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/EventData.h"
#include "game/questions/Triggers/BaseMcqTrigger.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"

namespace Game::Questions {

// A trigger on a clickable world entity (a treasure chest, a quest item): a primary click
// on its element opens a run while it is not used up. Each correct answer counts; the
// required count in a row ends the run and uses the trigger up. A wrong answer uses it up
// too, unless it restarts by itself, when the count starts over and the next question
// comes DelayBeforeNext seconds later.
template <class T>
class WorldEntityMcqTrigger : public BaseMcqTrigger<T> {
    static_assert(std::is_base_of_v<WorldEntityMcqStartEventArgs, T>);

public:
    static constexpr double DelayBeforeNext = 2.0;

    virtual int RequiredAnswers() const = 0;
    virtual void SetRequiredAnswers(int value) = 0;
    virtual bool AutoRestart() const { return false; }

    // Usable again, with no answer counted.
    virtual void ResetState() {
        _consumed = false;
        ConsecutiveCorrectAnswers = 0;
    }

    bool Consumed() const { return _consumed; }
    int ConsecutiveCorrectAnswers = 0;

    Platform::Async::Task<McqNextStep> ProcessChoiceAsync(std::shared_ptr<const McqChoiceSelectEventArgs> choice,
                                                          Platform::Async::CancellationToken cancellation) override {
        if (!choice || choice->SourceId != this->McqId) co_return McqNextStep::None;
        // A used-up trigger judges nothing more: an answer to a question the popup fetched
        // after the spoiling one (a report replaces it) must not open a spoiled chest.
        if (_consumed) co_return McqNextStep::None;
        if (choice->Option.Correct) {
            ++ConsecutiveCorrectAnswers;
            HandleAnswerAsync(true, cancellation).Forget();
            if (ConsecutiveCorrectAnswers < RequiredAnswers()) co_return McqNextStep::AutoGoNext;
            // Used up before its handler runs, so that a handler placing it again at once
            // leaves the new placement usable.
            _consumed = true;
            HandleAllQuestionsAnsweredAsync(cancellation).Forget();
            co_return McqNextStep::End;
        }
        HandleAnswerAsync(false, cancellation).Forget();
        if (!AutoRestart()) {
            _consumed = true;
            co_return McqNextStep::None;
        }
        ConsecutiveCorrectAnswers = 0;
        co_await Platform::Async::Delay(DelayBeforeNext, cancellation);
        co_return McqNextStep::AutoGoNext;
    }

protected:
    void OnConstruct() override {
        BaseMcqTrigger<T>::OnConstruct();
        Platform::Di::IObjectResolver& resolver = this->Resolver();
        _element = this->GetGameObject().template GetComponentInChildren<Game::World::IInteractableWorldElement>(true);
        _interactions =
            resolver.template Resolve<Platform::Bus::ISubscriber<Game::World::WorldElementInputInteractionEventArgs>>();
        LocalizationDatabase = resolver.template Resolve<MCQLocalizationDatabase>();
    }

    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override {
        std::vector<Platform::Bus::Subscription> subscriptions;
        subscriptions.push_back(
            _interactions->Subscribe([this](const Game::World::WorldElementInputInteractionEventArgs& args) {
                HandleWorldElementInputInteraction(args);
            }));
        return subscriptions;
    }

    virtual void HandleWorldElementInputInteraction(const Game::World::WorldElementInputInteractionEventArgs& args) {
        if (_consumed || !_element || &args.WorldElement() != _element) return;
        if (args.InteractionType() != Game::World::WorldElementInputInteractionType::PointerClick) return;
        if (args.PointerData().button != Platform::Ui::PointerEventData::InputButton::Left) return;
        this->ShowMcq();
    }

    // Run without being awaited: they may finish after the popup has moved on or closed.
    virtual Platform::Async::Task<void> HandleAnswerAsync(bool correct,
                                                          Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<void> HandleAllQuestionsAnsweredAsync(
        Platform::Async::CancellationToken cancellation) = 0;

    // A start message of the trigger's kind with the progress at this moment; a kind that
    // carries more fills it in over this one.
    std::shared_ptr<T> CreateMcqStartEventArgsInternal() override {
        return WithProgress(std::make_shared<T>(this->McqId));
    }

    // Fills the progress every world-entity start message carries.
    std::shared_ptr<T> WithProgress(std::shared_ptr<T> args) const {
        args->AnsweredCount = ConsecutiveCorrectAnswers;
        args->RequiredCount = RequiredAnswers();
        return args;
    }

    std::shared_ptr<const MCQLocalizationDatabase> LocalizationDatabase;

private:
    Game::World::IInteractableWorldElement* _element = nullptr;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::WorldElementInputInteractionEventArgs>> _interactions;
    bool _consumed = false;
};

}  // namespace Game::Questions
