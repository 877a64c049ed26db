#pragma once

#include "game/multiplayer/api/Character/NetworkCharacterSyncData.h"

namespace Game::Multiplayer {

// Fills its fields of the owner's record, each input poll.
class INetworkCharacterDataProvider {
public:
    virtual ~INetworkCharacterDataProvider() = default;
    virtual void PopulateData(NetworkCharacterSyncData& data) = 0;
};

// Applies a record that reached this peer (read only); each decides on which peers it acts.
class INetworkCharacterDataProcessor {
public:
    virtual ~INetworkCharacterDataProcessor() = default;
    virtual void ProcessData(NetworkCharacterSyncData& data) = 0;
};

// What moves a character's record: found on the character's object, where its providers
// and processors register themselves. Adding twice keeps one entry; removing an absent one
// does nothing.
class INetworkCharacterDataMonitor {
public:
    virtual ~INetworkCharacterDataMonitor() = default;
    virtual void RegisterDataChangeHandler(INetworkCharacterDataProcessor* processor) = 0;
    virtual void UnregisterDataChangeHandler(INetworkCharacterDataProcessor* processor) = 0;
    virtual void RegisterDataProvider(INetworkCharacterDataProvider* provider) = 0;
    virtual void UnregisterDataProvider(INetworkCharacterDataProvider* provider) = 0;
};

}  // namespace Game::Multiplayer
