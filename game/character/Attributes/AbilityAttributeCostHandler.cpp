/*
 * Charges a character's attributes for the abilities it uses. Costs are matched to abilities by
 * class name and applied at three moments: a check before the start, which takes nothing, a single
 * deduction when a used event arrives for this owner, and a drain per frame for active abilities.
 * The check and the drain read a map filled once at construction, while the single deduction scans
 * the whole configuration. The base OnConstruct fills the configuration, locomotion and map that
 * the handler's methods rely on.
 */
#include "game/character/Attributes/AbilityAttributeCostHandler.h"

#include <typeinfo>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "game/world/api/ShortClassName.h"

namespace Game::Character {

std::string CharacterAbilityAttributeConfigContainer::AbilityName(const Platform::Character::Ability& ability) {
    return Game::World::ShortClassName(typeid(ability));
}

// Without a locomotion the map stays empty, so CostsOf returns null for every ability and the
// start check blocks nothing. The configuration is resolved before that exit because OnAbilityUsed
// reads it directly.
void CharacterAbilityAttributeConfigContainer::OnConstruct() {
    _config = Resolver().Resolve<CharacterAbilitiesAttributesConfig>();
    _locomotion = GetGameObject().GetComponent<Platform::Character::CharacterLocomotion>();
    _costs.clear();
    if (!_locomotion) return;
    std::vector<const Platform::Character::Ability*> abilities;
    for (const auto& ability : _locomotion->Abilities()) abilities.push_back(ability.get());
    for (const auto& ability : _locomotion->ItemAbilities()) abilities.push_back(ability.get());
    for (const AbilityAttributeConfig& entry : _config->AbilityAttributesConfigs) {
        for (const Platform::Character::Ability* ability : abilities) {
            if (AbilityName(*ability) != entry.AbilityName) continue;
            // Entries with the same ability name gather in one list in configuration order, so one
            // ability can cost several attributes.
            _costs[entry.AbilityName].push_back(entry);
            // Stops at the first match: with two abilities of the same class, a cost of 2 per
            // second would otherwise be stored twice and drained as 4.
            break;
        }
    }
}

// The pointer leads into _costs and holds until the map is cleared. A list that is found has at
// least one entry, since a key is created only together with its first push.
const CharacterAbilityAttributeConfigContainer::CostList* CharacterAbilityAttributeConfigContainer::CostsOf(
    const Platform::Character::Ability& ability) const {
    const auto found = _costs.find(AbilityName(ability));
    return found != _costs.end() ? &found->second : nullptr;
}

void AbilityAttributeCostHandler::OnConstruct() {
    CharacterAbilityAttributeConfigContainer::OnConstruct();
    _abilityUsedSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<AbilityUsedEventArgs>>();
    _blockedPublisher = Resolver().Resolve<Platform::Bus::IPublisher<AbilityStartAttributeBlockedEventArgs>>();
    _attributes = GetGameObject().GetComponent<ICharacterAttributes>();
    _owner = &GetGameObject();
}

std::vector<Platform::Bus::Subscription> AbilityAttributeCostHandler::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _abilityUsedSubscriber->Subscribe([this](const AbilityUsedEventArgs& args) { OnAbilityUsed(args); }));
    return subscriptions;
}

bool AbilityAttributeCostHandler::CheckAndNotifyIfAttributeBlocked(Platform::Character::Ability& ability) {
    const CostList* costs = CostsOf(ability);
    if (!costs || !_attributes) return false;
    bool blocked = false;
    // The loop goes on after a refusal so that each attribute that falls short is published. With
    // a cost of 10, a value of 10 passes and 9.5 blocks.
    for (const AbilityAttributeConfig& entry : *costs) {
        if (entry.Behaviour == AbilityAttributeCostBehaviour::None) continue;
        const CharacterAttribute* attribute = nullptr;
        // An attribute the character does not have cannot block the start.
        if (!_attributes->TryGetAttribute(entry.AttributeName, attribute)) continue;
        // Both behaviours need the cost in hand to start: a per-second cost too.
        if (attribute->Value() < entry.Cost) {
            _blockedPublisher->Publish(AbilityStartAttributeBlockedEventArgs(_owner, &ability, entry.AttributeName));
            blocked = true;
        }
    }
    return blocked;
}

// The whole configuration is read here, not the lookup: a once-on-activation cost is
// taken for whatever started, as the announcement names it.
void AbilityAttributeCostHandler::OnAbilityUsed(const AbilityUsedEventArgs& args) {
    // The subscription is not limited to this character, so the event's owner is compared by
    // address.
    if (args.Owner() != _owner || !args.Used() || !_attributes) return;
    const std::string name = args.AbilityName();
    for (const AbilityAttributeConfig& entry : Config().AbilityAttributesConfigs) {
        if (entry.AbilityName != name || entry.Behaviour != AbilityAttributeCostBehaviour::OnceOnActivation) continue;
        // The result is ignored because the ability has already started. CharacterAttributes
        // clamps the change: a cost of 10 on a value of 4 with a minimum of 0 leaves 0.
        _attributes->TryChangeAttributeValue(entry.AttributeName, -entry.Cost, CharacterAttributeModifyFlags::None);
    }
}

// Inputs: the locomotion's active abilities and the frame's scaled delta. Output: each
// per-second cost of an active ability taken for this frame.
void AbilityAttributeCostHandler::Update() {
    if (!Initialized() || !_attributes || !Locomotion()) return;
    const float deltaTime = Platform::Engine::Time::DeltaTime();
    // A copy: a drain that empties an attribute may stop abilities and change the list.
    const std::vector<Platform::Character::Ability*> active = Locomotion()->ActiveAbilities();
    for (Platform::Character::Ability* ability : active) {
        if (!ability) continue;
        const CostList* costs = CostsOf(*ability);
        if (!costs) continue;
        for (const AbilityAttributeConfig& entry : *costs) {
            if (entry.Behaviour != AbilityAttributeCostBehaviour::ChangeOverTimeWhileActive) continue;
            const CharacterAttribute* attribute = nullptr;
            if (!_attributes->TryGetAttribute(entry.AttributeName, attribute)) continue;
            // A cost of 10 per second over a frame of 0.02 s takes 0.2. When the delta is 0 the
            // amount is 0 too, and CharacterAttributes drops it without an announcement.
            _attributes->TryChangeAttributeValue(entry.AttributeName, -entry.Cost * deltaTime,
                                                 CharacterAttributeModifyFlags::None);
        }
    }
}

}  // namespace Game::Character
