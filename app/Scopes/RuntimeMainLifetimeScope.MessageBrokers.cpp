#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/shop/api/InGameShopItemPurchasedEventArgs.h"
#include "game/shop/api/PlayerItemsChangedEventArgs.h"
#include "game/shop/api/PreviewedItemChangeEventArgs.h"
#include "game/tower/api/BlockGroupSelectionEventArgs.h"
#include "game/tower/api/BlockSelectionEventArgs.h"
#include "game/tower/api/TowerRefreshStateChangedEventArgs.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"
#include "game/audio/AudioMixerChangedEventArgs.h"
#include "game/hud/Framework/HudElementChangedEventArgs.h"

#include "Platform/Bus/BusRegistration.h"
#include "game/platformdata/api/StudentData/GameStudentDataLoadedEventArgs.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/SignUpEventArgs.h"
#include "game/input/api/BlockInputEventArgs.h"
#include "game/input/api/GradeStackInputEventArgs.h"
#include "game/input/api/InputPauseEventArgs.h"
#include "game/input/api/InputPauserChangedEventArgs.h"
#include "game/input/api/MobileInputStateChangedEventArgs.h"
#include "game/input/api/TowerDragStateChangeEventArgs.h"
#include "game/input/api/WorldInputEventArgs.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"
#include "game/tower/api/TowerStatusChangedEventArgs.h"
#include "game/ui/api/UIElementAnimateEventArgs.h"
#include "game/ui/api/UIPopupVisibilityChangedEventArgs.h"
#include "game/character/api/AbilityStartAttributeBlockedEventArgs.h"
#include "game/character/api/AbilityUsedEventArgs.h"
#include "game/character/api/AttributeChangeEventArgs.h"
#include "game/economy/api/CurrencyRemoteChangeEventArgs.h"
#include "game/world/api/EntityPreSpawnEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/GameEnvironmentInitializedEventArgs.h"
#include "game/world/api/PlayerInfoUpdateEventArgs.h"
#include "game/world/api/PlayerLeavingBaseEventArgs.h"
#include "game/world/api/PlayerMetadataListUpdateEventArgs.h"
#include "game/world/api/PlayerStatusChangeRequestEventArgs.h"
#include "game/world/api/PlayerStatusChangedEventArgs.h"
#include "game/character/api/RequestCharacterAttributeRefillEventArgs.h"
#include "game/economy/api/RewardEventArgs.h"
#include "game/tower/api/StandaloneTowerEventArgs.h"
#include "game/tower/api/TowerBaseReadyEventArgs.h"
#include "game/tower/api/TowerSearchEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/startup/Lifecycle/ApplicationFocusChangedEventArgs.h"
#include "game/startup/api/Lifecycle/ApplicationPausedEventArgs.h"
#include "game/startup/Lifecycle/ApplicationQuitEventArgs.h"
#include "game/startup/api/Lifecycle/DeepLinkEventArgs.h"
#include "game/startup/Lifecycle/TriggerAdminEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/update/api/UpdateCheckEventArgs.h"
#include "game/economy/api/LinkRobloxUsernameEventArgs.h"

namespace Runtime::App {

using Platform::Bus::RegisterMessageBroker;
using Platform::Di::ContainerBuilder;

void RuntimeMainLifetimeScope::ConfigureMessageBrokers(ContainerBuilder& builder,
                                                       const Platform::Bus::MessageBusOptions& options) {
    // In the fixed order of the shared event types; the types of subsystems not built yet
    // join at their place when they arrive.
    RegisterMessageBroker<Runtime::Tower::TowerStatusChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::StudentData::GameStudentDataLoadedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Settings::GameSettingChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Lifecycle::ApplicationFocusChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Lifecycle::ApplicationPausedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Lifecycle::ApplicationQuitEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::GameLoad::GameLoadStateChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::StandaloneTowerEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Input::InputPauseEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Auth::GameAuthStateChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Auth::SignUpEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::TowerSearchEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::CurrencyRemoteChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Store::StudentTransactionEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerLeavingBaseEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerStatusChangeRequestEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerStatusChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::RewardEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::AttributeChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::RequestCharacterAttributeRefillEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::EntityPreSpawnEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::EntitySpawnEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::TowerBaseReadyEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::AbilityUsedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::UI::UIElementAnimateEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::UI::UIPopupVisibilityChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::AbilityStartAttributeBlockedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Lifecycle::TriggerAdminEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Input::MobileInputStateChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::GameEnvironmentInitializedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Update::UpdateCheckEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::GameLoad::RestartGameWithStudentRequestEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerInfoUpdateEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::GameLoad::CompleteProfileRequestedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Lifecycle::DeepLinkEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Input::InputPauserChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Events::PlayerMetadataListUpdateEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Profile::BaseLinkRobloxUsernameEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Input::BlockInputEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Input::GradeStackInputEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Input::TowerDragStateChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Input::WorldInputEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Economy::PlayerCurrencyBalanceChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Shop::PlayerItemsChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Shop::InGameShopItemPurchasedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Shop::PreviewedItemChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Tower::BlockSelectionEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Tower::BlockGroupSelectionEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Audio::AudioMixerChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Presentation::UserProfileChangeEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Hud::HudElementChangedEventArgs>(builder, options);
    RegisterMessageBroker<Runtime::Tower::TowerRefreshStateChangedEventArgs>(builder, options);
}

}  // namespace Runtime::App
