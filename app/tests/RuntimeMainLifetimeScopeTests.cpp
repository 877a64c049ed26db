/*
 * Checks what the root dependency-injection scope registers, in what order, and which image picker
 * it resolves per platform. The fixture loads a scene with the root scope and the game-services
 * scope, then runs Configure into a container builder, and the tests read the builder's
 * registration list. One test walks the CoreRows table along that list, one compares services with
 * two implementations, and one loads the multiplayer scene and configures a second builder.
 * Content must be set and scenes loaded before Configure runs, as the modules come from the loaded
 * scenes. The picker test stands apart, building a small real container under its own engine for
 * each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/MessageBroker.h"
#include "Platform/Camera/CameraBrain.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Log/ExceptionInfo.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/Testing/ScriptedImageGallery.h"
#include "app/GameContent.h"
#include "app/Scenes/GameScenes.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "base/files/BasicImageDownloadService.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "base/retry/RetryService.h"
#include "game/account/Auth/SignUpAutoLoginHandler.h"
#include "game/account/Auth/SignUpService.h"
#include "game/account/Auth/UserDetailsService.h"
#include "game/account/Pictures/EmptyImagePicker.h"
#include "game/account/Pictures/FileBrowserImagePicker.h"
#include "game/account/Pictures/MobileImagePicker.h"
#include "game/account/Pictures/ProfilePictureSelectorService.h"
#include "game/account/api/FileBrowserEventArgs.h"
#include "game/account/api/IImagePicker.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioMixerService.h"
#include "game/audio/IAudioMixerService.h"
#include "game/auth/Cognito/ICognitoApiService.h"
#include "game/auth/Cognito/NativeSDKCognitoAuthService.h"
#include "game/auth/Federated/FederatedProviderAuthService.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/AuthenticationServiceCollection.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/auth/api/SignUpEventArgs.h"
#include "game/auth/api/UsernameConfig.h"
#include "game/auth/api/Validation/SignUpGradeValidator.h"
#include "game/character/Attributes/CharacterAttributesContent.h"
#include "game/character/Attributes/LocalCharacterAttributesPreparer.h"
#include "game/character/Guide/CharacterGuideSpawnService.h"
#include "game/character/Persistence/LocalCharacterAttributesSaveLoad.h"
#include "game/character/Persistence/PlayerTimeTrackingService.h"
#include "game/character/Persistence/StreakControllerService.h"
#include "game/character/Prosperity/ProsperityService.h"
#include "game/character/api/AttributeModifiersConfig.h"
#include "game/character/api/AttributePersistenceEventArgs.h"
#include "game/character/api/CharacterAbilitiesAttributesConfig.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/StaminaNotificationConfig.h"
#include "game/economy/ClientSidedRewardService.h"
#include "game/economy/CoinRewardsService.h"
#include "game/economy/InGameShopItemPreviewer.h"
#include "game/economy/InGameShopItemResolver.h"
#include "game/economy/OfflineInGameItemPurchaseService.h"
#include "game/economy/PlayerInventory.h"
#include "game/economy/ShopItemPreviewInputHandler.h"
#include "game/economy/api/CurrencyRemoteChangeEventArgs.h"
#include "game/economy/api/GameEconomyServiceCollection.h"
#include "game/economy/api/IGameEconomyService.h"
#include "game/economy/api/PlatformEconomyService.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/economy/api/RewardEventArgs.h"
#include "game/economy/api/RewardsVisualDataDatabase.h"
#include "game/engagement/api/EngagementEventArgs.h"
#include "game/gameservices/api/Economy/GameServicesEconomyService.h"
#include "game/gameservices/api/GameServicesAuthenticationService.h"
#include "game/gameservices/api/GameServicesLifetimeScope.h"
#include "game/gameservices/api/Storage/S3Storage.h"
#include "game/hud/Framework/HudElementFactory.h"
#include "game/hud/Framework/HudElementGroupsService.h"
#include "game/hud/Framework/IHudElementFactory.h"
#include "game/hud/Tower/AbilityAttemptedUINotification.h"
#include "game/hud/api/UINotificationService.h"
#include "game/hud/api/UINotificationsConfig.h"
#include "game/input/Cursors/GameCursorManager.h"
#include "game/input/api/InputConfig.h"
#include "game/input/api/InputEventArgs.h"
#include "game/input/api/InputManager.h"
#include "game/loading/api/LoadingAestheticMessagesDisplayer.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/logs/ErrorReports/SentryOptions.h"
#include "game/multiplayer/Session/MultiplayerApplicationSettingsService.h"
#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/platformdata/Push/ServerSubscriptionMessageService.h"
#include "game/platformdata/Realtime/GraphQlWebSocketClient.h"
#include "game/platformdata/StudentData/KorvoStudentDataLoader.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/Database/AwsDatabase.h"
#include "game/platformdata/api/GraphQl/GraphQlClient.h"
#include "game/platformdata/api/GraphQl/GraphQlHttpClient.h"
#include "game/platformdata/api/StudentData/GameStudentDataLoadedEventArgs.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"
#include "game/profile/ProfileCompletion/ProfileCompletionService.h"
#include "game/profile/Store/JsonSettingsProvider.h"
#include "game/profile/Store/UserProfileManager.h"
#include "game/profile/StudentAttributes/StudentAttributesService.h"
#include "game/profile/api/DefaultUserProfileData.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"
#include "game/questions/Answers/McqGeneratedContentService.h"
#include "game/questions/Answers/McqTowerService.h"
#include "game/questions/Cache/McqContentCacheService.h"
#include "game/questions/Chests/McqChestRandomSpawnService.h"
#include "game/questions/Database/McqDatabaseService.h"
#include "game/questions/Reports/McqReportReasonValidator.h"
#include "game/questions/Sessions/McqGameplayService.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/questions/api/MCQQuerySet.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/questions/api/TreasureChestMcqConfig.h"
#include "game/shop/RewardStoreConfig.h"
#include "game/shop/RewardStoreService.h"
#include "game/shop/api/InGameShopsConfig.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/startup/Experimental/ExperimentalFeaturesManager.h"
#include "game/startup/Lifecycle/AdminControlService.h"
#include "game/startup/Lifecycle/ApplicationLifecycleService.h"
#include "game/startup/Lifecycle/ApplicationUrlService.h"
#include "game/startup/Lifecycle/AuthViewService.h"
#include "game/startup/Lifecycle/DeepLinkHandlerService.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/Config/CursorConfig.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadingContextService.h"
#include "game/startup/api/GameLoad/GameManager.h"
#include "game/startup/api/GameLoad/GameStateContainer.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/startup/api/GameLoad/StudentsConfig.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/tower/Downloader/LumenspireStackDataPostProcessor.h"
#include "game/tower/Downloader/TowerDownloaderService.h"
#include "game/tower/Refresh/OnDemandStackDownloader.h"
#include "game/tower/Refresh/TowerRefreshService.h"
#include "game/tower/Services/VisualStateManager.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/Config/UIIconsDirectory.h"
#include "game/ui/FloatingText/FloatingTextService.h"
#include "game/ui/Selection/MultiContentDropdownRegistry.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/ui/api/Config/UIComponentDirectory.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Dialogs/DialogService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Services/UIReferencer.h"
#include "game/ui/api/UIElementEventArgs.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"
#include "game/update/ForceUpdateService.h"
#include "game/update/api/UpdateCheckEventArgs.h"
#include "game/vfx/PlayerTowerStreakVFX.h"
#include "game/vfx/api/VFXConfig.h"
#include "game/world/Cameras/CameraTransitionHandler.h"
#include "game/world/Graphics/EdgeFogService.h"
#include "game/world/Graphics/GraphicsService.h"
#include "game/world/LocalPlayer/GameItemPreviewService.h"
#include "game/world/LocalPlayer/LocalPlayerCharacterPreparer.h"
#include "game/world/World/AoiPlayerMappingService.h"
#include "game/world/World/MainEnvironmentTerrain.h"
#include "game/world/World/WorldEntityRegistry.h"
#include "game/world/World/WorldGridService.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/GameEnvironmentInitializedEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/api/StatusEventArgs.h"
#include "game/world/api/World/WorldCamera.h"

namespace App {
namespace {

// One row of the root scope: the group it belongs to and the type it registers (a
// service's implementation, an asset's type, a factory's product, a synchronous broker).
struct Row {
    // Only a label: Name puts it into failure messages and no test compares it. The place of a row
    // is judged by its registration position alone.
    std::string Group;
    // Held as a type_index because a type_info cannot be copied or stored by value, while a
    // type_index can be copied into a vector and compared. It has no default constructor, so a Row
    // cannot exist without its type.
    std::type_index Type;

    // Takes the type at compile time and the group at run time. The match against a registration
    // is exact: a base class or an interface is a different type from its implementation. Rows
    // such as IImagePicker therefore name the interface itself, because that is the type the
    // registration carries.
    template <class T>
    static Row Of(std::string group) {
        return Row{std::move(group), typeid(T)};
    }
    // Demangling is needed because the text of type_index::name() is left to the implementation,
    // and GCC and Clang return the mangled form. The row for GameConfig reads roughly as "Config:
    // Game::Startup::GameConfig" in a failure.
    std::string Name() const { return Group + ": " + Platform::Log::Demangle(Type.name()); }
};

// Every row of the root scope's tables that this program has, group by group in the fixed
// order and each group in its table's order. Rows of this program's own (the HTTP client,
// the cursor, its own settings) may stand between them; rows of subsystems not built yet
// are missing.
std::vector<Row> CoreRows() {
    using namespace Game;
    // The order of these lines is the expectation itself, so a new row must go exactly where
    // Configure registers it, not at the end of its group for convenience. List a type only once:
    // a second line would find the same first registration again, and the strict comparison in the
    // order test would fail. Each instantiation of a template is a type of its own, so the many
    // MessageBroker rows and the two BaseAsyncAllRequestsHandler rows are told apart by their
    // arguments.
    return {
        Row::Of<PlatformData::AwsDatabase>("Cloud"),
        Row::Of<GameServices::S3Storage>("Cloud"),
        Row::Of<PlatformData::GraphQlHttpClient>("Cloud"),
        Row::Of<PlatformData::GraphQlWebSocketClient>("Cloud"),
        Row::Of<PlatformData::GraphQlClient>("Cloud"),
        Row::Of<Platform::Bus::MessageBroker<Auth::AuthServiceEventArgs>>("Cloud"),
        Row::Of<Auth::AuthenticationServiceCollection>("Cloud"),
        Row::Of<Auth::NativeSDKCognitoAuthService>("Cloud"),
        Row::Of<Auth::LocalPrefsAuthenticationStore>("Cloud"),
        Row::Of<Account::SignUpAutoLoginHandler>("Cloud"),
        Row::Of<Auth::FederatedProviderAuthService>("Cloud"),
        Row::Of<Auth::ICognitoApiService>("Cloud"),

        Row::Of<Platform::Bus::MessageBroker<Game::Input::WorldInputEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::BlockSelectionEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::BlockGroupSelectionEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::TowerStatusChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Input::BlockInputEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Input::GradeStackInputEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::PlatformData::GameStudentDataLoadedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::GameSettingChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::ApplicationFocusChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::ApplicationPausedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::ApplicationQuitEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::TowerRefreshStateChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::GameLoadStateChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::StandaloneTowerEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::KorvoTowerCullStateChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Input::TowerDragStateChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Input::InputPauseEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Auth::GameAuthStateChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Auth::SignUpEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::TowerSearchEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Economy::PlayerCurrencyBalanceChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Economy::CurrencyRemoteChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::PlatformData::StudentTransactionEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::World::PlayerLeavingBaseEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::UI::UserProfileChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::World::PlayerStatusChangeRequestEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::World::PlayerStatusChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::TowerRecommendedStepChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Economy::RewardEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Shop::InGameShopItemPurchasedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Shop::PlayerItemsChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Shop::PreviewedItemChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Character::AttributeChangeEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Character::RequestCharacterAttributeRefillEventArgs>>(
            "MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::World::EntityPreSpawnEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::World::EntitySpawnEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Tower::TowerBaseReadyEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Character::AbilityUsedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::UI::UIElementAnimateEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::UI::UIPopupVisibilityChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Character::AbilityStartAttributeBlockedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Character::LocalCharacterAttributesRestoredEventArgs>>(
            "MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::TriggerAdminEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Engagement::FeedbackSubmittedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Input::MobileInputStateChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::World::GameEnvironmentInitializedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Update::UpdateCheckEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::RestartGameWithStudentRequestEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::World::PlayerInfoUpdateEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::CompleteProfileRequestedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Startup::DeepLinkEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Audio::AudioMixerChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Input::InputPauserChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Hud::HudElementChangedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Engagement::GameShareInitiatedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::Profile::LinkRobloxUsernameRequestedEventArgs>>("MessageBrokers"),
        Row::Of<Platform::Bus::MessageBroker<Game::World::PlayerMetadataListUpdateEventArgs>>("MessageBrokers"),

        Row::Of<Startup::GameSettingsInitialConfig>("Config"),
        Row::Of<PlatformData::CloudConfig>("Config"),
        Row::Of<Startup::GameConfig>("Config"),
        Row::Of<Audio::KorvoAudioDirectory>("Config"),
        Row::Of<Startup::CursorConfig>("Config"),
        Row::Of<UI::UIConfig>("Config"),
        Row::Of<Audio::AudioConfig>("Config"),
        Row::Of<UI::UIComponentDirectory>("Config"),
        Row::Of<UI::UIIconsDirectory>("Config"),
        Row::Of<Hud::UINotificationsConfig>("Config"),
        Row::Of<UI::LocalizationDatabase>("Config"),
        Row::Of<Vfx::VFXConfig>("Config"),
        Row::Of<Input::InputConfig>("Config"),
        Row::Of<Platform::Input::InputActionAsset>("Config"),
        Row::Of<Startup::StudentsConfig>("Config"),
        Row::Of<Shop::InGameShopsConfig>("Config"),
        Row::Of<Profile::DefaultUserProfileData>("Config"),
        Row::Of<Auth::SignUpConfig>("Config"),
        Row::Of<Auth::UsernameConfig>("Config"),
        Row::Of<Character::StaminaNotificationConfig>("Config"),
        Row::Of<Character::AttributeModifiersConfig>("Config"),
        Row::Of<Character::CharacterAbilitiesAttributesConfig>("Config"),
        Row::Of<Character::CharacterAttributeSetConfig>("Config"),
        Row::Of<Startup::AppUpdateConfig>("Config"),
        Row::Of<Startup::GameScenesConfig>("Config"),
        Row::Of<Shop::RewardStoreConfig>("Config"),
        Row::Of<Economy::RewardsVisualDataDatabase>("Config"),

        Row::Of<Startup::ExperimentalFeaturesManager>("State"),
        Row::Of<Startup::GameSettings>("State"),
        Row::Of<Tower::LumenspireStackDataPostProcessor>("State"),
        Row::Of<Tower::TowerRefreshService>("State"),
        Row::Of<Character::LocalCharacterAttributesSaveLoad>("State"),
        Row::Of<Startup::GameStateContainer>("State"),
        Row::Of<Startup::GameManager>("State"),
        Row::Of<Startup::ApplicationUrlService>("State"),
        Row::Of<Startup::AuthViewService>("State"),
        Row::Of<Input::GameCursorManager>("State"),
        Row::Of<Vfx::PlayerTowerStreakVFX>("State"),
        Row::Of<Economy::PlayerInventory>("State"),
        Row::Of<Hud::HudElementFactory>("State"),
        Row::Of<PlatformData::ServerSubscriptionMessageService>("State"),

        Row::Of<UI::DialogService>("Scene"),
        Row::Of<Audio::AudioManager>("Scene"),
        Row::Of<UI::UIReferencer>("Scene"),
        Row::Of<UI::UITooltip>("Scene"),
        Row::Of<Loading::UILoadingPopup>("Scene"),
        Row::Of<Hud::UINotificationService>("Scene"),
        Row::Of<Startup::ApplicationLifecycleService>("Scene"),
        Row::Of<Platform::Engine::Terrain>("Scene"),
        Row::Of<Platform::Camera::CameraBrain>("Scene"),
        Row::Of<World::CameraUpdateEvents>("Scene"),
        Row::Of<Economy::InGameShopItemPreviewer>("Scene"),
        Row::Of<Economy::OfflineInGameItemPurchaseService>("Scene"),
        Row::Of<World::GameItemPreviewService>("Scene"),
        Row::Of<Economy::InGameShopItemResolver>("Scene"),
        Row::Of<World::SceneMainEnvironmentTerrain>("Scene"),
        Row::Of<Tower::VisualStateManager>("Scene"),
        Row::Of<World::GraphicsService>("Scene"),
        Row::Of<UI::FloatingTextService>("Scene"),
        Row::Of<World::EdgeFogService>("Scene"),
        Row::Of<Economy::CoinRewardsService>("Scene"),
        Row::Of<Base::Requests::BaseAsyncAllRequestsHandler<Startup::PrepareLocalPlayerRequestInput,
                                                            Startup::PrepareLocalPlayerRequestOutput>>("Scene"),
        Row::Of<Base::Requests::BaseAsyncAllRequestsHandler<Startup::GameLoadPrepareRequestInput,
                                                            Startup::GameLoadPrepareRequestOutput>>("Scene"),
        Row::Of<Audio::AudioMixerService>("Scene"),
        Row::Of<World::LocalPlayerCharacterPreparer>("Scene"),
        Row::Of<Hud::AbilityAttemptedUINotification>("Scene"),
        Row::Of<World::AoiPlayerMappingService>("Scene"),
        Row::Of<Character::PlayerTimeTrackingService>("Scene"),
        Row::Of<Character::StreakControllerService>("Scene"),
        Row::Of<Character::LocalCharacterAttributesPreparer>("Scene"),
        Row::Of<Character::ProsperityService>("Scene"),
        Row::Of<Character::ICharacterGuide>("Scene"),
        Row::Of<Character::CharacterGuideSpawnService>("Scene"),

        Row::Of<Loading::LoadingAestheticMessagesDisplayer>("Gameplay"),
        Row::Of<PlatformData::KorvoStudentDataLoader>("Gameplay"),
        Row::Of<Tower::TowerDownloaderService>("Gameplay"),
        Row::Of<Tower::OnDemandStackDownloader>("Gameplay"),
        Row::Of<Profile::ProfileCompletionService>("Gameplay"),
        Row::Of<Account::SignUpService>("Gameplay"),
        Row::Of<Account::UserDetailsService>("Gameplay"),
        Row::Of<Platform::Bus::MessageBroker<Account::FileBrowserRequestEventArgs>>("Gameplay"),
        Row::Of<Platform::Bus::MessageBroker<Account::FileBrowserCompletedEventArgs>>("Gameplay"),
        Row::Of<Account::IImagePicker>("Gameplay"),
        Row::Of<Account::ProfilePictureSelectorService>("Gameplay"),
        Row::Of<Shop::RewardStoreService>("Gameplay"),
        Row::Of<Profile::StudentAttributesService>("Gameplay"),
        Row::Of<Base::Files::BasicImageDownloadService>("Gameplay"),
        Row::Of<Startup::DeepLinkHandlerService>("Gameplay"),
        Row::Of<World::WorldEntityRegistry>("Gameplay"),
        Row::Of<World::WorldGridService>("Gameplay"),
        Row::Of<Base::Retry::RetryService>("Gameplay"),
        Row::Of<Startup::GameLoadingContextService>("Gameplay"),
        Row::Of<Questions::MCQConfig>("Gameplay"),
        Row::Of<Questions::TreasureChestMcqConfig>("Gameplay"),
        Row::Of<Questions::MCQQuerySet>("Gameplay"),
        Row::Of<Questions::MCQLocalizationDatabase>("Gameplay"),
        Row::Of<Platform::Bus::MessageBroker<Questions::LevelMasteredEventArgs>>("Gameplay"),
        Row::Of<Platform::Bus::MessageBroker<Questions::McqRewardsEarnedEventArgs>>("Gameplay"),
        Row::Of<Questions::McqDatabaseService>("Gameplay"),
        Row::Of<Questions::McqContentCacheService>("Gameplay"),
        Row::Of<Questions::McqGeneratedContentService>("Gameplay"),
        Row::Of<Questions::McqTowerService>("Gameplay"),
        Row::Of<Questions::McqReportReasonValidator>("Gameplay"),
        Row::Of<Questions::McqChestRandomSpawnService>("Gameplay"),
        Row::Of<Questions::McqGameplayService>("Gameplay"),

        Row::Of<Auth::SignUpGradeValidator>("Data"),
        Row::Of<Profile::JsonSettingsProvider>("Data"),
        Row::Of<Profile::UserProfileManager>("Data"),
        Row::Of<Economy::ClientSidedRewardService>("Data"),
        Row::Of<Economy::PlatformEconomyService>("Data"),
        Row::Of<Economy::GameEconomyServiceCollection>("Data"),

        Row::Of<World::WorldCamera>("Input"),
        Row::Of<Input::InputManager>("Input"),
        Row::Of<Platform::Input::PlayerInput>("Input"),
        Row::Of<Economy::ShopItemPreviewInputHandler>("Input"),
        Row::Of<World::CameraTransitionHandler>("Input"),
        Row::Of<Startup::AdminControlService>("Input"),

        Row::Of<Logs::SentryOptions>("Logging"),

        Row::Of<Update::ForceUpdateService>("UserExperience"),

        Row::Of<Platform::Bus::MessageBroker<Profile::BaseLinkRobloxUsernameEventArgs>>("UI"),
        Row::Of<Hud::HudElementGroupsService>("UI"),
        Row::Of<UI::MultiContentDropdownRegistry>("UI"),
    };
}

// The root scope as the tests read it: Configure fills a builder that is never built, so
// no service is made and nothing starts.
class ReadableRootScope final : public RuntimeMainLifetimeScope {
public:
    // Public way in to Configure for code outside the class. It keeps nothing between calls
    // itself, so a test can call it again with another builder to see what the scope registers
    // once more scenes are loaded; the multiplayer test does this.
    void ConfigureInto(Platform::Di::ContainerBuilder& builder) { Configure(builder); }
};

// A function rather than lines in SetUp, because the fixture's engine is a member: it is
// constructed, options included, before SetUp gets to run.
Platform::Engine::EngineOptions ShippedStreamingAssets() {
    Platform::Engine::EngineOptions options;
    // This is a subfolder of the "content" directory that SetUp hands to GameContent::Load, so the
    // engine and the content loader read from the same source tree. The other options keep their
    // defaults.
    options.StreamingAssetsPath = Platform::Testing::SourceRoot() / "content" / "StreamingAssets";
    return options;
}

// The shipped content in the root scope, beside the game-services module's scope in a
// loaded scene, as the boot and world scenes hold them; configured into one builder.
class RootScopeRegistrations : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so every test gets its own engine, scene,
    // content and builder, and nothing one test registers is seen by another.
    void SetUp() override {
        auto& scenes = engine.Get().Scenes();
        // Registering only describes the scene; the objects come into being when it is loaded
        // below. The lambda captures the fixture so that it can hand the root scope back through
        // the scope member, and the engine that holds the lambda is itself a member of that
        // fixture.
        scenes.RegisterScene("Test/Root.scene", [this](Platform::Engine::Scene& scene) {
            scope = scene.CreateGameObject("RuntimeMainLifetimeScope").AddComponent<ReadableRootScope>();
            // The content has to be in place before ConfigureInto is called, since the
            // configuration rows of the table come from it. The multiplayer test later compares
            // pointers against this same Content object.
            scope->Content = GameContent::Load(Platform::Testing::SourceRoot() / "content");
            // Nothing here passes this component to the root scope. Being in a loaded scene is
            // what gets its module installed, and without it the order test would report the
            // game-services module as not installed.
            scene.CreateGameObject("GameServicesLifetimeScope")
                .AddComponent<Game::GameServices::GameServicesLifetimeScope>();
        });
        scenes.LoadScene("Test/Root.scene");
        // A fatal failure here leaves SetUp before the pointer is used, and GoogleTest then skips
        // the test body, so the tests can use scope without checking it again.
        ASSERT_NE(scope, nullptr);
        // Must follow LoadScene: before it there is neither a root scope to call nor a
        // game-services scope to install.
        scope->ConfigureInto(builder);
    }

    // Where the first registration of the type stands; none when it has none.
    std::optional<std::size_t> PositionOf(std::type_index type) const {
        // An index in this list is the order of registration, so comparing two indices says which
        // of two types was registered first. The search is linear and runs once per row, which is
        // cheap enough for a table of this size.
        const auto& registrations = builder.Registrations();
        for (std::size_t index = 0; index < registrations.size(); ++index) {
            // Stops at the first match, so a type registered again further on is still judged by
            // its earliest place. With a type at 12 and again at 80, the answer is 12.
            if (registrations[index].ImplementationType == type) return index;
        }
        // An empty optional rather than an index of zero, because zero is a real position: that of
        // the very first registration.
        return std::nullopt;
    }

    // The implementations resolvable as I, in registration order.
    template <class I>
    std::vector<std::type_index> ImplementationsOf() const {
        std::vector<std::type_index> found;
        for (const auto& registration : builder.Registrations()) {
            for (const auto& as : registration.As) {
                // Adds the implementation's type, not the interface's, so the caller can tell the
                // entries apart. The outer loop goes through registrations in order, and that
                // order is what the tests assert.
                if (as.first == typeid(I)) found.push_back(registration.ImplementationType);
            }
        }
        return found;
    }

    // Declared first, so it is in place before the engine is constructed and is destroyed after
    // it. Members are destroyed in reverse order: the builder goes first, then the engine, then
    // this handler.
    Platform::Testing::ScopedRecordingLogHandler log;
    // Constructed before SetUp, with the shipped streaming assets path already in its options. It
    // holds the scenes, so scope is valid only while this engine and the object in its scene live.
    Platform::Testing::SteppedEngine engine{ShippedStreamingAssets()};
    // Not owned: the component belongs to the game object in the scene. It stays null until the
    // scene's lambda has run.
    ReadableRootScope* scope = nullptr;
    // Filled once, in SetUp, and never built. It reflects the scenes loaded at that moment, so a
    // scene loaded later in a test does not change it.
    Platform::Di::ContainerBuilder builder;
};

// Walks the table once and requires strictly rising positions. Registrations that are not in the
// table may lie between two rows without failing: positions 3, 4 and 9 are fine, while 3, 9 and 4
// fail at the third row.
TEST_F(RootScopeRegistrations, EveryRowStandsInItsGroupAndPlaceAndTheModulesComeAfter) {
    const std::vector<Row> rows = CoreRows();
    // Position of the last row that was found, empty until there is one, so the first row has
    // nothing to be compared with.
    std::optional<std::size_t> previous;
    std::string previousName = "the message bus";
    for (const Row& row : rows) {
        const std::optional<std::size_t> position = PositionOf(row.Type);
        // A missing row is reported without ending the test, so one run lists all the missing
        // rows. Skipping it leaves previous as it was, and the next row is compared with the last
        // one that was found.
        if (!position) {
            ADD_FAILURE() << row.Name() << " is not registered";
            continue;
        }
        // The failure names both neighbours because either may be the one out of place. If a row
        // was registered too late, as the second is in 5, 20, 7, 8, the report falls on the row
        // after it: 7 is not greater than 20.
        if (previous) {
            EXPECT_GT(*position, *previous) << row.Name() << " comes before " << previousName;
        }
        // Moves on even after a failed comparison, so a single misplaced row does not make the
        // rest fail too. In 5, 20, 7, 8 the last row is compared with 7 and passes.
        previous = position;
        previousName = row.Name();
    }

    // The game-services module installs after the last group of the core.
    const std::optional<std::size_t> module = PositionOf(typeid(Game::GameServices::GameServicesEconomyService));
    // These two asserts are fatal because the comparison below reads both optionals, and reading
    // an empty one is undefined behaviour.
    ASSERT_TRUE(module.has_value()) << "the game-services module was not installed";
    ASSERT_TRUE(previous.has_value());
    // By now previous is the place of the last table row that was found, normally the final row of
    // the "UI" group. One registration of the module, its economy service, stands for the whole
    // module here.
    EXPECT_GT(*module, *previous);
}

// A service that both the core and a module implement is the core's first: resolving all
// of them gives the core's, then the module's.
TEST_F(RootScopeRegistrations, TheCoreImplementationOfASharedServiceComesBeforeTheModules) {
    // ElementsAre checks the number of entries as well as their order, so a third implementation
    // of the economy service would fail this test until it is listed here. Swapping the two would
    // change the order in which they are resolved together.
    EXPECT_THAT(ImplementationsOf<Game::Economy::IGameEconomyService>(),
                ::testing::ElementsAre(std::type_index(typeid(Game::Economy::PlatformEconomyService)),
                                       std::type_index(typeid(Game::GameServices::GameServicesEconomyService))));
    // The same exact match for authentication. FederatedProviderAuthService is a row of the same
    // "Cloud" group as the Cognito service but is not expected here, so exposing it as
    // IAuthenticationService would break this expectation.
    EXPECT_THAT(ImplementationsOf<Game::Auth::IAuthenticationService>(),
                ::testing::ElementsAre(std::type_index(typeid(Game::Auth::NativeSDKCognitoAuthService)),
                                       std::type_index(typeid(Game::GameServices::GameServicesAuthenticationService))));
}

// The multiplayer scene carries the module's scope with the shipped assets, a fresh copy of
// the configurations at each load; the root scope installs its rows after the core's.
TEST_F(RootScopeRegistrations, TheMultiplayerSceneInstallsItsModuleAfterTheCore) {
    // Uses the engine from SetUp, whose test scene is already loaded. The test goes on using scope
    // after the next load and expects the game-services module in the second builder, so it relies
    // on both objects still being there.
    auto& scenes = engine.Get().Scenes();
    BootSceneServices services;
    // Shares the content object the root scope holds instead of loading it again. The pointer
    // comparisons below mean something only because both sides start from the same object.
    services.Content = scope->Content;
    // The scene must be known by its path before LoadScene can find it; SetUp registered only the
    // small test scene.
    RegisterGameScenes(scenes, services);
    scenes.LoadScene("Scenes/Multiplayer.scene");
    const auto modules = scenes.FindObjectsOfType<Game::Multiplayer::MultiplayerModuleLifetimeScope>(false);
    // Fatal, because the next line takes the first element. It also catches the scope being added
    // to the scene twice.
    ASSERT_EQ(modules.size(), 1u);
    const auto& module = *modules[0];
    ASSERT_NE(module.multiplayerConfiguration, nullptr);
    // Different pointers show that the scene holds its own copy, so changes made to it during play
    // do not reach the loaded content or the next load.
    EXPECT_NE(module.multiplayerConfiguration, scope->Content->MultiplayerConfigurations);
    // A copy must also carry the asset's data. One known value from the shipped configuration is
    // enough to tell it from a newly made, empty object.
    EXPECT_EQ(module.multiplayerConfiguration->buildConfig.SessionName, "OpenWorldHelloWorld");
    // These three checks do not end the test, so a scene that lacks several assets reports each of
    // them in one run.
    EXPECT_NE(module.serverRetryConfig, nullptr);
    EXPECT_NE(module.multiplayerLocalizationDatabase, nullptr);
    EXPECT_NE(module.towerSpawnPositions, nullptr);
    // The shipped network settings, not the layer's defaults.
    ASSERT_NE(module.networkSettings, nullptr);
    // Compares pointers, not values. Unlike the configurations above, the network settings are
    // shared with the content, so equal settings in another object would not pass.
    EXPECT_EQ(module.networkSettings, scope->Content->NetworkSettings);

    // A second builder is needed because the fixture's one was filled before the multiplayer scene
    // was loaded. Configuring that one again would add the core's rows twice and blur the
    // positions.
    Platform::Di::ContainerBuilder withModule;
    scope->ConfigureInto(withModule);
    std::optional<std::size_t> settings, economy;
    const auto& registrations = withModule.Registrations();
    // PositionOf reads only the fixture's builder, so the search is written out here. It finds
    // both types in one pass and keeps the last match of each, which is the same as the first when
    // a type is registered once.
    for (std::size_t index = 0; index < registrations.size(); ++index) {
        const std::type_index type = registrations[index].ImplementationType;
        if (type == typeid(Game::Multiplayer::MultiplayerApplicationSettingsService)) settings = index;
        if (type == typeid(Game::GameServices::GameServicesEconomyService)) economy = index;
    }
    // Fatal, as in the order test, since the comparison reads both optionals. The message covers
    // the likely cause: the root scope did not find the module's scope in the loaded scene.
    ASSERT_TRUE(settings.has_value()) << "the multiplayer module was not installed";
    ASSERT_TRUE(economy.has_value());
    // The order test places the economy service after the last core row. Coming after that service
    // therefore puts the multiplayer module after the core too, and fixes the order of the two
    // modules.
    EXPECT_GT(*settings, *economy);
}

// The picker each platform gets: a desktop player's or the editor's file browser, a phone's
// gallery (none registered: nothing to pick with), the store build's picker, and the "No
// Picker" one on a server (batch mode, this machine's too) and any other platform.
TEST(ResolveImagePickerService, ChoosesThePickerOfThePlatform) {
    using Platform::Engine::RuntimePlatform;
    // The inputs that decide the choice, with the expected result. The first three go into the
    // engine's options; gallery says whether an image gallery is registered in the container.
    struct Case {
        RuntimePlatform platform;
        bool batchMode;
        bool editor;
        bool gallery;
        // The concrete class of the picker, compared with the runtime type of the object that is
        // returned.
        std::type_index expected;
    };
    // Several cases differ in a single input to show what it does. LinuxPlayer gives the
    // standalone picker, but with batch mode on it gives the empty one. Android gives the mobile
    // picker with a gallery and the empty one without. A new platform with a picker of its own
    // needs a line here.
    const Case cases[] = {
        {RuntimePlatform::LinuxPlayer, false, false, false, typeid(Game::Account::StandaloneImagePicker)},
        {RuntimePlatform::LinuxPlayer, true, false, false, typeid(Game::Account::EmptyImagePicker)},
        {RuntimePlatform::WindowsPlayer, false, false, false, typeid(Game::Account::StandaloneImagePicker)},
        {RuntimePlatform::OSXPlayer, false, false, false, typeid(Game::Account::StandaloneImagePicker)},
        {RuntimePlatform::LinuxEditor, false, true, false, typeid(Game::Account::StandaloneImagePicker)},
        {RuntimePlatform::Android, false, false, true, typeid(Game::Account::MobileImagePicker)},
        {RuntimePlatform::IPhonePlayer, false, false, true, typeid(Game::Account::MobileImagePicker)},
        {RuntimePlatform::Android, false, false, false, typeid(Game::Account::EmptyImagePicker)},
        {RuntimePlatform::WSAPlayerX64, false, false, false, typeid(Game::Account::UwpImagePicker)},
        {RuntimePlatform::LinuxServer, false, false, false, typeid(Game::Account::EmptyImagePicker)},
        {RuntimePlatform::WindowsServer, true, false, false, typeid(Game::Account::EmptyImagePicker)},
    };
    // Everything is made anew inside the loop, because the platform is fixed when the engine is
    // constructed and the registrations differ from case to case.
    for (const Case& c : cases) {
        Platform::Testing::ScopedRecordingLogHandler log;
        Platform::Engine::EngineOptions options;
        options.Platform = c.platform;
        options.BatchMode = c.batchMode;
        options.IsEditor = c.editor;
        // Nothing below names this engine, yet it must be running: ResolveImagePickerService is
        // given only the container, so the platform, batch mode and editor flags have to reach it
        // through the engine.
        Platform::Testing::SteppedEngine engine(options);
        Platform::Di::ContainerBuilder builder;
        // The bus comes first because both broker registrations take its result. The same two
        // brokers stand just before the IImagePicker row in the root scope's "Gameplay" group, so
        // the container offers here what it offers there.
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Account::FileBrowserRequestEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Account::FileBrowserCompletedEventArgs>(builder, bus);
        // Registered under the interface, so the lookup finds the scripted gallery as it would a
        // real one. Leaving it out is the other half of the test: a phone without a gallery must
        // still get a picker, the empty one.
        if (c.gallery) {
            builder.RegisterInstance(std::make_shared<Platform::Ui::Testing::ScriptedImageGallery>())
                .As<Platform::Ui::IImageGallery>();
        }
        // Unlike the fixture's builder, this one is really built, since the picker has to be
        // resolved and not just looked up in a list.
        const auto container = builder.Build();
        // Called on the class, without a root scope object, so no scene or content is needed here.
        const auto picker = RuntimeMainLifetimeScope::ResolveImagePickerService(*container);
        // "No picker" is an object of its own, never null, so callers need no null check. A null
        // result ends the whole test, and the cases after it do not run.
        ASSERT_NE(picker, nullptr);
        // Bound to a reference first so that typeid gets a plain name. Given an expression such as
        // a dereferenced smart pointer, typeid would have to evaluate it, which Clang warns about.
        const Game::Account::IImagePicker& chosen = *picker;
        // On a reference to a polymorphic class typeid gives the type of the actual object, while
        // on the pointer it would give the pointer's type in every case. The message names the
        // platform and batch mode, as a failure in a loop does not show which case it was.
        EXPECT_EQ(std::type_index(typeid(chosen)), c.expected)
            << Platform::Engine::ToString(c.platform) << (c.batchMode ? " in batch mode" : "");
        // Disposes what the container holds while this case's engine and log handler are still
        // alive; they go only at the end of the loop body, before the next case makes its own.
        container->Dispose();
    }
}

}  // namespace
}  // namespace App
