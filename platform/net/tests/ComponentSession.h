/*
 * Builds a server and two clients in one process whose objects carry networked components, so that
 * a test can change a component on one peer and look at its copy on another. Starting a peer takes
 * the function made by Setup, which registers the mover type and hands the runner that peer's
 * provider. When the runner acquires an object, the provider builds its components in the shared
 * scene and files them under the object's id, where Of finds them. The scene has to be loaded
 * before a provider is made, and the runners have to go before the providers they point to.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "NetSession.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Net/EngineAnimatorModel.h"
#include "Platform/Net/NetworkAnimator.h"
#include "Platform/Net/NetworkTransform.h"
#include "Platform/Net/Testing/FakeAnimatorModel.h"

namespace Platform::Net::Tests {

// What stands behind one networked object on one peer: its game object with the networked
// transform, an animator model and the engine's animator each with a networked animator,
// and a body with the networked rigid body.
struct Instance {
    Engine::GameObject* Object = nullptr;
    Engine::GameObject* Body = nullptr;
    Testing::FakeAnimatorModel Model{2};
    std::shared_ptr<NetworkTransform> Transform;
    std::shared_ptr<NetworkRigidbody> Rigidbody;
    std::shared_ptr<NetworkAnimator> Animator;
    Engine::Animator* EngineAnimator = nullptr;
    std::unique_ptr<EngineAnimatorModel> EngineModel;
    std::shared_ptr<NetworkAnimator> EngineSync;
};

inline std::vector<AnimatorParameter> MoverParameters() {
    return {{"Moving", AnimatorParameterType::Bool},
            {"Speed", AnimatorParameterType::Float},
            {"Ability", AnimatorParameterType::Int},
            {"Attack", AnimatorParameterType::Trigger},
            {"Hit", AnimatorParameterType::Trigger}};
}

// Declares the same four behaviours that AcquireInstance attaches, in the same order. The two
// animators are told apart by the name "Engine", which has to match the one given to the second
// NetworkAnimator there.
inline NetworkObjectTypeInfo MoverType() {
    NetworkObjectTypeInfo type{"Mover", {}, {}};
    NetworkTransform::Declare(type);
    NetworkRigidbody::Declare(type);
    NetworkAnimator::Declare(type);
    NetworkAnimator::Declare(type, "Engine");
    return type;
}

// Makes each object's instance in the one scene the session's peers share.
class ComponentProvider final : public INetworkObjectProvider {
public:
    explicit ComponentProvider(Engine::Scene& scene) : _scene(scene) {}

    NetworkObjectAcquireResult AcquireInstance(NetworkRunner&, NetworkObject& object) override {
        auto instance = std::make_unique<Instance>();
        // One object id yields a game object of this same name for every peer that acquires it, so
        // the name does not tell the peers' copies apart; Of does.
        instance->Object = &_scene.CreateGameObject("mover " + std::to_string(object.Id()));
        instance->Body = &_scene.CreateGameObject("body " + std::to_string(object.Id()));
        instance->Transform = std::make_shared<NetworkTransform>(object, instance->Object->GetTransform());
        instance->Rigidbody = std::make_shared<NetworkRigidbody>(object, instance->Body->GetTransform());
        instance->Animator = std::make_shared<NetworkAnimator>(object, instance->Model, MoverParameters());
        object.AddBehaviour(instance->Transform);
        object.AddBehaviour(instance->Rigidbody);
        object.AddBehaviour(instance->Animator);
        instance->EngineAnimator = instance->Object->AddComponent<Engine::Animator>();
        instance->EngineAnimator->AddLayer("Upper", 1.f);
        instance->EngineModel = std::make_unique<EngineAnimatorModel>(*instance->EngineAnimator);
        instance->EngineSync =
            std::make_shared<NetworkAnimator>(object, *instance->EngineModel, MoverParameters(), "Engine");
        object.AddBehaviour(instance->EngineSync);
        // Filing under an id that is already present destroys the earlier instance.
        Instances[object.Id()] = std::move(instance);
        return NetworkObjectAcquireResult::Success;
    }
    // Nothing is removed on release, so Of still finds the instance of a despawned object until
    // the provider itself is destroyed.
    void ReleaseInstance(NetworkRunner&, NetworkObject&) override {}

    std::map<std::uint32_t, std::unique_ptr<Instance>> Instances;

private:
    Engine::Scene& _scene;
};

struct ComponentPeer {
    Tests::Peer* Peer = nullptr;
    std::unique_ptr<ComponentProvider> Provider;
    Instance* Of(std::uint32_t id) const {
        auto found = Provider->Instances.find(id);
        return found == Provider->Instances.end() ? nullptr : found->second.get();
    }
};

// A server and two clients, every peer with the mover type and the component provider.
class ComponentSession {
public:
    explicit ComponentSession(bool udp = false, LoopbackConditions conditions = {.LatencySeconds = 0.02})
        : Session(udp, conditions) {
        // Setup dereferences _scene, so the scene is registered and loaded before the first peer
        // is started.
        Session.Engine.Get().Scenes().RegisterScene("Scenes/Net.scene", [](Engine::Scene&) {});
        _scene = &Session.Engine.Get().Scenes().LoadScene("Scenes/Net.scene");
        Server.Peer = &Session.StartServer(4, GameMode::Server, Setup(Server));
        A.Peer = &Session.StartClient(*Server.Peer, Setup(A));
        B.Peer = &Session.StartClient(*Server.Peer, Setup(B));
    }
    // The runners hold raw pointers to the providers. Members are destroyed in reverse order,
    // which would take the providers before Session, so the peers are cleared by hand first.
    ~ComponentSession() { Session.Peers.clear(); }

    // The returned function keeps a reference to the peer, which therefore must not move. That is
    // why Extra stores pointers: the vector may grow without moving a ComponentPeer.
    std::function<void(NetworkRunner&)> Setup(ComponentPeer& peer) {
        peer.Provider = std::make_unique<ComponentProvider>(*_scene);
        return [&peer](NetworkRunner& runner) {
            runner.RegisterObjectType(MoverType());
            runner.SetObjectProvider(peer.Provider.get());
        };
    }
    ComponentPeer& AddClient() {
        auto& added = Extra.emplace_back(std::make_unique<ComponentPeer>());
        added->Peer = &Session.StartClient(*Server.Peer, Setup(*added));
        return *added;
    }
    // Spawns a mover and waits until both clients hold it.
    std::uint32_t Spawn(std::function<void(NetworkObject&)> hook = {}) {
        auto task = Server.Peer->Runner->Spawn("Mover", {}, std::move(hook));
        EXPECT_TRUE(Session.Until([&] { return task.IsCompleted(); }));
        // A failed spawn gives id 0 besides the failed expectation, so a caller that goes on has
        // no object to look up.
        if (!task.IsCompletedSuccessfully()) return 0;
        std::uint32_t id = task.GetResult()->Id();
        EXPECT_TRUE(Session.Until([&] { return A.Peer->Runner->FindObject(id) && B.Peer->Runner->FindObject(id); }));
        return id;
    }

    NetSession Session;
    ComponentPeer Server, A, B;
    std::vector<std::unique_ptr<ComponentPeer>> Extra;

private:
    Engine::Scene* _scene = nullptr;
};

}  // namespace Platform::Net::Tests
