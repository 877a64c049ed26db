#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Character/Fwd.h"
#include "Platform/Input/Fwd.h"
#include "Platform/Net/Fwd.h"
#include "app/Fwd.h"
#include "base/Fwd.h"
#include "game/audio/AudioContent.h"
#include "game/auth/api/Fwd.h"
#include "game/avatar/api/Fwd.h"
#include "game/character/api/Fwd.h"
#include "game/gameservices/api/Fwd.h"
#include "game/hud/api/Fwd.h"
#include "game/input/api/Fwd.h"
#include "game/logs/api/Fwd.h"
#include "game/multiplayer/api/Fwd.h"
#include "game/pets/api/Fwd.h"
#include "game/platformdata/api/Fwd.h"
#include "game/profile/api/Fwd.h"
#include "game/shop/api/Fwd.h"
#include "game/startup/api/Fwd.h"
#include "game/ui/api/Fwd.h"
#include "game/vfx/api/Fwd.h"
#include "game/world/api/Fwd.h"

namespace Game::Character {
struct CharacterAttributeSetConfig;
}  // namespace Game::Character

namespace Game::Shop::World {
struct WorldShopsConfig;
}  // namespace Game::Shop::World

namespace Game::Tower {
struct TowerBuilderConfig;
struct WorldConfig;
}  // namespace Game::Tower

namespace App {

// The configuration assets shipped with the game, read once at start-up. A missing or
// malformed file is a start-up error that names it.
struct GameContent {
    std::filesystem::path Directory;

    std::shared_ptr<Game::Startup::GameSettingsInitialConfig> GameSettingsInitialConfig;
    std::shared_ptr<Game::PlatformData::CloudConfig> CloudConfig;
    std::shared_ptr<Game::Startup::GameConfig> GameConfig;
    std::shared_ptr<Game::Startup::CursorConfig> CursorConfig;
    std::shared_ptr<Game::UI::LocalizationDatabase> LocalizationDatabase;
    std::shared_ptr<Game::Startup::StudentsConfig> StudentsConfig;
    std::shared_ptr<Game::Auth::SignUpConfig> SignUpConfig;
    std::shared_ptr<Game::Auth::UsernameConfig> UsernameConfig;
    std::shared_ptr<Game::Startup::AppUpdateConfig> AppUpdateConfig;
    std::shared_ptr<Game::Startup::GameScenesConfig> GameScenesConfig;
    std::shared_ptr<Game::Startup::GameLoadConfig> GameLoadConfig;
    std::shared_ptr<Game::World::GraphicsServiceConfig> GraphicsServiceConfig;
    std::shared_ptr<Game::Input::InputConfig> InputConfig;
    // The project's input-action asset: the scene's player-input component carries it, and
    // the root scope hands the same instance out as configuration.
    std::shared_ptr<Platform::Input::InputActionAsset> InputActionAsset;
    std::shared_ptr<Game::Logs::SentryOptions> SentryOptions;
    std::shared_ptr<Game::Startup::DesktopIntegrationConfig> DesktopIntegrationConfig;
    std::shared_ptr<Game::GameServices::StorageConfig> StorageConfig;
    std::shared_ptr<Base::Files::ImageDownloadConfig> ImageDownloadConfig;
    std::shared_ptr<Base::Files::FileReaderConfig> FileReaderConfig;
    std::shared_ptr<Game::Hud::UINotificationsConfig> UINotificationsConfig;
    std::shared_ptr<Game::Vfx::VFXConfig> VFXConfig;
    Game::Audio::AudioContent Audio;
    std::shared_ptr<Game::UI::UIConfig> UIConfig;
    std::shared_ptr<Game::UI::UIIconsDirectory> UIIconsDirectory;
    std::shared_ptr<Game::Shop::RewardStoreConfig> RewardStoreConfig;
    std::shared_ptr<Game::Tower::TowerBuilderConfig> TowerBuilderConfig;
    std::shared_ptr<Game::Tower::WorldConfig> WorldConfig;
    // The shopkeepers standing in the world and their goods.
    std::shared_ptr<Game::Shop::World::WorldShopsConfig> WorldShopsConfig;
    // What the characters' abilities cost of their attributes.
    std::shared_ptr<Game::Character::CharacterAbilitiesAttributesConfig> CharacterAbilitiesAttributesConfig;
    // The multiplayer module's assets, read at start-up so a malformed one stops it; the
    // multiplayer scene takes a fresh copy of the configurations at each of its loads.
    std::shared_ptr<Game::Multiplayer::MultiplayerConfigurations> MultiplayerConfigurations;
    std::shared_ptr<Game::Multiplayer::GameServerRetryConfig> GameServerRetryConfig;
    // The shared world's tower slots.
    std::shared_ptr<Game::Multiplayer::TowerSpawnPositions> TowerSpawnPositions;
    // The attribute set every player character starts with (code defaults until its asset
    // ships); the local character and every networked copy take this one.
    std::shared_ptr<Game::Character::CharacterAttributeSetConfig> CharacterAttributeSet;
    // The items a player character can hold, the same on every peer of a session.
    std::shared_ptr<const Platform::Character::ItemCatalogue> CharacterItems;
    // The network layer's limits and tick rate, which every session of the run takes.
    std::shared_ptr<Platform::Net::NetworkSettings> NetworkSettings;
    // The limits a replicated character is held to.
    std::shared_ptr<Game::Multiplayer::CharacterReplicationSettings> CharacterReplicationSettings;
    std::shared_ptr<Game::Avatar::AvatarCustomizationConfig> AvatarCustomizationConfig;
    // The in-game shops' catalogue: the avatar art's base avatars, customisations and
    // hand items (content/avatar/AvatarArt.json, made into models by code).
    std::shared_ptr<Game::Shop::InGameShopsConfig> InGameShopsConfig;
    std::shared_ptr<Game::Multiplayer::WorldServicesConfig> WorldServicesConfig;
    std::shared_ptr<Game::Multiplayer::MultiplayerLocalizationDatabase> MultiplayerLocalizationDatabase;
    // The pets' texts: the pet menu's captions are built from them.
    std::shared_ptr<Game::Pets::PetLocalizationConfig> PetLocalizationConfig;
    std::shared_ptr<App::ProgramStopConfig> ProgramStopConfig;
    // The profile a new student starts with.
    std::shared_ptr<Game::Profile::DefaultUserProfileData> DefaultUserProfileData;

    static std::shared_ptr<GameContent> Load(const std::filesystem::path& contentDirectory);

private:
    // Each group of assets is read in a source file of its own (GameContent.<Group>.cpp)
    // that includes only the records of its areas, so that a new asset recompiles one
    // group. Load reads the groups in this order.
    void LoadStartupConfigs(const std::filesystem::path& directory);
    void LoadServiceConfigs(const std::filesystem::path& directory);
    void LoadGameplayConfigs(const std::filesystem::path& directory);
    void LoadPresentationAssets(const std::filesystem::path& directory);
};

}  // namespace App
