#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/questions/Triggers/BaseAttributeRewardingMcqTrigger.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Questions {

// Questions that refill the local character's attributes. A refill request (the HUD's
// stamina bar, the stamina overlay) opens a run on the tower's recommendation when one of
// attributeRewards is below its maximum; otherwise a notification says why not. Each
// correct answer adds the rewards, and the run ends once all of them are full. The
// request's attribute is not consulted: attributeRewards decide what is refilled.
class AttributeRefillMcqRewardTrigger : public BaseAttributeRewardingMcqTrigger<McqStartEventArgs> {
public:
    Platform::Async::Task<McqNextStep> ProcessChoiceAsync(std::shared_ptr<const McqChoiceSelectEventArgs> choice,
                                                          Platform::Async::CancellationToken cancellation) override;

    // Answers one refill request.
    void HandleRefillRequest(const Game::Character::RequestCharacterAttributeRefillEventArgs& request);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

    std::shared_ptr<McqStartEventArgs> CreateMcqStartEventArgsInternal() override;
    // Who asked for the run being opened.
    std::string GetMcqTriggerInternalName() const override { return _currentMcqTriggerInternalName; }

private:
    // The local character's attributes; none without a character that has them.
    const Game::Character::ICharacterAttributes* Attributes() const;
    // The entries' names joined by ", ".
    static std::string JoinNames(const std::vector<const Game::Profile::AttributeValueEntry*>& entries);
    // The text with {0} = names; a malformed text is logged and shown as it stands.
    std::string FormatWithNames(const Game::UI::LocalizedText& text, const std::string& names) const;

    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Character::RequestCharacterAttributeRefillEventArgs>> _requests;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::string _currentMcqTriggerInternalName;
};

}  // namespace Game::Questions
