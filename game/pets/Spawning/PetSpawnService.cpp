/*
 * Runs the life of the world's pets, from finding a place to removal. A population starts once the
 * game is ready and, in multiplayer, a server session runs; either event may come last, so both
 * call TryStartPopulation. Each kind then goes through a position search and SpawnAtAsync, which
 * spawns through the session or builds locally and records the pet. Every wait may outlast the
 * service or its cancellation, so the tokens are checked before the members are used again.
 * CleanUp cancels the run and empties the records.
 */
#include "game/pets/Spawning/PetSpawnService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/pets/Spawning/PetNetworkTransform.h"
#include "game/pets/api/ICollectablePet.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Pets {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

namespace {

// The session object behind a pet, when it is a spawned networked one.
Platform::Net::NetworkObject* SpawnedNetworkObject(const GameObject& pet) {
    const auto* binding = pet.GetComponent<Game::Multiplayer::NetworkObjectComponent>();
    // A pet whose binding is not spawned counts as local, so Remove destroys it.
    return binding && binding->IsSpawned() ? binding->Object() : nullptr;
}

}  // namespace

void PetSpawnService::OnConstruct() {
    _state = Resolver().TryResolve<Game::Startup::IStateContainer>();
    _config = Resolver().TryResolve<PetSpawnConfig>();
    // An empty list stands in for a missing configuration, so a population simply has nothing to
    // spawn.
    if (!_config) _config = std::make_shared<PetSpawnConfig>();
    _worldSpawner = Resolver().TryResolve<Game::World::IWorldEntitySpawner>();
    _positionSpawner = Resolver().TryResolve<Game::World::IPositionEntitySpawner>();
}

std::vector<Platform::Bus::Subscription> PetSpawnService::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto states =
            Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()) {
        subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
            *states,
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message, CancellationToken) {
                if (message) OnGameStateChanged(message->GameState());
                // Whoever publishes the state change is not kept waiting for the pets: a
                // population runs on its own.
                return Platform::Async::CompletedTask();
            }));
    }
    // Decided once, when subscribing: the state container must already know that the game is
    // multiplayer, or the session's ready event is never heard.
    if (_state && _state->IsMultiplayer()) {
        if (auto ready =
                Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Multiplayer::NetworkRunnerReadyEventArgs>>()) {
            subscriptions.push_back(
                ready->Subscribe([this](const Game::Multiplayer::NetworkRunnerReadyEventArgs& args) {
                    if (!args.Runner().IsServer()) return;
                    // Only the handle is kept: it answers as no session once that session ended.
                    _serverRunner = args.Handle();
                    _hasServerRunner = true;
                    // Covers a session that becomes ready after the game did; the attempt made at
                    // GameReady was turned down for want of a runner.
                    TryStartPopulation();
                }));
        }
    }
    return subscriptions;
}

Platform::Net::NetworkRunner* PetSpawnService::ServerRunner() {
    if (!_hasServerRunner) return nullptr;
    Platform::Net::NetworkRunner* runner = _serverRunner.Get();
    if (!runner || !runner->IsRunning()) {
        // A session that exists but is not running keeps its handle and may answer later; only one
        // that is gone is forgotten.
        if (!runner) {
            _serverRunner = {};
            _hasServerRunner = false;
        }
        return nullptr;
    }
    return runner;
}

void PetSpawnService::OnGameStateChanged(Game::Startup::GameState state) {
    if (state == Game::Startup::GameState::GameReady) {
        TryStartPopulation();
    } else {
        CleanUp();
    }
}

bool PetSpawnService::TryStartPopulation() {
    // Only a population still under way blocks a new one; a finished one does not.
    if (_spawnInProgress) return false;
    if (!_state || _state->GameState() != Game::Startup::GameState::GameReady) return false;
    if (_state->IsMultiplayer() && !ServerRunner()) return false;
    // Any source still held here belongs to a run that has ended, since CleanUp resets the source
    // when it stops one.
    if (_population) _population->Cancel();
    _population = std::make_unique<Platform::Async::CancellationTokenSource>();
    Platform::Async::Forget(PopulateAsync(this, _population->Token()));
    return true;
}

