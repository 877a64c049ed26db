#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/audio/AudioManager.h"
#include "game/hud/Framework/HudElementFactory.h"
#include "game/hud/Framework/HudElementGroupsService.h"
#include "game/hud/Tower/AbilityAttemptedUINotification.h"
#include "game/loading/api/LoadingAestheticMessagesDisplayer.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/shop/RewardStoreService.h"
#include "game/ui/FloatingText/FloatingTextService.h"
#include "game/ui/Selection/MultiContentDropdownRegistry.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/ui/api/Dialogs/DialogService.h"
#include "game/ui/api/Services/UIReferencer.h"

#include "Platform/Di/SceneRegistrations.h"
#include "game/hud/api/UINotificationService.h"
#include "game/ui/api/INotificationService.h"
#include "game/update/ForceUpdateService.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureUserExperienceServices(ContainerBuilder& builder,
                                                               const Platform::Bus::MessageBusOptions&) {
    // The one notification service lives on the UI scene's canvas.
    Platform::Di::RegisterComponentInHierarchy<Game::Hud::UINotificationService>(builder, true)
        .As<Game::UI::INotificationService>();
    builder.RegisterEntryPoint<Game::Update::ForceUpdateService>().As<Game::Startup::IAppUpdateService>();
    builder.RegisterEntryPoint<Game::Audio::AudioManager>().As<Game::Audio::IAudioManager>().AsSelf();
    builder.Register<Game::UI::DialogService>(Lifetime::Singleton).As<Game::UI::IDialogService>();
    builder.Register<Game::Loading::LoadingAestheticMessagesDisplayer>(Lifetime::Singleton)
        .As<Game::UI::ILoadingAestheticMessagesDisplayer>();
    Platform::Di::RegisterComponentInHierarchy<Game::UI::UIReferencer>(builder, true).As<Game::UI::IUIReferencer>();
    // The one loading popup and the one tooltip live on the UI scene's canvas.
    Platform::Di::RegisterComponentInHierarchy<Game::Loading::UILoadingPopup>(builder, true)
        .As<Game::UI::ILoadingPopup>();
    Platform::Di::RegisterComponentInHierarchy<Game::UI::UITooltip>(builder, true).As<Game::UI::ITooltip>();
    builder.RegisterEntryPoint<Game::UI::FloatingTextService>().As<Game::UI::IFloatingTextVFXService>();
    builder.Register<Game::UI::MultiContentDropdownRegistry>(Lifetime::Singleton)
        .As<Game::UI::IMultiDropdownRegistry>();
    builder.Register<Game::Hud::HudElementFactory>(Lifetime::Singleton).As<Game::Hud::IHudElementFactory>();
    builder.Register<Game::Hud::HudElementGroupsService>(Lifetime::Singleton).As<Game::Hud::IHudElementGroupsService>();
    builder.RegisterEntryPoint<Game::Hud::AbilityAttemptedUINotification>().AsSelf();
    builder.Register<Game::Shop::RewardStoreService>(Lifetime::Singleton).As<Game::Shop::IRewardStoreService>();
}

}  // namespace App
