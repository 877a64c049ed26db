#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "contracts/Economy/PlayerCurrencyBalanceChangedEventArgs.h"
#include "contracts/Shop/InGameShopItemPurchasedEventArgs.h"
#include "contracts/Shop/PlayerItemsChangedEventArgs.h"
#include "contracts/Shop/PreviewedItemChangeEventArgs.h"
#include "contracts/Tower/BlockGroupSelectionEventArgs.h"
#include "contracts/Tower/BlockSelectionEventArgs.h"
#include "contracts/Tower/TowerRefreshStateChangedEventArgs.h"
#include "contracts/Presentation/UserProfileChangeEventArgs.h"
#include "presentation/Audio/AudioMixerChangedEventArgs.h"
#include "presentation/Hud/Framework/HudElementChangedEventArgs.h"

#include "Platform/Bus/BusRegistration.h"
#include "backend/StudentData/GameStudentDataLoadedEventArgs.h"
#include "contracts/Auth/GameAuthStateChangeEventArgs.h"
#include "contracts/Auth/SignUpEventArgs.h"
#include "contracts/Input/BlockInputEventArgs.h"
#include "contracts/Input/GradeStackInputEventArgs.h"
#include "contracts/Input/InputPauseEventArgs.h"
#include "contracts/Input/InputPauserChangedEventArgs.h"
#include "contracts/Input/MobileInputStateChangedEventArgs.h"
#include "contracts/Input/TowerDragStateChangeEventArgs.h"
#include "contracts/Input/WorldInputEventArgs.h"
#include "contracts/Store/StudentTransactionEventArgs.h"
#include "contracts/Tower/TowerStatusChangedEventArgs.h"
#include "contracts/UI/UIElementAnimateEventArgs.h"
#include "contracts/UI/UIPopupVisibilityChangedEventArgs.h"
#include "core/Events/AbilityStartAttributeBlockedEventArgs.h"
#include "core/Events/AbilityUsedEventArgs.h"
#include "core/Events/AttributeChangeEventArgs.h"
#include "core/Events/CurrencyRemoteChangeEventArgs.h"
#include "core/Events/EntityPreSpawnEventArgs.h"
#include "core/Events/EntitySpawnEventArgs.h"
#include "core/Events/GameEnvironmentInitializedEventArgs.h"
#include "core/Events/PlayerInfoUpdateEventArgs.h"
#include "core/Events/PlayerLeavingBaseEventArgs.h"
#include "core/Events/PlayerMetadataListUpdateEventArgs.h"
#include "core/Events/PlayerStatusChangeRequestEventArgs.h"
#include "core/Events/PlayerStatusChangedEventArgs.h"
#include "core/Events/RequestCharacterAttributeRefillEventArgs.h"
#include "core/Events/RewardEventArgs.h"
#include "core/Events/StandaloneTowerEventArgs.h"
#include "core/Events/TowerBaseReadyEventArgs.h"
#include "core/Events/TowerSearchEventArgs.h"
#include "core/GameLoad/GameLoadStateChangeEventArgs.h"
#include "core/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "core/Lifecycle/ApplicationFocusChangedEventArgs.h"
#include "core/Lifecycle/ApplicationPausedEventArgs.h"
#include "core/Lifecycle/ApplicationQuitEventArgs.h"
#include "core/Lifecycle/DeepLinkEventArgs.h"
#include "core/Lifecycle/TriggerAdminEventArgs.h"
#include "core/Settings/GameSettingChangedEventArgs.h"
#include "core/Update/UpdateCheckEventArgs.h"
#include "profile/Economy/LinkRobloxUsernameEventArgs.h"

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