Task<void> PetSpawnService::PopulateAsync(PetSpawnService* self, CancellationToken cancellation) {
    // Inputs: the configured kinds in list order. State: the in-progress flag, set for the
    // whole run. Output: one pet of each populated kind; a failed one is passed over.
    const CancellationToken life = self->GetDestroyCancellationToken();
    // The shared pointer is held for the whole run because the loop keeps references into the list
    // across its waits, even when the service is destroyed meanwhile.
    const std::shared_ptr<const PetSpawnConfig> config = self->_config;
    self->_spawnInProgress = true;
    for (const PetSpawnDescriptor& descriptor : config->Spawnables) {
        if (!descriptor.UseInWorldPopulator) continue;
        if (cancellation.IsCancellationRequested() || life.IsCancellationRequested()) break;
        bool cancelled = false;
        try {
            Task<PetSpawnResult> spawn = self->SpawnPetAsync(descriptor, cancellation);
            // One kind is awaited before the next begins, so the pets are recorded in list order.
            const PetSpawnResult result = co_await spawn;
            // A kind that found no place (or could not be made) is passed over, said once.
            if (!result.first.empty() && !result.second) {
                Platform::Log::Debug::LogWarning("PetSpawnService: " + descriptor.ToString() +
                                                 " did not spawn: " + result.first);
            }
        } catch (const Platform::Async::OperationCanceledException&) {
            // Only noted here: the life check after the handlers has to come before anything else.
            cancelled = true;
        } catch (const std::exception& error) {
            // A kind that cannot spawn (its type unknown to the session, say) leaves the others.
            if (life.IsCancellationRequested()) co_return;
            Platform::Log::Debug::LogError("PetSpawnService: " + descriptor.ToString() +
                                           " did not spawn: " + error.what());
        }
        // The life token is a local copy and can be asked when the service is gone; self must not
        // be touched in that case.
        if (life.IsCancellationRequested()) co_return;
        if (cancelled) break;
    }
    // A clean-up during the run has cleared the flag already and may have started another.
    if (life.IsCancellationRequested() || cancellation.IsCancellationRequested()) co_return;
    // Say a clean-up cancels run A and run B starts: A returns above. Were it to clear the flag
    // here, a third run could start beside B.
    self->_spawnInProgress = false;
}

// Not a coroutine itself: it reads the search settings and starts the search at once, then hands
// the pending result to the static coroutine.
Task<PetSpawnResult> PetSpawnService::SpawnPetAsync(PetSpawnDescriptor descriptor, CancellationToken cancellation) {
    if (!_worldSpawner) {
        Platform::Log::Debug::LogError("PetSpawnService: no world spawner to place " + descriptor.ToString());
        // The empty task is not valid, so SpawnAtAsync skips the wait and reports NoPositionError,
        // or throws if it was cancelled.
        return SpawnAtAsync(this, std::move(descriptor), {}, std::move(cancellation));
    }
    Task<Game::World::SpawnPositionResult> search = _worldSpawner->GenerateSpawnPositionOnTerrainAsync(
        spawnAreaMask, searchRadius, timeoutInSeconds, snapToLayer, snapLayerOffset, cancellation, exclusionLayerMask);
    return SpawnAtAsync(this, std::move(descriptor), std::move(search), std::move(cancellation));
}

// Searches around the given centre with the caller's radius; of the service's own search settings
// only the area mask applies.
Task<PetSpawnResult> PetSpawnService::SpawnPetAsync(PetSpawnDescriptor descriptor, Vector3 center, float radius,
                                                    CancellationToken cancellation) {
    if (!_positionSpawner) {
        Platform::Log::Debug::LogError("PetSpawnService: no position spawner to place " + descriptor.ToString());
        return SpawnAtAsync(this, std::move(descriptor), {}, std::move(cancellation));
    }
    Task<Game::World::SpawnPositionResult> search =
        _positionSpawner->GenerateSpawnPositionInRangeAsync(center, radius, spawnAreaMask, cancellation);
    return SpawnAtAsync(this, std::move(descriptor), std::move(search), std::move(cancellation));
}

