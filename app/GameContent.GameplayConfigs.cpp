/*
 * Fills the gameplay part of GameContent from the content folder, one shared record for each
 * asset. Plain records go through LoadContentAsset, while the item catalogue and the network
 * settings have parsers of their own and are read as text first. Some records are completed or
 * made by code, so the order of the steps matters where one takes the result of another. The first
 * asset that cannot be read or parsed throws, which ends the loading there.
 */
#include "app/GameContent.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Platform/Character/ItemCatalogue.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Net/NetworkSettings.h"
#include "app/ContentAsset.h"
#include "game/avatar/Reskin/AvatarArtContent.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/character/Attributes/CharacterAttributesContent.h"
#include "game/character/api/CharacterAbilitiesAttributesConfig.h"
#include "game/input/api/InputConfig.h"
#include "game/input/api/KorvoInput.h"
#include "game/multiplayer/api/CharacterReplicationSettings.h"
#include "game/multiplayer/api/GameServerRetryConfig.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/multiplayer/api/MultiplayerLocalizationDatabase.h"
#include "game/multiplayer/api/TowerSpawnPositions.h"
#include "game/multiplayer/api/WorldServicesConfig.h"
#include "game/pets/api/PetLocalizationConfig.h"
#include "game/shop/World/WorldShopsConfig.h"
#include "game/tower/Builder/TowerBuilderConfig.h"
#include "game/tower/Builder/WorldConfig.h"
#include "game/tower/TowerContent.h"
#include "game/world/Graphics/GraphicsService.h"

namespace App {

namespace {

// Binary mode hands the bytes to the parser unchanged. A file that cannot be opened throws with
// its path; an empty one gives an empty string and is left for the parser to judge.
std::string ReadContentText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The parser sees only text and cannot know the file, so the path is put in front of its error
// here. The catalogue is shared as const, so its holders cannot change it through this pointer.
std::shared_ptr<const Platform::Character::ItemCatalogue> LoadItemCatalogue(const std::filesystem::path& path) {
    auto parsed = Platform::Character::ItemCatalogue::Parse(ReadContentText(path));
    if (!parsed.Succeeded()) throw std::runtime_error(path.string() + ": " + parsed.Error);
    return parsed.Catalogue;
}

// Checked as the layer reads it: a limit that is not positive stops the start.
std::shared_ptr<Platform::Net::NetworkSettings> LoadNetworkSettings(const std::filesystem::path& path) {
    // The result holds either settings or an error; Value may be taken only after the test below.
    auto read = Platform::Net::ReadNetworkSettings(ReadContentText(path));
    if (!read) throw std::runtime_error(path.string() + ": " + read.Error());
    return std::make_shared<Platform::Net::NetworkSettings>(std::move(read).Value());
}

}  // namespace

// An exception leaves the fields assigned so far in place and the later ones untouched, so a
// GameContent whose loading threw is only partly filled.
void GameContent::LoadGameplayConfigs(const std::filesystem::path& directory) {
    const auto config = directory / "config";
    InputConfig = LoadContentAsset<Game::Input::InputConfig>(config / "InputConfig.json");
    // Built by code, with no file of its own in the content folder.
    InputActionAsset = Game::Input::KorvoInput::CreateAsset();
    GraphicsServiceConfig = LoadContentAsset<Game::World::GraphicsServiceConfig>(config / "GraphicsServiceConfig.json");
    // Has to be loaded before the templates are filled in, because that step writes into this very
    // object.
    TowerBuilderConfig = LoadContentAsset<Game::Tower::TowerBuilderConfig>(config / "TowerBuilderConfig.json");
    // The templates are code.
    Game::Tower::TowerContent::FillBuilderTemplates(*TowerBuilderConfig);
    WorldConfig = LoadContentAsset<Game::Tower::WorldConfig>(config / "WorldConfig.json");
    WorldShopsConfig = LoadContentAsset<Game::Shop::World::WorldShopsConfig>(config / "WorldShopsConfig.json");
    CharacterAbilitiesAttributesConfig = LoadContentAsset<Game::Character::CharacterAbilitiesAttributesConfig>(
        config / "CharacterAbilitiesAttributesConfig.json");
    MultiplayerConfigurations =
        LoadContentAsset<Game::Multiplayer::MultiplayerConfigurations>(config / "MultiplayerConfigurations.json");
    GameServerRetryConfig =
        LoadContentAsset<Game::Multiplayer::GameServerRetryConfig>(config / "GameServerRetryConfig.json");
    TowerSpawnPositions = LoadContentAsset<Game::Multiplayer::TowerSpawnPositions>(config / "TowerSpawnPositions.json");
    // Made with its defaults; no file is read for it here.
    CharacterAttributeSet = std::make_shared<Game::Character::CharacterAttributeSetConfig>();
    // Loaded ahead of the avatar art below, which is given this catalogue.
    CharacterItems = LoadItemCatalogue(config / "CharacterItems.json");
    NetworkSettings = LoadNetworkSettings(config / "NetworkSettings.json");
    CharacterReplicationSettings =
        LoadContentAsset<Game::Multiplayer::CharacterReplicationSettings>(config / "CharacterReplicationSettings.json");
    // Must exist before the avatar art is filled in, since that call dereferences it.
    AvatarCustomizationConfig =
        LoadContentAsset<Game::Avatar::AvatarCustomizationConfig>(config / "AvatarCustomizationConfig.json");
    // Starts with its defaults and is passed to the avatar step below, so it has to be made first.
    // The art catalogue read in that call is a temporary that no field keeps: it is gone when the
    // statement ends, so what is needed later must be in the records passed beside it.
    InGameShopsConfig = std::make_shared<Game::Shop::InGameShopsConfig>();
    // The avatar art is code; the file names its parts, shapes and prices.
    Game::Avatar::AvatarArtContent::Fill(
        *LoadContentAsset<Game::Avatar::AvatarArtCatalogue>(directory / "avatar" / "AvatarArt.json"),
        *AvatarCustomizationConfig, *InGameShopsConfig, CharacterItems);
    WorldServicesConfig = LoadContentAsset<Game::Multiplayer::WorldServicesConfig>(config / "WorldServicesConfig.json");
    // The localization files lie beside the config folder, not in it, so their paths start from
    // the content folder itself.
    MultiplayerLocalizationDatabase = LoadContentAsset<Game::Multiplayer::MultiplayerLocalizationDatabase>(
        directory / "localization" / "MultiplayerLocalizationDatabase.json");
    PetLocalizationConfig =
        LoadContentAsset<Game::Pets::PetLocalizationConfig>(directory / "localization" / "PetLocalizationConfig.json");
}

}  // namespace App
