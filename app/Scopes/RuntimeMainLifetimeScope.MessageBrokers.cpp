/*
 * Registers one message broker in the container for each event type that the game's modules share,
 * from input and tower through economy, shop and character to startup and user interface. Each
 * registration gets the same options object, passed in by the caller and left unchanged. A channel
 * belongs to one event type, so publishers and subscribers meet only when they name the same type.
 * The question module's event types are not in this list: ConfigureQuestionServices registers
 * those itself, beside that module's services.
 */
#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/audio/IAudioMixerService.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/hud/Framework/IHudElementFactory.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"

#include "Platform/Bus/BusRegistration.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/SignUpEventArgs.h"
#include "game/character/api/AttributePersistenceEventArgs.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/economy/api/CurrencyRemoteChangeEventArgs.h"
#include "game/economy/api/RewardEventArgs.h"
#include "game/engagement/api/EngagementEventArgs.h"
#include "game/input/api/InputEventArgs.h"
#include "game/platformdata/api/StudentData/GameStudentDataLoadedEventArgs.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/ui/api/UIElementEventArgs.h"
#include "game/update/api/UpdateCheckEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/GameEnvironmentInitializedEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/api/StatusEventArgs.h"

namespace App {

using Platform::Bus::RegisterMessageBroker;
using Platform::Di::ContainerBuilder;

// The event type is a template argument, so the list is fixed at compile time and an undeclared
// type fails the build. No type appears twice; to keep it so, search both this list and
// ConfigureQuestionServices before adding one.
void RuntimeMainLifetimeScope::ConfigureMessageBrokers(ContainerBuilder& builder,
                                                       const Platform::Bus::MessageBusOptions& options) {
    // The shared event types, in their fixed order. The link request has a broker of its
    // own here, although its senders publish it on the channel of its base type (the
    // user-interface group's).
    RegisterMessageBroker<Game::Input::WorldInputEventArgs>(builder, options);
    RegisterMessageBroker<Game::Tower::BlockSelectionEventArgs>(builder, options);
    // A single block and a block group are separate types, hence separate channels: code that must
    // react to both selections needs two subscriptions.
    RegisterMessageBroker<Game::Tower::BlockGroupSelectionEventArgs>(builder, options);
    RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Input::BlockInputEventArgs>(builder, options);
    RegisterMessageBroker<Game::Input::GradeStackInputEventArgs>(builder, options);
    RegisterMessageBroker<Game::PlatformData::GameStudentDataLoadedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, options);
    // Focus, pause and quit have a broker each, so a subscriber for quit is not called for a mere
    // loss of focus.
    RegisterMessageBroker<Game::Startup::ApplicationFocusChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Startup::ApplicationPausedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Startup::ApplicationQuitEventArgs>(builder, options);
    RegisterMessageBroker<Game::Tower::TowerRefreshStateChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, options);
    RegisterMessageBroker<Game::Tower::StandaloneTowerEventArgs>(builder, options);
    RegisterMessageBroker<Game::Tower::KorvoTowerCullStateChangeEventArgs>(builder, options);
    RegisterMessageBroker<Game::Input::TowerDragStateChangeEventArgs>(builder, options);
    // Not the same channel as InputPauserChangedEventArgs further down; the names differ by
    // little, and a subscription to the wrong one can still compile.
    RegisterMessageBroker<Game::Input::InputPauseEventArgs>(builder, options);
    RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, options);
    RegisterMessageBroker<Game::Auth::SignUpEventArgs>(builder, options);
    RegisterMessageBroker<Game::Tower::TowerSearchEventArgs>(builder, options);
    RegisterMessageBroker<Game::Economy::PlayerCurrencyBalanceChangedEventArgs>(builder, options);
    // Distinct from PlayerCurrencyBalanceChangedEventArgs above: an event published as one of
    // these two types does not reach listeners of the other.
    RegisterMessageBroker<Game::Economy::CurrencyRemoteChangeEventArgs>(builder, options);
    RegisterMessageBroker<Game::PlatformData::StudentTransactionEventArgs>(builder, options);
    RegisterMessageBroker<Game::World::PlayerLeavingBaseEventArgs>(builder, options);
    RegisterMessageBroker<Game::UI::UserProfileChangeEventArgs>(builder, options);
    RegisterMessageBroker<Game::World::PlayerStatusChangeRequestEventArgs>(builder, options);
    // Request and change travel on separate channels, so a listener for changes is not called by a
    // request alone.
    RegisterMessageBroker<Game::World::PlayerStatusChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Tower::TowerRecommendedStepChangeEventArgs>(builder, options);
    // The question module's McqRewardsEarnedEventArgs is another type with its own broker; a
    // subscription to this one does not bring those events.
    RegisterMessageBroker<Game::Economy::RewardEventArgs>(builder, options);
    RegisterMessageBroker<Game::Shop::InGameShopItemPurchasedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Shop::PlayerItemsChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Shop::PreviewedItemChangeEventArgs>(builder, options);
    RegisterMessageBroker<Game::Character::AttributeChangeEventArgs>(builder, options);
    RegisterMessageBroker<Game::Character::RequestCharacterAttributeRefillEventArgs>(builder, options);
    RegisterMessageBroker<Game::World::EntityPreSpawnEventArgs>(builder, options);
    // Listing pre-spawn before spawn sets no delivery order; that depends on when the publishers
    // send each event.
    RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, options);
    RegisterMessageBroker<Game::Tower::TowerBaseReadyEventArgs>(builder, options);
    RegisterMessageBroker<Game::Character::AbilityUsedEventArgs>(builder, options);
    RegisterMessageBroker<Game::UI::UIElementAnimateEventArgs>(builder, options);
    RegisterMessageBroker<Game::UI::UIPopupVisibilityChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Character::AbilityStartAttributeBlockedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Character::LocalCharacterAttributesRestoredEventArgs>(builder, options);
    RegisterMessageBroker<Game::Startup::TriggerAdminEventArgs>(builder, options);
    RegisterMessageBroker<Game::Engagement::FeedbackSubmittedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Input::MobileInputStateChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::World::GameEnvironmentInitializedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Update::UpdateCheckEventArgs>(builder, options);
    RegisterMessageBroker<Game::Startup::RestartGameWithStudentRequestEventArgs>(builder, options);
    RegisterMessageBroker<Game::World::PlayerInfoUpdateEventArgs>(builder, options);
    RegisterMessageBroker<Game::Startup::CompleteProfileRequestedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Startup::DeepLinkEventArgs>(builder, options);
    // This type is why IAudioMixerService.h is included, just as IHudElementFactory.h is for
    // HudElementChangedEventArgs below; neither interface is itself used here.
    RegisterMessageBroker<Game::Audio::AudioMixerChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Input::InputPauserChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Hud::HudElementChangedEventArgs>(builder, options);
    RegisterMessageBroker<Game::Engagement::GameShareInitiatedEventArgs>(builder, options);
    // For example, a link request published on the base type's channel reaches the subscribers of
    // that channel, not those of this one. A listener for such requests therefore has to subscribe
    // to the base type.
    RegisterMessageBroker<Game::Profile::LinkRobloxUsernameRequestedEventArgs>(builder, options);
    // A further shared event type needs both its header above and a line in this list; the include
    // alone creates no broker.
    RegisterMessageBroker<Game::World::PlayerMetadataListUpdateEventArgs>(builder, options);
}

}  // namespace App
