/*
 * Plays back scripted handler answers for tests that drive a question popup. A choice is logged
 * and paired with its step when it arrives, then answered at once or parked. Parked choices leave
 * through ReleaseChoice in arrival order, so a test can check what happens in between.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/questions/api/ICustomMcqHandler.h"

namespace Game::Questions::Testing {

// Answers each choice with the next of Steps (None once they run out), or, with
// HoldChoices, leaves it pending until ReleaseChoice; hands out NextStartArgs (none keeps
// the popup's) and counts closings.
class FakeCustomMcqHandler final : public ICustomMcqHandler {
public:
    std::vector<McqNextStep> Steps;
    bool HoldChoices = false;
    std::shared_ptr<const McqStartEventArgs> NextStartArgs;
    std::vector<std::shared_ptr<const McqChoiceSelectEventArgs>> Choices;
    std::vector<std::shared_ptr<const GeneratedContent>> NextArgsQuestions;
    int CloseCount = 0;

    Platform::Async::Task<McqNextStep> ProcessChoiceAsync(std::shared_ptr<const McqChoiceSelectEventArgs> choice,
                                                          Platform::Async::CancellationToken) override {
        Choices.push_back(std::move(choice));
        // The step is fixed before any wait, so releasing later does not change who gets what.
        // With one entry in Steps, the first choice takes it and the second gets None.
        const McqNextStep step = _nextStep < Steps.size() ? Steps[_nextStep++] : McqNextStep::None;
        if (!HoldChoices) co_return step;
        auto pending = std::make_shared<Platform::Async::TaskCompletionSource<void>>();
        // The list and the suspended coroutine both hold the source, so it outlives its removal in
        // ReleaseChoice.
        _pending.push_back(pending);
        Platform::Async::Task<void> released = pending->GetTask();
        co_await released;
        co_return step;
    }

    // Lets the oldest held choice answer.
    void ReleaseChoice() {
        if (_pending.empty()) return;
        auto pending = _pending.front();
        // Removed before completing, so code resumed by the result finds the next choice in front.
        _pending.erase(_pending.begin());
        pending->TrySetResult();
    }

    Platform::Async::Task<std::shared_ptr<const McqStartEventArgs>> GetNextMcqStartEventArgs(
        std::shared_ptr<const GeneratedContent> generatedContent, std::shared_ptr<const UpsertMasteryOutput>,
        Game::PlatformData::StandardBasedStudentRecommendationsIntent, Platform::Async::CancellationToken) override {
        NextArgsQuestions.push_back(std::move(generatedContent));
        co_return NextStartArgs;
    }

    void Close() override { ++CloseCount; }

private:
    std::size_t _nextStep = 0;
    std::vector<std::shared_ptr<Platform::Async::TaskCompletionSource<void>>> _pending;
};

}  // namespace Game::Questions::Testing
