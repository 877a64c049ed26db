#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/questions/Triggers/BaseAttributeRewardingMcqTrigger.h"
#include "game/tower/api/IBlockLearningRow.h"

namespace Game::Questions {

// The questions of a block popup's learning row: its buttons open a run that learns the
// row's block, whatever the tower recommends, so the run stays on that block after each
// answer. A correct answer adds the attribute rewards and moves on by itself; a wrong one
// waits for the next button.
class LessonRowMcqTrigger : public BaseAttributeRewardingMcqTrigger<LessonMcqStartEventArgs> {
public:
    static constexpr const char* BlockMcqTriggerName = "TowerBlock";

    // The row this trigger sits on.
    Game::Tower::IBlockLearningRow* row = nullptr;
    // Each opens a run when clicked; bound once, when the trigger is injected.
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>> triggerBtns;

    Platform::Async::Task<McqNextStep> ProcessChoiceAsync(std::shared_ptr<const McqChoiceSelectEventArgs> choice,
                                                          Platform::Async::CancellationToken cancellation) override;

protected:
    void OnConstruct() override;

    // None while the row shows no block: there is no standard to ask about.
    std::shared_ptr<LessonMcqStartEventArgs> CreateMcqStartEventArgsInternal() override;
    std::string GetPlatformStandardId() const override;
    std::string GetThirdPartyLevelId() const override;
    Game::PlatformData::StandardBasedStudentRecommendationsIntent GetIntent() const override;
    std::string GetMcqTriggerInternalName() const override { return BlockMcqTriggerName; }

private:
    const Game::PlatformData::LumenspireStackStandard* Standard() const;

    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
};

}  // namespace Game::Questions