Task<PetSpawnResult> PetSpawnService::SpawnAtAsync(PetSpawnService* self, PetSpawnDescriptor descriptor,
                                                   Task<Game::World::SpawnPositionResult> search,
                                                   CancellationToken cancellation) {
    const CancellationToken life = self->GetDestroyCancellationToken();
    // Starts as "no place found", which is what remains when there is no search to await.
    Game::World::SpawnPositionResult found{false, Vector3::Zero()};
    if (search.IsValid()) found = co_await search;
    // Checked before self is used again. The exception reaches whoever awaits this task;
    // PopulateAsync ends its run on it.
    life.ThrowIfCancellationRequested();
    cancellation.ThrowIfCancellationRequested();
    if (!found.first) co_return PetSpawnResult{NoPositionError, nullptr};
    const Vector3 position = found.second;

    GameObject* pet = nullptr;
    // Only a server's runner is ever kept, so a client in a session takes the other branch and
    // gets a local pet.
    if (Platform::Net::NetworkRunner* runner = self->ServerRunner()) {
        // A server does not fall back to the single-player template, which would give a pet that
        // no other peer sees.
        if (descriptor.MultiplayerTemplate.empty()) {
            co_return PetSpawnResult{"No multiplayer template in " + descriptor.ToString(), nullptr};
        }
        // The spawn is not given the token: a spawn always completes, and one that completes
        // after its cancellation is despawned below rather than left to nobody.
        Task<Platform::Net::NetworkObject*> spawn =
            runner->Spawn(descriptor.MultiplayerTemplate, {}, [position](Platform::Net::NetworkObject& object) {
                // The place is written both as the publisher's spawn position and as the pose of
                // the pet's networked transform. It is captured by value, so the callback does not
                // depend on this coroutine's frame.
                Platform::Net::NetworkProperty<Vector3>(
                    object, Game::Multiplayer::NetworkObjectSpawnPublisher::SpawnPositionProperty)
                    .Set(position);
                PetNetworkTransform::SetSpawnPose(object, position, Platform::Engine::Quaternion::Identity());
            });
        Platform::Net::NetworkObject* object = co_await spawn;
        life.ThrowIfCancellationRequested();
        const std::uint32_t id = object ? object->Id() : 0U;
        // The session may have ended during the wait, so the runner is asked for anew and the
        // object looked up by id instead of reusing the earlier pointers.
        Platform::Net::NetworkRunner* still = self->ServerRunner();
        Platform::Net::NetworkObject* spawned = still ? still->FindObject(id) : nullptr;
        if (cancellation.IsCancellationRequested()) {
            if (spawned) still->Despawn(*spawned);
            Platform::Log::Debug::Log("PetSpawnService: " + descriptor.MultiplayerTemplate +
                                      " spawned after its cancellation is despawned");
            // Always throws at this point, so a cancelled spawn never reaches the records below.
            cancellation.ThrowIfCancellationRequested();
        }
        auto* binding = spawned ? Game::Multiplayer::NetworkObjectComponent::Of(*spawned) : nullptr;
        if (!binding) {
            // A networked object without a scene object cannot be recorded, so it is taken back
            // and does not linger in the session.
            if (spawned) still->Despawn(*spawned);
            co_return PetSpawnResult{"The spawned " + descriptor.MultiplayerTemplate + " has no object", nullptr};
        }
        pet = &binding->GetGameObject();
        if (self->petsParent) pet->GetTransform().SetParent(self->petsParent);
    } else {
        if (!descriptor.SinglePlayerTemplate) {
            co_return PetSpawnResult{"No single-player template in " + descriptor.ToString(), nullptr};
        }
        // A local pet needs some parent to be built under, hence the service's own transform as
        // the fallback; a networked one keeps the parent it has when petsParent is not set.
        Platform::Engine::Transform* parent = self->petsParent ? self->petsParent : &self->GetTransform();
        pet = &descriptor.SinglePlayerTemplate.Build(*parent);
        // Placed before injection, so components that receive their services find the pet where it
        // belongs.
        pet->GetTransform().SetPositionAndRotation(position, Platform::Engine::Quaternion::Identity());
        self->Resolver().InjectGameObject(*pet);
    }
    auto* collectable = pet->GetComponent<ICollectablePet>();
    // Reached only on success and with no wait between the two lists, so they cannot be seen out
    // of step. A pet that is not collectable is recorded with a null pointer.
    self->_spawned.push_back({pet, collectable});
    if (collectable) self->_collectables.push_back(collectable);
    // An empty text with a pet means success; every failure returns a text and a null pet.
    co_return PetSpawnResult{std::string(), pet};
}

