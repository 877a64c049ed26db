/*
 * Places food near a pet by one of two routes and keeps a record of it in _dropped until it is
 * taken away. Local food comes from the pool and is announced here; networked food is spawned by
 * the server's runner and recorded when that spawn completes. The record's NetworkId tells the
 * routes apart: 0 goes back to the pool, any other id is despawned. OnConstruct must run before
 * any food is dropped, since it builds the pool and the random source. LateUpdate sweeps up
 * records whose pet has gone.
 */
#include "game/pets/Spawning/PetFoodSpawnService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Ai/INavigationAgent.h"
#include "Platform/Ai/NavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "base/math/MathUtils.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/pets/Spawning/PetFoodSpawnPublisher.h"
#include "game/pets/api/PetEventArgs.h"

namespace Game::Pets {

using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

namespace {

// The session object of a pet of the session; none for a local pet.
Platform::Net::NetworkObject* SessionObjectOf(const Transform& pet) {
    // A binding that is not spawned counts as none, so such a pet takes the local route.
    const auto* binding = pet.GetGameObject().GetComponent<Game::Multiplayer::NetworkObjectComponent>();
    return binding && binding->IsSpawned() ? binding->Object() : nullptr;
}

}  // namespace

void PetFoodSpawnService::OnConstruct() {
    // The publisher is optional: without it local food is still placed and returned, but not
    // announced.
    _spawnPublisher = Resolver().TryResolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
    // A source given through SetRandom before this point is kept; then comes the resolver's, then
    // a new one. FoodPoint and SpawnFood use _random without a null check and rely on this.
    if (!_random) _random = Resolver().TryResolve<Base::Math::Random>();
    if (!_random) _random = std::make_shared<Base::Math::Random>();
    Base::Pools::ObjectPoolSettings settings;
    settings.CollectionCheck = true;
    settings.DefaultCapacity = 10;
    settings.MaxSize = 10000;
    settings.FillToCapacity = false;
    _pool =
        std::make_unique<Base::Pools::ExtendedObjectPool<PetFood*>>([this] { return CreateFood(); },
                                                                    [](PetFood* const& food) {
                                                                        // CreateFood can return null, so the pool's
                                                                        // callbacks check the piece before touching its
                                                                        // object.
                                                                        if (food) food->GetGameObject().SetActive(true);
                                                                    },
                                                                    [](PetFood* const& food) {
                                                                        if (food)
                                                                            food->GetGameObject().SetActive(false);
                                                                    },
                                                                    [](PetFood* const& food) {
                                                                        if (food)
                                                                            GameObject::Destroy(food->GetGameObject());
                                                                    },
                                                                    settings);
}

std::vector<Platform::Bus::Subscription> PetFoodSpawnService::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto ready =
            Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Multiplayer::NetworkRunnerReadyEventArgs>>()) {
        subscriptions.push_back(ready->Subscribe([this](const Game::Multiplayer::NetworkRunnerReadyEventArgs& args) {
            _runner = args.Handle();
            _hasRunner = true;
        }));
    }
    return subscriptions;
}

// Once the handle no longer yields a runner, both fields are cleared and food takes the local
// route until the next ready event sets them again.
Platform::Net::NetworkRunner* PetFoodSpawnService::Runner() {
    if (!_hasRunner) return nullptr;
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner) {
        _runner = {};
        _hasRunner = false;
    }
    return runner;
}

PetFood* PetFoodSpawnService::CreateFood() {
    if (!singlePlayerFoodTemplate) {
        Platform::Log::Debug::LogError("PetFoodSpawnService: no food template");
        return nullptr;
    }
    GameObject& object = singlePlayerFoodTemplate(GetTransform());
    Resolver().InjectGameObject(object);
    auto* food = object.GetComponent<PetFood>();
    if (!food) {
        Platform::Log::Debug::LogError("PetFoodSpawnService: the food template makes no PetFood");
        // Without a PetFood nothing would hold on to this object, so it is destroyed and the
        // caller gets null.
        GameObject::Destroy(object);
    }
    return food;
}

