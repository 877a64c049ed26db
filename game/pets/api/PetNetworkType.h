#pragma once

#include "Platform/Net/NetworkObject.h"

namespace Game::Pets {

// The networked type every pet object spawns as: its owner and level, and its calls.
class PetNetworkType {
public:
    static constexpr const char* TypeName = "Pet";
    // The owner's character object id; 0 while the pet is wild.
    static constexpr const char* NetworkOwner = "NetworkOwner";
    static constexpr const char* CurrentLevel = "CurrentLevel_Multiplayer";
    // A claim of the pet for the character named (u32 object id), by that character's
    // player; a student who does not hold the pet's item yet is charged it as a taming.
    static constexpr const char* SetOwner = "RPC_SetOwner";
    // The server tells every peer the pet was tamed.
    static constexpr const char* PublishPetCapture = "RPC_PublishPetCapture";
    // A taming for the sender's own character, charged by the server.
    static constexpr const char* TryCollectPetInternal = "RPC_TryCollectPetInternal";
    // A feeding by the sender (u32 player, i32 food: both ignored; the server computes them).
    static constexpr const char* TryPetFeedInternal = "RPC_TryPetFeedInternal";
    // The server's answer to the asker: i32 what (0 taming, 1 feeding), i32 error, text.
    static constexpr const char* PetAnswer = "RPC_PetAnswer";

    static Platform::Net::NetworkObjectTypeInfo Info() {
        using Platform::Net::RpcArgument;
        using Platform::Net::RpcSources;
        using Platform::Net::RpcTargets;
        Platform::Net::NetworkObjectTypeInfo info;
        info.Name = TypeName;
        info.InterestManaged = true;
        info.Properties = {{NetworkOwner, 0}, {CurrentLevel, 0}};
        info.Calls = {
            {SetOwner, RpcSources::All, RpcTargets::StateAuthority, true, std::vector{RpcArgument::UInt32}, false},
            {PublishPetCapture, RpcSources::StateAuthority, RpcTargets::All, true, std::vector<RpcArgument>{}, true},
            {TryCollectPetInternal, RpcSources::All, RpcTargets::StateAuthority, true, std::vector<RpcArgument>{},
             false},
            {TryPetFeedInternal, RpcSources::All, RpcTargets::StateAuthority, true,
             std::vector{RpcArgument::UInt32, RpcArgument::Int32}, false},
            // Reaches the asker's copy frozen too: an asker whom the pet left behind still
            // hears its answer rather than waiting for good.
            {PetAnswer, RpcSources::StateAuthority, RpcTargets::Player, true,
             std::vector{RpcArgument::Int32, RpcArgument::Int32, RpcArgument::Text}, true},
        };
        return info;
    }
};

}  // namespace Game::Pets
