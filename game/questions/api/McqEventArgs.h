#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/questions/api/GeneratedContent.h"
#include "game/questions/api/MCQConfig.h"

namespace Game::Questions {

// The base of every question message: SourceId is the McqId of the trigger that owns the
// question run.
class BaseMcqEventArgs {
public:
    explicit BaseMcqEventArgs(std::string sourceId) : SourceId(std::move(sourceId)) {}
    virtual ~BaseMcqEventArgs() = default;

    std::string SourceId;
};

// A standard reached full mastery through an answer. WasRecommended: the standard was the
// stack's recommended one when the answer was sent.
class LevelMasteredEventArgs : public BaseMcqEventArgs {
public:
    LevelMasteredEventArgs(std::shared_ptr<const Game::Questions::GeneratedContent> generatedContent,
                           std::string sourceId, bool wasRecommended)
        : BaseMcqEventArgs(std::move(sourceId)),
          GeneratedContent(std::move(generatedContent)),
          WasRecommended(wasRecommended) {}

    std::shared_ptr<const Game::Questions::GeneratedContent> GeneratedContent;
    bool WasRecommended = false;
};

// The rewards paid for a mastered standard, for the rewards popup.
class McqRewardsEarnedEventArgs {
public:
    McqRewardsEarnedEventArgs(std::shared_ptr<const Game::Questions::GeneratedContent> generatedContent,
                              std::vector<McqReward> rewards)
        : GeneratedContent(std::move(generatedContent)), Rewards(std::move(rewards)) {}

    std::shared_ptr<const Game::Questions::GeneratedContent> GeneratedContent;
    std::vector<McqReward> Rewards;
};

}  // namespace Game::Questions
