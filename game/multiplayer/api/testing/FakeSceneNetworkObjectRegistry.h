#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "game/multiplayer/api/ISceneNetworkObjectRegistry.h"

namespace Game::Multiplayer::Testing {

// The objects registered, in order, and each call as a line ("register X", "unregister X"
// with the scene object's name).
class FakeSceneNetworkObjectRegistry final : public ISceneNetworkObjectRegistry {
public:
    std::vector<INetworkRegistrable*> Registered;
    std::vector<std::string> Calls;

    void Register(INetworkRegistrable& registrable) override {
        Registered.push_back(&registrable);
        Calls.push_back("register " + registrable.SceneObject().GetName());
    }
    void Unregister(INetworkRegistrable& registrable) override {
        Calls.push_back("unregister " + registrable.SceneObject().GetName());
        Registered.erase(std::remove(Registered.begin(), Registered.end(), &registrable), Registered.end());
    }
};

}  // namespace Game::Multiplayer::Testing
