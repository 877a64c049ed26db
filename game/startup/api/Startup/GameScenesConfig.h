/*
 * Holds the start-up scene list and the tables that tie its enum values and members to their JSON
 * names. The scenes loader reads the mode and walks the list.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/Json/EnumNames.h"
#include "Platform/Json/Members.h"
#include "game/startup/api/Startup/GameSceneDescriptor.h"

namespace Game::Startup {

// The scene list and the social mode of this build (content/config/GameScenesConfig.json).
struct GameScenesConfig {
    // The member has the same name as its type, so the type is written fully qualified.
    Game::Startup::GameSocialMode GameSocialMode = Game::Startup::GameSocialMode::SinglePlayer;
    std::string MainScene;  // nothing reads it
    // Order matters: the loader finishes one entry before it starts the next, and the last usable
    // entry with AutoActivatePostLoad whose scene is found ends up active.
    std::vector<GameSceneDescriptor> AdditiveScenes;
};

KORVO_JSON_ENUM(GameSocialMode, {GameSocialMode::None, "None"}, {GameSocialMode::SinglePlayer, "SinglePlayer"},
                {GameSocialMode::Multiplayer, "Multiplayer"})

KORVO_JSON_MEMBERS(GameSceneDescriptor, Platform::Json::Member("Id", &GameSceneDescriptor::Id),
                   Platform::Json::Member("ScenePath", &GameSceneDescriptor::ScenePath),
                   Platform::Json::Member("GameSocialMode", &GameSceneDescriptor::GameSocialMode),
                   Platform::Json::Member("LoadingDisplay", &GameSceneDescriptor::LoadingDisplay),
                   Platform::Json::Member("AutoActivatePostLoad", &GameSceneDescriptor::AutoActivatePostLoad))

KORVO_JSON_MEMBERS(GameScenesConfig, Platform::Json::Member("GameSocialMode", &GameScenesConfig::GameSocialMode),
                   Platform::Json::Member("MainScene", &GameScenesConfig::MainScene),
                   Platform::Json::Member("AdditiveScenes", &GameScenesConfig::AdditiveScenes))

}  // namespace Game::Startup
