/*
 * Answers refill requests with either a question run or a notification, and turns correct answers
 * into attribute gains. A request reaches HandleRefillRequest through the bus, which compares the
 * reward entries with the character's attributes before ShowMcq publishes a start message. Each
 * answer then comes back to ProcessChoiceAsync, which looks the attributes up again, since the
 * character may have changed since the run opened.
 */
#include "game/questions/Triggers/AttributeRefillMcqRewardTrigger.h"

#include <optional>
#include <utility>

#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/FormatException.h"

namespace Game::Questions {

using Game::Character::CharacterAttribute;
using Game::Character::ICharacterAttributes;
using Game::Character::RequestCharacterAttributeRefillEventArgs;
using Game::Profile::AttributeValueEntry;
using Game::UI::NotificationFlags;

void AttributeRefillMcqRewardTrigger::OnConstruct() {
    // The base resolves the publisher that ShowMcq needs; without it ShowMcq only logs a warning
    // and opens nothing.
    BaseAttributeRewardingMcqTrigger::OnConstruct();
    Platform::Di::IObjectResolver& resolver = Resolver();
    _notifications = resolver.Resolve<Game::UI::INotificationService>();
    _requests = resolver.Resolve<Platform::Bus::ISubscriber<RequestCharacterAttributeRefillEventArgs>>();
    _localization = resolver.Resolve<Game::UI::LocalizationDatabase>();
    _roamingPlayer = resolver.Resolve<Game::Character::IRoamingPlayer>();
}

std::vector<Platform::Bus::Subscription> AttributeRefillMcqRewardTrigger::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // The handler holds a bare this, so the subscription must not outlive the trigger.
    subscriptions.push_back(_requests->Subscribe(
        [this](const RequestCharacterAttributeRefillEventArgs& request) { HandleRefillRequest(request); }));
    return subscriptions;
}

std::shared_ptr<McqStartEventArgs> AttributeRefillMcqRewardTrigger::CreateMcqStartEventArgsInternal() {
    return std::make_shared<McqStartEventArgs>(McqId);
}

const ICharacterAttributes* AttributeRefillMcqRewardTrigger::Attributes() const {
    const ICharacterAttributes* attributes = nullptr;
    if (!_roamingPlayer || !_roamingPlayer->TryGetAttributes(attributes)) return nullptr;
    return attributes;
}

void AttributeRefillMcqRewardTrigger::HandleRefillRequest(const RequestCharacterAttributeRefillEventArgs& request) {
    const ICharacterAttributes* attributes = Attributes();
    if (!attributes) {
        _notifications->Error(_localization->AttributeNotFoundMsg.GetValue(), NotificationFlags::All, std::nullopt);
        return;
    }
    // The lists point into attributeRewards, so they hold only while that vector is left
    // unchanged. An entry already at its maximum appears in all alone.
    std::vector<const AttributeValueEntry*> missing;
    std::vector<const AttributeValueEntry*> refillable;
    std::vector<const AttributeValueEntry*> all;
    for (const AttributeValueEntry& entry : attributeRewards) {
        all.push_back(&entry);
        const CharacterAttribute* attribute = nullptr;
        if (!attributes->TryGetAttribute(entry.AttributeName, attribute) || !attribute) {
            missing.push_back(&entry);
        } else if (attribute->Value() < attribute->MaxValue()) {
            refillable.push_back(&entry);
        }
    }
    // One refillable entry is enough to open the run, even if others are missing: with one
    // attribute at 40 of 100 and another absent, the absent one goes unmentioned. Missing names
    // are reported only when nothing can be refilled, and they take precedence over full ones.
    if (!refillable.empty()) {
        // Must be set before ShowMcq, which reads it while building the start message. It stays
        // set afterwards because the start messages that follow each answer read it too.
        _currentMcqTriggerInternalName = request.TriggerInternalName();
        ShowMcq();
    } else if (!missing.empty()) {
        _notifications->Error(FormatWithNames(_localization->AttributeNotFoundMsg, JoinNames(missing)),
                              NotificationFlags::All, std::nullopt);
    } else {
        _notifications->Info(FormatWithNames(_localization->AttributeMaxedMsg, JoinNames(all)), NotificationFlags::All,
                             std::nullopt);
    }
}

Platform::Async::Task<McqNextStep> AttributeRefillMcqRewardTrigger::ProcessChoiceAsync(
    std::shared_ptr<const McqChoiceSelectEventArgs> choice, Platform::Async::CancellationToken) {
    const ICharacterAttributes* attributes = Attributes();
    // Without attributes nothing can be refilled: the run has nothing more to give.
    if (!attributes) co_return McqNextStep::End;
    // A null choice counts as a wrong answer.
    const bool correct = choice && choice->Option.Correct;
    if (correct) GiveAttributeRewards(*attributes);
    // Checked after the rewards, so the answer that fills the last attribute also ends the run: 90
    // of 100 plus a reward of 10 gives 100, hence End. A wrong answer ends it too if the
    // attributes have become full by other means.
    if (CheckIfAllRewardableAttributesAreFull(*attributes)) co_return McqNextStep::End;
    co_return correct ? McqNextStep::AutoGoNext : McqNextStep::ManualGoNext;
}

std::string AttributeRefillMcqRewardTrigger::JoinNames(const std::vector<const AttributeValueEntry*>& entries) {
    std::string names;
    for (const AttributeValueEntry* entry : entries) {
        if (!names.empty()) names += ", ";
        names += entry->AttributeName;
    }
    return names;
}

std::string AttributeRefillMcqRewardTrigger::FormatWithNames(const Game::UI::LocalizedText& text,
                                                             const std::string& names) const {
    // Only a format error is caught here; returning the raw text lets the notification still
    // appear.
    try {
        return Base::Utils::CompositeFormat::Format(text.GetValue(), names);
    } catch (const Base::Utils::FormatException& error) {
        Platform::Log::Debug::LogError(std::string("Attribute refill text not formatted: ") + error.what(), this);
        return text.GetValue();
    }
}

}  // namespace Game::Questions
