/*
 * Opens lesson runs on the standard of the block that a learning row shows, instead of the tower's
 * recommendation. A button click leads to ShowMcq, whose message is built from the row as it
 * stands at that moment. Correct answers add the attribute rewards, but full attributes do not end
 * the run, as ProcessChoiceAsync never returns End.
 */
#include "game/questions/Triggers/LessonRowMcqTrigger.h"

#include "Platform/Log/Debug.h"
#include "Platform/Ui/Button.h"

namespace Game::Questions {

using Game::PlatformData::StandardBasedStudentRecommendationsIntent;

void LessonRowMcqTrigger::OnConstruct() {
    BaseAttributeRewardingMcqTrigger::OnConstruct();
    _roamingPlayer = Resolver().Resolve<Game::Character::IRoamingPlayer>();
    // The buttons may outlive this trigger: each click finds it again, or nothing.
    const Platform::Engine::ObjectHandle<LessonRowMcqTrigger> self(this);
    for (const auto& handle : triggerBtns) {
        // Handles that no longer lead to a button are skipped.
        if (Platform::Ui::Button* button = handle.Get()) {
            button->GetOnClick().AddListener([self] {
                if (LessonRowMcqTrigger* trigger = self.Get()) trigger->ShowMcq();
            });
        }
    }
}

const Game::PlatformData::LumenspireStackStandard* LessonRowMcqTrigger::Standard() const {
    return row ? row->BlockStandard() : nullptr;
}

std::shared_ptr<LessonMcqStartEventArgs> LessonRowMcqTrigger::CreateMcqStartEventArgsInternal() {
    const Game::PlatformData::LumenspireStackStandard* standard = Standard();
    if (!standard) {
        Platform::Log::Debug::LogWarning("No lesson opened: the learning row shows no block.", this);
        // Null makes ShowMcq publish nothing; after an answer, it leaves the popup without a next
        // start message.
        return nullptr;
    }
    auto args = std::make_shared<LessonMcqStartEventArgs>(McqId);
    // The same id that GetPlatformStandardId gives the base for PlatformStandardId; a standard
    // without one yields an empty string in both.
    args->BlockStandardId = standard->PlatformStandardId.value_or("");
    return args;
}

std::string LessonRowMcqTrigger::GetPlatformStandardId() const {
    const Game::PlatformData::LumenspireStackStandard* standard = Standard();
    return standard ? standard->PlatformStandardId.value_or("") : std::string();
}

std::string LessonRowMcqTrigger::GetThirdPartyLevelId() const {
    const Game::PlatformData::LumenspireStackStandard* standard = Standard();
    return standard ? standard->ThirdPartyLevelId.value_or("") : std::string();
}

StandardBasedStudentRecommendationsIntent LessonRowMcqTrigger::GetIntent() const {
    // Fixed, whereas the base takes the intent from the active stack's recommendation.
    return StandardBasedStudentRecommendationsIntent::Learn;
}

Platform::Async::Task<McqNextStep> LessonRowMcqTrigger::ProcessChoiceAsync(
    std::shared_ptr<const McqChoiceSelectEventArgs> choice, Platform::Async::CancellationToken) {
    const bool correct = choice && choice->Option.Correct;
    if (!correct) co_return McqNextStep::ManualGoNext;
    const Game::Character::ICharacterAttributes* attributes = nullptr;
    // Rewards are optional here: without a character or its attributes, a correct answer still
    // moves on to the next question.
    if (_roamingPlayer && _roamingPlayer->TryGetAttributes(attributes) && attributes) {
        GiveAttributeRewards(*attributes);
    }
    co_return McqNextStep::AutoGoNext;
}

}  // namespace Game::Questions