// With the pet at (10, 0, 5), a radius of 3 and a draw of (0.5, -0.2, 0.1), the sample is (11.5,
// -0.6, 5.3). A mesh hit at (11.5, 0, 5.3) gives (11.5, 2, 5.3) after the raise. Without an agent
// the sample itself is raised, to a height of 1.4.
Vector3 PetFoodSpawnService::FoodPoint(const Transform& petTransform, const Platform::Ai::INavigationAgent* agent) {
    const Vector3 pet = petTransform.GetPosition();
    const Vector3 sample = pet + Base::Math::MathUtils::RandomInsideUnitSphere(*_random) * spawnRadius;
    Vector3 point = sample;
    if (agent) {
        const auto* walker = dynamic_cast<const Platform::Ai::NavigationAgent*>(agent);
        // -1 has every bit set, so an agent that is not a NavigationAgent does not narrow the
        // areas searched.
        const int areaMask = walker ? walker->AreaMask : -1;
        Platform::Navigation::NavigationWorld* world = Platform::Navigation::NavigationWorld::TryCurrent();
        // With no current navigation world there is no hit either, and the pet's own position is
        // used.
        const auto hit = world ? world->SamplePosition(sample, spawnRadius, areaMask) : std::nullopt;
        // No mesh point near the draw: the pet's own place, which it stands on, rather than
        // a point in the air or under the ground it could never reach.
        point = hit ? hit->position : pet;
    }
    point.y += DropHeight;
    return point;
}

void PetFoodSpawnService::SpawnFood(Transform& petTransform, Platform::Ai::INavigationAgent* agent) {
    const Vector3 point = FoodPoint(petTransform, agent);
    // One whole-degree yaw serves both routes: local food gets it as a quaternion, networked food
    // as Euler angles in its spawn rotation property.
    const float yaw = static_cast<float>(_random->Range(0, 360));
    Platform::Net::NetworkObject* petObject = SessionObjectOf(petTransform);
    Platform::Net::NetworkRunner* runner = Runner();
    // A pet outside the session (single player, or a client's own local pet) eats local food.
    if (!runner || !petObject) {
        SpawnLocalFood(petTransform, point, Quaternion::Euler(0.0f, yaw, 0.0f));
        return;
    }
    // Everyone else sees the server's food through its publisher.
    if (!runner->IsServer() || &petObject->Runner() != runner) return;
    if (multiplayerFoodTemplate.empty()) {
        Platform::Log::Debug::LogError("PetFoodSpawnService: no networked food template");
        return;
    }
    const std::uint32_t petId = petObject->Id();
    // The publisher reads PetNetObj just once, in its SpawnedInternal, so the id has to be written
    // in this callback; set after the spawn, it would leave the food's events without a pet. The
    // callback captures plain values, so it does not depend on the pet still existing when it
    // runs.
    Platform::Async::Task<Platform::Net::NetworkObject*> spawn =
        runner->Spawn(multiplayerFoodTemplate, {}, [point, yaw, petId](Platform::Net::NetworkObject& object) {
            Platform::Net::NetworkProperty<Vector3>(
                object, Game::Multiplayer::NetworkObjectSpawnPublisher::SpawnPositionProperty)
                .Set(point);
            Platform::Net::NetworkProperty<Vector3>(
                object, Game::Multiplayer::NetworkObjectSpawnPublisher::SpawnRotationProperty)
                .Set(Vector3{0.0f, yaw, 0.0f});
            Platform::Net::NetworkProperty<std::uint32_t>(object, PetFoodSpawnPublisher::PetNetObjProperty).Set(petId);
        });
    // The pet is passed on as a handle because it can be destroyed while the spawn is pending.
    Platform::Async::Forget(SpawnNetworkedFoodAsync(this, std::move(spawn), &petTransform));
}

// The service can be destroyed while the spawn is awaited. The token is therefore taken from self
// before the await, and after it self is used only once the token has been found not cancelled.
Platform::Async::Task<void> PetFoodSpawnService::SpawnNetworkedFoodAsync(
    PetFoodSpawnService* self, Platform::Async::Task<Platform::Net::NetworkObject*> spawn,
    Platform::Engine::ObjectHandle<Transform> pet) {
    const Platform::Async::CancellationToken life = self->GetDestroyCancellationToken();
    Platform::Net::NetworkObject* object = nullptr;
    try {
        object = co_await spawn;
    } catch (const std::exception& error) {
        if (life.IsCancellationRequested()) co_return;
        Platform::Log::Debug::LogError(std::string("PetFoodSpawnService: food did not spawn: ") + error.what());
        co_return;
    }
    if (life.IsCancellationRequested() || !object) co_return;
    const std::uint32_t id = object->Id();
    // The pet went while its food was on its way: the food goes too.
    if (!pet) {
        self->DespawnNetworkedFood(id);
        co_return;
    }
    auto* binding = Game::Multiplayer::NetworkObjectComponent::Of(*object);
    PetFood* food = binding ? binding->GetGameObject().GetComponent<PetFood>() : nullptr;
    // Food may be null here if the object has no binding or no PetFood. The record is kept all the
    // same, as removal goes by the id; FoodOf leaves such a piece out.
    self->_dropped.push_back({food, pet, id});
}

