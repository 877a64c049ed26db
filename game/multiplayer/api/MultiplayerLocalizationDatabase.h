/*
 * Groups the module's texts in one plain struct and ties each to a JSON member, so that the
 * asset's entries are matched to fields by name. It holds data only: choosing a text and filling
 * in its placeholder are left to the code that shows it.
 */
#pragma once

#include "Platform/Json/Members.h"
#include "game/ui/api/Localization/LocalizedText.h"

namespace Game::Multiplayer {

// The module's texts (content/localization/MultiplayerLocalizationDatabase.json); the text
// shown is each entry's default value.
struct MultiplayerLocalizationDatabase {
    Game::UI::LocalizedText ConnectToGameServerMessage;
    Game::UI::LocalizedText GameServerConnectedMessage;
    // The high-ping warning.
    Game::UI::LocalizedText PoorNetworkMessage;
    // Read by nothing.
    Game::UI::LocalizedText ReconnectingMessage;
    Game::UI::LocalizedText DisconnectedMessage;
    // {0}: the seconds left.
    Game::UI::LocalizedText WaitMessage;
    Game::UI::LocalizedText JoinGivenMatchMessage;
};

// These strings are the keys looked up in the asset, so a renamed key must change in both places.
// A new text needs a field above and an entry here, or the JSON never reaches it.
KORVO_JSON_MEMBERS(
    MultiplayerLocalizationDatabase,
    Platform::Json::Member("ConnectToGameServerMessage", &MultiplayerLocalizationDatabase::ConnectToGameServerMessage),
    Platform::Json::Member("GameServerConnectedMessage", &MultiplayerLocalizationDatabase::GameServerConnectedMessage),
    Platform::Json::Member("PoorNetworkMessage", &MultiplayerLocalizationDatabase::PoorNetworkMessage),
    Platform::Json::Member("ReconnectingMessage", &MultiplayerLocalizationDatabase::ReconnectingMessage),
    Platform::Json::Member("DisconnectedMessage", &MultiplayerLocalizationDatabase::DisconnectedMessage),
    Platform::Json::Member("WaitMessage", &MultiplayerLocalizationDatabase::WaitMessage),
    Platform::Json::Member("JoinGivenMatchMessage", &MultiplayerLocalizationDatabase::JoinGivenMatchMessage))

}  // namespace Game::Multiplayer
