/*
 * Sets up question triggers in code, one on a new scene object and one beside each learning row
 * found under a root. Both functions only add components and fill their public fields. For rows
 * this has to happen before injection, because that is when a trigger binds the buttons it was
 * given.
 */
#include "game/questions/Triggers/McqTriggersContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/Button.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/questions/Triggers/AttributeRefillMcqRewardTrigger.h"
#include "game/questions/Triggers/LessonRowMcqTrigger.h"
#include "game/tower/api/IBlockLearningRow.h"

namespace Game::Questions {

namespace {

// A quarter of the character's full energy per correct refill answer: four in a row
// refill it from empty.
constexpr float RefillEnergyPerCorrectAnswer = 25.0f;
// A lesson's correct answer pays a little energy on the side.
constexpr float LessonEnergyPerCorrectAnswer = 5.0f;

}  // namespace

AttributeRefillMcqRewardTrigger& McqTriggersContent::BuildAttributeRefillTrigger(Platform::Engine::Scene& scene) {
    Platform::Engine::GameObject& object = scene.CreateGameObject("AttributeRefillMcqRewardTrigger");
    auto& trigger = *object.AddComponent<AttributeRefillMcqRewardTrigger>();
    trigger.title = "Answer to refill your energy";
    trigger.attributeRewards = {
        {Game::Character::ICharacterAttributes::EnergyAttributeName, RefillEnergyPerCorrectAnswer}};
    return trigger;
}

std::vector<LessonRowMcqTrigger*> McqTriggersContent::AddLessonRowTriggers(Platform::Engine::GameObject& root) {
    std::vector<LessonRowMcqTrigger*> triggers;
    for (Game::Tower::IBlockLearningRow* row : root.GetComponentsInChildren<Game::Tower::IBlockLearningRow>(true)) {
        // The row interface is not itself a component, so this cross-cast is the way to its game
        // object. A row implemented by anything else is skipped, and the returned list can be
        // shorter than the rows found.
        auto* rowComponent = dynamic_cast<Platform::Engine::Component*>(row);
        if (!rowComponent) continue;
        auto* trigger = rowComponent->GetGameObject().AddComponent<LessonRowMcqTrigger>();
        trigger->title = "Learn";
        trigger->row = row;
        // Buttons added to the list after injection would open nothing, since binding happens
        // once.
        for (Platform::Ui::Button* button : row->TriggerButtons()) trigger->triggerBtns.emplace_back(button);
        trigger->attributeRewards = {
            {Game::Character::ICharacterAttributes::EnergyAttributeName, LessonEnergyPerCorrectAnswer}};
        triggers.push_back(trigger);
    }
    return triggers;
}

}  // namespace Game::Questions