void PetFoodSpawnService::SpawnLocalFood(Transform& pet, Vector3 point, Quaternion rotation) {
    PetFood* food = _pool->Get();
    // Null means the template is unset or made no PetFood; nothing is recorded or announced then.
    if (!food) return;
    // A pooled piece may still carry the flag from its last use.
    food->IsBeingEaten = false;
    food->GetTransform().SetPositionAndRotation(point, rotation);
    // Recorded before the event, so a listener that calls FoodOf or ReturnFood at once finds the
    // piece.
    _dropped.push_back({food, &pet, 0U});
    if (_spawnPublisher) {
        _spawnPublisher->Publish(
            PetFoodSpawnEventArgs(&food->GetGameObject(), Game::World::EntitySpawnEventType::Spawned, &pet, food));
    }
}

void PetFoodSpawnService::ReturnFood(PetFood& food, Transform& petTransform) {
    auto found = std::find_if(_dropped.begin(), _dropped.end(),
                              [&food](const DroppedFood& dropped) { return dropped.Food.Get() == &food; });
    // Only a recorded piece with id 0 goes back to the pool. An unrecorded one falls through to
    // the network route, so returning a local piece again before it is reused does not release it
    // twice.
    if (found != _dropped.end() && found->NetworkId == 0U) {
        ReturnLocalFood(food, &petTransform);
        return;
    }
    Platform::Net::NetworkRunner* runner = Runner();
    if (!runner || !runner->IsServer()) return;
    const auto* binding = food.GetGameObject().GetComponent<Game::Multiplayer::NetworkObjectComponent>();
    if (!binding || !binding->IsSpawned()) return;
    DespawnNetworkedFood(binding->Object()->Id());
}

// The pet is null when the food is returned because its pet has gone, and the event then carries
// that null.
void PetFoodSpawnService::ReturnLocalFood(PetFood& food, Transform* pet) {
    // The record goes before the event is published, so a listener that returns the same food
    // again cannot reach the pool.
    std::erase_if(_dropped, [&food](const DroppedFood& dropped) { return dropped.Food.Get() == &food; });
    // Told before it goes back, so that listeners still find it where it was.
    if (_spawnPublisher) {
        _spawnPublisher->Publish(
            PetFoodSpawnEventArgs(&food.GetGameObject(), Game::World::EntitySpawnEventType::DeSpawned, pet, &food));
    }
    _pool->Release(&food);
}

// The record is erased even if the session has ended or the object is already gone; the despawn
// itself needs a running server and an object still spawned.
void PetFoodSpawnService::DespawnNetworkedFood(std::uint32_t id) {
    std::erase_if(_dropped, [id](const DroppedFood& dropped) { return dropped.NetworkId == id; });
    Platform::Net::NetworkRunner* runner = Runner();
    if (!runner || !runner->IsServer()) return;
    if (Platform::Net::NetworkObject* object = runner->FindObject(id); object && object->IsSpawned()) {
        runner->Despawn(*object);
    }
}

void PetFoodSpawnService::ReturnOrphanedFood() {
    // Records are copied out first because the removal methods erase from _dropped, which would
    // invalidate the loop's iterators.
    std::vector<DroppedFood> orphaned;
    for (const DroppedFood& dropped : _dropped) {
        if (!dropped.Pet) orphaned.push_back(dropped);
    }
    for (const DroppedFood& dropped : orphaned) {
        if (dropped.NetworkId != 0U) {
            DespawnNetworkedFood(dropped.NetworkId);
        } else if (PetFood* food = dropped.Food.Get()) {
            ReturnLocalFood(*food, nullptr);
        } else {
            std::erase_if(_dropped, [&dropped](const DroppedFood& other) { return other.Food == dropped.Food; });
        }
    }
}

std::vector<PetFood*> PetFoodSpawnService::FoodOf(const Transform& petTransform) const {
    std::vector<PetFood*> food;
    for (const DroppedFood& dropped : _dropped) {
        if (dropped.Pet.Get() == &petTransform && dropped.Food) food.push_back(dropped.Food.Get());
    }
    return food;
}

// The sweep polls the pet handles, so a pet does not have to report that it is going.
void PetFoodSpawnService::LateUpdate() { ReturnOrphanedFood(); }

void PetFoodSpawnService::OnDestroy() {
    _dropped.clear();
    _runner = {};
    _hasRunner = false;
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Pets