void PetSpawnService::DespawnPet(GameObject* pet) {
    if (!pet) return;
    DropGone();
    if (auto* collectable = pet->GetComponent<ICollectablePet>()) std::erase(_collectables, collectable);
    auto found = std::find_if(_spawned.begin(), _spawned.end(),
                              [pet](const SpawnedPet& spawned) { return spawned.Object.Get() == pet; });
    // A pet that this service did not spawn, or has already removed, is left in the world.
    if (found == _spawned.end()) return;
    // The record goes first, so nothing that the removal sets off still finds the pet listed.
    _spawned.erase(found);
    Remove(*pet);
}

void PetSpawnService::Remove(GameObject& pet) {
    // A networked pet is only despawned: the session's provider takes its instance away on
    // every peer. Destroying it here as well would leave its copies on the clients.
    if (Platform::Net::NetworkObject* object = SpawnedNetworkObject(pet)) {
        // An object of an ended or different session is neither despawned nor destroyed here; the
        // return below leaves it alone.
        if (Platform::Net::NetworkRunner* runner = ServerRunner(); runner && &object->Runner() == runner) {
            runner->Despawn(*object);
        }
        return;
    }
    GameObject::Destroy(pet);
}

// Runs on every state other than GameReady, often with nothing to do, so it has to be harmless
// when repeated and logs only if a pet was removed.
void PetSpawnService::CleanUp() {
    if (_population) {
        _population->Cancel();
        _population.reset();
    }
    // The records are moved out before any pet is removed, so a call back into the service during
    // the loop meets empty lists.
    std::vector<SpawnedPet> spawned = std::move(_spawned);
    _spawned.clear();
    _collectables.clear();
    // The cancelled run returns without touching the flag, so it is cleared here; otherwise no
    // later population could start.
    _spawnInProgress = false;
    bool any = false;
    for (const SpawnedPet& pet : spawned) {
        if (GameObject* object = pet.Object.Get()) {
            Remove(*object);
            any = true;
        }
    }
    if (any) Platform::Log::Debug::Log(CleanedUpLog);
}

void PetSpawnService::DropGone() {
    std::erase_if(_spawned, [this](const SpawnedPet& pet) {
        if (pet.Object) return false;
        // The stored pointer is only compared, never followed: its pet is already gone. This is
        // why it is kept beside the handle.
        if (pet.Collectable) std::erase(_collectables, pet.Collectable);
        return true;
    });
}

// Hands out the live list, not a copy: a later spawn, despawn or clean-up changes it under a
// caller that keeps the reference.
const std::vector<ICollectablePet*>& PetSpawnService::GetSpawnedCollectablePets() {
    DropGone();
    return _collectables;
}

std::vector<GameObject*> PetSpawnService::SpawnedPets() {
    DropGone();
    std::vector<GameObject*> pets;
    for (const SpawnedPet& pet : _spawned) pets.push_back(pet.Object.Get());
    return pets;
}

bool PetSpawnService::TryGetDescriptorByTemplate(const std::string& templateName,
                                                 PetSpawnDescriptor& descriptor) const {
    // An empty name would otherwise match the first kind that has no multiplayer template.
    if (templateName.empty() || !_config) return false;
    for (const PetSpawnDescriptor& candidate : _config->Spawnables) {
        // Either name finds the kind, and the first match in list order wins: "Pup" and
        // "NetworkPup" lead to the same descriptor on a networked setup. Without a match the
        // caller's descriptor stays as it was.
        if (candidate.MultiplayerTemplate == templateName || candidate.SinglePlayerTemplate.Name == templateName) {
            descriptor = candidate;
            return true;
        }
    }
    return false;
}

// Stops the run and lets go of the session, but removes no pets; that is CleanUp's work.
void PetSpawnService::OnDestroy() {
    if (_population) _population->Cancel();
    _serverRunner = {};
    _hasServerRunner = false;
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Pets
