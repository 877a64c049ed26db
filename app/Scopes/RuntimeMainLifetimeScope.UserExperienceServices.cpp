#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/audio/AudioManager.h"
#include "game/hud/Framework/HudElementFactory.h"
#include "game/hud/Framework/HudElementGroupsService.h"
#include "game/hud/Tower/AbilityAttemptedUINotification.h"
#include "game/ui/api/Dialogs/DialogService.h"
#include "game/ui/FloatingText/FloatingTextService.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/loading/api/LoadingAestheticMessagesDisplayer.h"
#include "game/ui/Selection/MultiContentDropdownRegistry.h"
#include "game/ui/api/Services/UIReferencer.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/shop/RewardStoreService.h"

#include "Platform/Di/SceneRegistrations.h"
#include "game/ui/api/INotificationService.h"
#include "game/update/ForceUpdateService.h"
#include "game/hud/api/UINotificationService.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureUserExperienceServices(ContainerBuilder& builder,
                                                               const Platform::Bus::MessageBusOptions&) {
    // The one notification service lives on the UI scene's canvas.
    Platform::Di::RegisterComponentInHierarchy<Runtime::Hud::UINotificationService>(builder, true)
        .As<Runtime::Presentation::INotificationService>();
    builder.RegisterEntryPoint<Runtime::Update::ForceUpdateService>().As<Runtime::GameLoad::IAppUpdateService>();
    builder.RegisterEntryPoint<Runtime::Audio::AudioManager>().As<Runtime::Audio::IAudioManager>().AsSelf();
    builder.Register<Runtime::UI::DialogService>(Lifetime::Singleton).As<Runtime::UI::IDialogService>();
    builder.Register<Runtime::UI::LoadingAestheticMessagesDisplayer>(Lifetime::Singleton)
        .As<Runtime::Presentation::ILoadingAestheticMessagesDisplayer>();
    Platform::Di::RegisterComponentInHierarchy<Runtime::UI::UIReferencer>(builder, true).As<Runtime::UI::IUIReferencer>();
    // The one loading popup and the one tooltip live on the UI scene's canvas.
    Platform::Di::RegisterComponentInHierarchy<Runtime::UI::UILoadingPopup>(builder, true)
        .As<Runtime::UI::ILoadingPopup>();
    Platform::Di::RegisterComponentInHierarchy<Runtime::UI::UITooltip>(builder, true).As<Runtime::UI::ITooltip>();
    builder.RegisterEntryPoint<Runtime::UI::FloatingTextService>().As<Runtime::UI::IFloatingTextVFXService>();
    builder.Register<Runtime::UI::MultiContentDropdownRegistry>(Lifetime::Singleton).As<Runtime::UI::IMultiDropdownRegistry>();
    builder.Register<Runtime::Hud::HudElementFactory>(Lifetime::Singleton).As<Runtime::Hud::IHudElementFactory>();
    builder.Register<Runtime::Hud::HudElementGroupsService>(Lifetime::Singleton).As<Runtime::Hud::IHudElementGroupsService>();
    builder.RegisterEntryPoint<Runtime::Hud::AbilityAttemptedUINotification>().AsSelf();
    builder.Register<Runtime::Shops::RewardStoreService>(Lifetime::Singleton).As<Runtime::Shops::IRewardStoreService>();
}

}  // namespace Runtime::App
