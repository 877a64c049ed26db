#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/Members.h"
#include "Platform/Net/NetworkEnums.h"

namespace Game::Multiplayer {

// How one kind of peer starts its session (content/config/MultiplayerConfigurations.json,
// or made at run time from a server's command line). GameMode keeps the session modes'
// numbers (1 single, 2 shared, 3 server, 4 host, 5 client, 6 automatic): the asset stores
// them as numbers.
struct MultiplayerBuildConfiguration {
    Platform::Net::GameMode GameMode = Platform::Net::GameMode::Client;
    std::int32_t MaxPlayers = 64;
    // Stored; nothing reads it.
    std::string Region;
    // The session name, or the match id when no matchmaking is used.
    std::string SessionName;
    std::string LobbyName;
    // Stored and logged; nothing else reads it.
    bool IsDedicatedServer = false;
    // Find the match through a matchmaker ticket.
    bool UseMatchMaking = false;
    // Find the match id through the game-services step (or the loading context) rather
    // than from SessionName.
    bool UseServerHosting = false;

    // On load: a host's session is its own, so it takes a new GUID name each time.
    void OnEnable();
};

// The module's session configurations and the limits of its session set-up.
struct MultiplayerConfigurations {
    MultiplayerBuildConfiguration editorConfig;
    MultiplayerBuildConfiguration buildConfig;
    // The most players one session is opened for: the transport takes 72 connections at
    // once (NetworkSettings), 64 players with room to send refusals; a larger count would
    // size every per-player table past what one server serves.
    std::int32_t MaxPlayersLimit = 64;
    // How long a matchmaking ticket is polled without an answer. Past a queue's own ticket
    // time-out (60 s in the shipped queues), so a matchmaker that answers reports its
    // time-out first; this only ends the wait on one that stays silent.
    double TicketPollTimeoutSeconds = 120.0;
    // The longest match id taken from a ticket or a friend's presence: the matchmaker's ids
    // are 32 hexadecimal characters; twice that leaves room for another backend's ids while
    // a session name built from one stays short.
    std::int32_t MaxMatchIdLength = 64;

    // Enables both configurations, as loading the asset does.
    void OnEnable();
};

KORVO_JSON_MEMBERS(MultiplayerBuildConfiguration,
                   Platform::Json::Member("GameMode", &MultiplayerBuildConfiguration::GameMode),
                   Platform::Json::Member("MaxPlayers", &MultiplayerBuildConfiguration::MaxPlayers),
                   Platform::Json::Member("Region", &MultiplayerBuildConfiguration::Region),
                   Platform::Json::Member("SessionName", &MultiplayerBuildConfiguration::SessionName),
                   Platform::Json::Member("LobbyName", &MultiplayerBuildConfiguration::LobbyName),
                   Platform::Json::Member("IsDedicatedServer", &MultiplayerBuildConfiguration::IsDedicatedServer),
                   Platform::Json::Member("UseMatchMaking", &MultiplayerBuildConfiguration::UseMatchMaking),
                   Platform::Json::Member("UseServerHosting", &MultiplayerBuildConfiguration::UseServerHosting))

KORVO_JSON_MEMBERS(MultiplayerConfigurations,
                   Platform::Json::Member("editorConfig", &MultiplayerConfigurations::editorConfig),
                   Platform::Json::Member("buildConfig", &MultiplayerConfigurations::buildConfig),
                   Platform::Json::Member("MaxPlayersLimit", &MultiplayerConfigurations::MaxPlayersLimit),
                   Platform::Json::Member("TicketPollTimeoutSeconds",
                                          &MultiplayerConfigurations::TicketPollTimeoutSeconds),
                   Platform::Json::Member("MaxMatchIdLength", &MultiplayerConfigurations::MaxMatchIdLength))

}  // namespace Game::Multiplayer
