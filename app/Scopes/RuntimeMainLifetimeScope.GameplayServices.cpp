/*
 * Registers the gameplay side of the root scope: loading, tower, sign-up, pictures, world and
 * retry services, and at the end the question services. Most are singletons made when something
 * asks for them; those that must be listening from the start are entry points instead. The picture
 * picker is the one service whose class depends on where the program runs, so it goes through a
 * factory, ResolveImagePickerService, which decides when the picker is requested.
 */
#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/account/Auth/SignUpService.h"
#include "game/account/Auth/UserDetailsService.h"
#include "game/account/Pictures/EmptyImagePicker.h"
#include "game/account/Pictures/FileBrowserImagePicker.h"
#include "game/account/Pictures/MobileImagePicker.h"
#include "game/account/Pictures/ProfilePictureSelectorService.h"
#include "game/account/api/FileBrowserEventArgs.h"
#include "game/loading/api/LoadingAestheticMessagesDisplayer.h"
#include "game/shop/RewardStoreService.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "base/files/BasicImageDownloadService.h"
#include "base/retry/RetryService.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/platformdata/StudentData/KorvoStudentDataLoader.h"
#include "game/profile/ProfileCompletion/ProfileCompletionService.h"
#include "game/profile/StudentAttributes/StudentAttributesService.h"
#include "game/startup/Lifecycle/DeepLinkHandlerService.h"
#include "game/startup/api/GameLoad/GameLoadingContextService.h"
#include "game/tower/Builder/KorvoTowerBuilder.h"
#include "game/tower/Downloader/TowerDownloaderService.h"
#include "game/tower/Refresh/OnDemandStackDownloader.h"
#include "game/world/World/WorldEntityRegistry.h"
#include "game/world/World/WorldGridService.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

// Picks the image picker by three tests in order: editor, server build, platform. Every path
// returns an object, with EmptyImagePicker standing for "nothing can be picked", so a consumer
// never gets null from here.
std::shared_ptr<Game::Account::IImagePicker> RuntimeMainLifetimeScope::ResolveImagePickerService(
    Platform::Di::IObjectResolver& resolver) {
    using Platform::Engine::RuntimePlatform;
    // Tested before the server build, so an editor run gets the desktop picker even when it is set
    // up as a server.
    if (Platform::Engine::Application::IsEditor())
        return std::make_shared<Game::Account::StandaloneImagePicker>(resolver);
    // Has to come before the switch: a server build that reports a desktop platform, such as
    // LinuxPlayer, would otherwise get the picker that works through the file browser window.
    if (Base::Utils::RuntimeBuildUtils::IsServerBuild()) return std::make_shared<Game::Account::EmptyImagePicker>();
    switch (Platform::Engine::Application::GetPlatform()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::LinuxEditor:
            return std::make_shared<Game::Account::StandaloneImagePicker>(resolver);
        // TryResolve makes a missing gallery an ordinary case. On Android with a gallery
        // registered the result is MobileImagePicker; without one it is the warning below and
        // EmptyImagePicker, and start-up goes on.
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhonePlayer:
            // The phone build registers its gallery; without one nothing can be picked.
            if (resolver.TryResolve<Platform::Ui::IImageGallery>())
                return std::make_shared<Game::Account::MobileImagePicker>(resolver);
            // The factory is registered as a singleton, so this choice is kept: the warning is not
            // repeated for each attempt to pick a picture.
            Platform::Log::Debug::LogWarning("No image gallery is registered: profile pictures cannot be picked.");
            return std::make_shared<Game::Account::EmptyImagePicker>();
        case RuntimePlatform::WSAPlayerX64:
            return std::make_shared<Game::Account::UwpImagePicker>(resolver);
        // A platform value not listed above lands here and goes without picture picking, with no
        // warning logged. A new platform that can pick pictures needs a case of its own.
        default:
            return std::make_shared<Game::Account::EmptyImagePicker>();
    }
}

void RuntimeMainLifetimeScope::ConfigureGameplayServices(ContainerBuilder& builder) {
    // Services here are registered under their interfaces, so consumers do not depend on the
    // concrete class and an implementation can be exchanged at its registration.
    builder.Register<Game::Loading::LoadingAestheticMessagesDisplayer>(Lifetime::Singleton)
        .As<Game::UI::ILoadingAestheticMessagesDisplayer>();
    builder.Register<Game::PlatformData::KorvoStudentDataLoader>(Lifetime::Singleton)
        .As<Game::Startup::IStudentDataLoader>();
    builder.Register<Game::Tower::TowerDownloaderService>(Lifetime::Singleton)
        .As<Game::Tower::ITowerDownloaderService>();
    builder.Register<Game::Tower::OnDemandStackDownloader>(Lifetime::Singleton)
        .As<Game::Tower::IOnDemandStackDownloader>();
    // Made at start-up so that it hears the first student data; it finds the own tower
    // when it first builds, after the world scene has loaded.
    builder.RegisterEntryPoint<Game::Tower::KorvoTowerBuilder>().As<Game::Tower::ITowerBuilder>();
    // Made at start-up, so it has joined the load's preparation before the first load.
    builder.RegisterEntryPoint<Game::Profile::ProfileCompletionService>()
        .As<Game::Profile::IProfileCompletionService>();
    // One service: the sign-up dialog's, and the announcing half that the profile completion uses.
    builder.Register<Game::Account::SignUpService>(Lifetime::Singleton)
        .As<Game::Account::ISignUpService>()
        .As<Game::Auth::ISignUpService>();
    builder.Register<Game::Account::UserDetailsService>(Lifetime::Singleton).As<Game::Account::IUserDetailsService>();
    // The desktop pickers and their file browser window speak over these two channels.
    Platform::Bus::RegisterMessageBroker<Game::Account::FileBrowserRequestEventArgs>(builder, MessageBusOptions());
    // The answer's channel, separate from the request's: each event type needs its own broker, and
    // a picker needs both to send a request and hear how it ended.
    Platform::Bus::RegisterMessageBroker<Game::Account::FileBrowserCompletedEventArgs>(builder, MessageBusOptions());
    // The function is passed, not called. The gallery it looks for may be registered after this
    // line, and the resolver it needs does not exist until the container is built.
    builder.RegisterFactory<Game::Account::IImagePicker>(&RuntimeMainLifetimeScope::ResolveImagePickerService,
                                                         Lifetime::Singleton);
    builder.Register<Game::Account::ProfilePictureSelectorService>(Lifetime::Singleton)
        .As<Game::Account::IProfilePictureSelectorService>();
    builder.Register<Game::Shop::RewardStoreService>(Lifetime::Singleton).As<Game::Shop::IRewardStoreService>();
    builder.Register<Game::Profile::StudentAttributesService>(Lifetime::Singleton)
        .As<Game::Profile::IStudentAttributesService>();
    // An entry point that also names an interface: the object started with the container is the
    // one that consumers of the interface receive. The deep link handler below is registered the
    // same way.
    builder.RegisterEntryPoint<Base::Files::BasicImageDownloadService>().As<Base::Files::IImageDownloadService>();
    builder.RegisterEntryPoint<Game::Startup::DeepLinkHandlerService>().As<Game::Startup::IDeepLinkHandlerService>();
    builder.Register<Game::World::WorldEntityRegistry>(Lifetime::Singleton).As<Game::World::IWorldEntityRegistry>();
    builder.Register<Game::World::WorldGridService>(Lifetime::Singleton).As<Game::World::IWorldGridService>();
    builder.Register<Base::Retry::RetryService>(Lifetime::Singleton).As<Base::Retry::IRetryService>();
    builder.Register<Game::Startup::GameLoadingContextService>(Lifetime::Singleton)
        .As<Game::Startup::IGameLoadingContextService>();
    // The question services have a method of their own but belong to this step, so a caller of
    // ConfigureGameplayServices must not register them again.
    ConfigureQuestionServices(builder);
}

}  // namespace App
