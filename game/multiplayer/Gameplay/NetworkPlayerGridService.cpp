/*
 * Keeps a server-side index from grid cells to player characters, so that nearby ones are found
 * without measuring every player. A runner-ready event attaches the service to a session; join and
 * leave callbacks then add and drop records in _players, and Tick refiles characters that moved.
 * _grid holds the characters by cell and _players remembers which cell each was filed under, so
 * the two must change together. GetObjectsInRadius reads _grid and prunes dead entries as it goes.
 * On a client nothing is tracked, so queries find nothing.
 */
#include "game/multiplayer/Gameplay/NetworkPlayerGridService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

using Game::World::GridCell;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

namespace {

std::string PlayerText(PlayerRef player) { return std::to_string(player.RawEncoded); }

float GroundDistance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

NetworkPlayerGridService::NetworkPlayerGridService(Platform::Di::IObjectResolver& resolver)
    : _worldGrid(resolver.Resolve<Game::World::IWorldGridService>()) {
    auto ready = resolver.Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>();
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        ready->Subscribe([this](const NetworkRunnerReadyEventArgs& args) { OnNetworkRunnerReady(args); }));
    // The handler captures this, so the subscription is kept in a bag that Dispose releases.
    _subscriptions = Platform::Bus::SubscriptionBag(std::move(subscriptions));
}

NetworkPlayerGridService::~NetworkPlayerGridService() { Dispose(); }

void NetworkPlayerGridService::Dispose() {
    // The subscription goes first, so no new session can attach after Detach. Running again from
    // the destructor is harmless for Detach, which then finds an empty handle.
    _subscriptions.Dispose();
    Detach();
}

// A new session replaces the last one: its players are those of the new session, and the
// ones that joined before this announcement (a host's own) are taken at once.
void NetworkPlayerGridService::OnNetworkRunnerReady(const NetworkRunnerReadyEventArgs& args) {
    // Must come before _runner is replaced, because Detach needs the old handle to unregister from
    // the previous session.
    Detach();
    _runner = args.Handle();
    NetworkRunner& runner = args.Runner();
    runner.AddCallbacks(this);
    // A client still registers its callbacks, so it hears the shutdown and lets go of the runner.
    if (!runner.IsServer()) return;
    for (PlayerRef player : runner.ActivePlayers()) Track(player, runner);
}

void NetworkPlayerGridService::Detach() {
    if (NetworkRunner* runner = _runner.Get()) runner->RemoveCallbacks(this);
    _runner = {};
    _grid.clear();
    _players.clear();
    _warnedUnplaceable.clear();
}

// Clears the same state as Detach but unregisters from the runner passed in, so it does not depend
// on the handle still resolving.
void NetworkPlayerGridService::OnShutdown(NetworkRunner& runner, Platform::Net::SessionShutdownReason) {
    runner.RemoveCallbacks(this);
    _runner = {};
    _grid.clear();
    _players.clear();
    _warnedUnplaceable.clear();
}

void NetworkPlayerGridService::OnPlayerJoined(NetworkRunner& runner, PlayerRef player) {
    if (!runner.IsServer()) return;
    Platform::Log::Debug::Log("NetworkPlayerGridService: player " + PlayerText(player) + " joined.");
    Track(player, runner);
}

void NetworkPlayerGridService::Track(PlayerRef player, NetworkRunner& runner) {
    auto existing = _players.find(player);
    // A player can be tracked twice, for instance from the ready event and again on join. The old
    // entry leaves its cell first, so the character is not filed under two cells.
    if (existing != _players.end()) {
        RemoveFromCell(existing->second.Cell, existing->second.NetworkObject.Get());
        _players.erase(existing);
    }
    PlayerGridData data;
    NetworkObjectComponent* character = CharacterOf(runner, player);
    if (character == nullptr) {
        Platform::Log::Debug::Log("NetworkObject not found for player " + PlayerText(player) + " on join.");
    } else {
        data.NetworkObject = character;
        // A character at an unusable position is remembered without a cell; as LastPosition stays
        // empty, Tick files it once its position is usable.
        if (const std::optional<Vector2> ground = GroundPosition(player, *character)) {
            data.LastPosition = ground;
            data.Cell = _worldGrid->GetCellCoordinate(character->GetTransform().GetPosition());
            AddToCell(data.Cell, character);
        }
    }
    // Stored even without a character, because Tick walks _players and looks the character up
    // again on each pass.
    _players[player] = data;
}

void NetworkPlayerGridService::OnPlayerLeft(NetworkRunner& runner, PlayerRef player) {
    if (!runner.IsServer()) return;
    Platform::Log::Debug::Log("NetworkPlayerGridService: player " + PlayerText(player) + " left.");
    auto found = _players.find(player);
    if (found == _players.end()) return;
    RemoveFromCell(found->second.Cell, found->second.NetworkObject.Get());
    _players.erase(found);
    // If the same player reference joins again, its first bad position is warned about anew.
    _warnedUnplaceable.erase(player);
}

// Inputs: each held player's character and its position this frame; state: each player's
// cell and the ground position of its last cell update; output: the character refiled under
// its new cell once it moved movementThreshold units from that position.
void NetworkPlayerGridService::Tick() {
    NetworkRunner* runner = _runner.Get();
    if (runner == nullptr || !runner->IsServer()) return;
    for (auto& [player, data] : _players) UpdatePlayer(player, data, *runner);
}

void NetworkPlayerGridService::UpdatePlayer(PlayerRef player, PlayerGridData& data, NetworkRunner& runner) {
    NetworkObjectComponent* character = data.NetworkObject.Get();
    if (character == nullptr || character->Object() == nullptr) {
        // The character went (or never was): what it was filed under goes with it.
        data.Cell.reset();
        // A replacement character may appear close to where the old one stood; with the old
        // position kept, the threshold test below would skip it and it would not be filed.
        data.LastPosition.reset();
        character = CharacterOf(runner, player);
        if (character == nullptr) {
            Platform::Log::Debug::Log("NetworkPlayerGridService: no NetworkObject yet for player " +
                                      PlayerText(player) + ".");
            data.NetworkObject = {};
            return;
        }
        data.NetworkObject = character;
    }
    const std::optional<Vector2> ground = GroundPosition(player, *character);
    if (!ground) return;
    // Movement is measured from the last update, not the last frame, so slow drift adds up: with a
    // threshold of 2 and steps of 0.5, the fourth step passes. An empty LastPosition always
    // passes.
    if (data.LastPosition && GroundDistance(*data.LastPosition, *ground) < movementThreshold) return;
    const GridCell cell = _worldGrid->GetCellCoordinate(character->GetTransform().GetPosition());
    // When the cell is unchanged neither branch runs, and only LastPosition moves on.
    if (data.Cell && !(*data.Cell == cell)) {
        RemoveFromCell(data.Cell, character);
        AddToCell(cell, character);
    } else if (!data.Cell) {
        AddToCell(cell, character);
    }
    data.Cell = cell;
    data.LastPosition = ground;
}

std::optional<Vector2> NetworkPlayerGridService::GroundPosition(PlayerRef player,
                                                                const NetworkObjectComponent& object) {
    const Vector3 position = object.GetTransform().GetPosition();
    // Checked before callers ask for a cell, so NaN, infinite or very distant coordinates never
    // reach the grid conversion. Height is not tested, as cells cover only x and z.
    const bool placeable = std::isfinite(position.x) && std::isfinite(position.z) &&
                           std::fabs(position.x) <= MaxGroundCoordinate && std::fabs(position.z) <= MaxGroundCoordinate;
    if (!placeable) {
        // The insert succeeds only the first time, giving one warning per stay outside rather than
        // one per frame; the erase below arms it again once the character is back.
        if (_warnedUnplaceable.insert(player).second) {
            Platform::Log::Debug::LogWarning("NetworkPlayerGridService: the character of player " + PlayerText(player) +
                                             " stands at a position outside the grid; it is not filed.");
        }
        return std::nullopt;
    }
    _warnedUnplaceable.erase(player);
    return Vector2(position.x, position.z);
}

void NetworkPlayerGridService::AddToCell(const std::optional<GridCell>& cell, NetworkObjectComponent* object) {
    if (!cell || object == nullptr) return;
    // Keyed by instance id, so filing the same object twice in a cell overwrites its entry instead
    // of doubling it.
    _grid[Key(*cell)][object->GetGameObject().GetInstanceID()] = object;
}

void NetworkPlayerGridService::RemoveFromCell(const std::optional<GridCell>& cell, NetworkObjectComponent* object) {
    if (!cell || object == nullptr) return;
    auto found = _grid.find(Key(*cell));
    if (found == _grid.end()) return;
    found->second.erase(object->GetGameObject().GetInstanceID());
    // Emptied cells are dropped so that _grid.size() stays close to the number of occupied cells,
    // which GetObjectsInRadius uses to choose its search.
    if (found->second.empty()) _grid.erase(found);
}

NetworkObjectComponent* NetworkPlayerGridService::CharacterOf(NetworkRunner& runner, PlayerRef player) {
    Platform::Net::NetworkObject* object = runner.GetPlayerObject(player);
    return object ? NetworkObjectComponent::Of(*object) : nullptr;
}

// Visits the (2n + 1)² cells round the position's, n = ceil(radius / 10), or, when fewer
// cells are held than that, the held ones: a large radius costs no more than the grid holds.
// Stale entries (a character gone, or no longer bound) leave their cell as they are met.
std::vector<NetworkObjectComponent*> NetworkPlayerGridService::GetObjectsInRadius(Vector3 worldPosition, float radius) {
    std::vector<NetworkObjectComponent*> result;
    if (!std::isfinite(worldPosition.x) || !std::isfinite(worldPosition.z) || !std::isfinite(radius) || radius < 0.0f ||
        std::fabs(worldPosition.x) > MaxGroundCoordinate || std::fabs(worldPosition.z) > MaxGroundCoordinate) {
        return result;
    }
    const GridCell centre = _worldGrid->GetCellCoordinate(worldPosition);
    // Rounded up so that a partly covered cell counts: radius 25 with cells of 10 gives n = 3, a
    // side of 7 and 49 cells. Doubles are used because a huge radius would overflow an int.
    const double n = std::ceil(static_cast<double>(radius) / CellSize);
    const double side = 2.0 * n + 1.0;
    const Vector2 ground(worldPosition.x, worldPosition.z);

    auto visit = [&](CellSet& cell) {
        for (auto entry = cell.begin(); entry != cell.end();) {
            NetworkObjectComponent* object = entry->second.Get();
            if (object == nullptr || object->Object() == nullptr) {
                // Erasing returns the next entry, so the loop must not advance again.
                entry = cell.erase(entry);
                continue;
            }
            const Vector3 at = object->GetTransform().GetPosition();
            // Cells only narrow the search; the test uses the character's present position, and
            // one exactly at the radius is included.
            if (GroundDistance(Vector2(at.x, at.z), ground) <= radius) result.push_back(object);
            ++entry;
        }
    };
    auto inRange = [&](const CellKey& key) {
        // Subtracting as doubles keeps distant cell coordinates from overflowing.
        return std::fabs(static_cast<double>(key.first) - centre.x) <= n &&
               std::fabs(static_cast<double>(key.second) - centre.y) <= n;
    };
    // With 49 cells in range and 12 held, the 12 are walked; with 200 held, the 49 are looked up
    // one by one.
    if (side * side > static_cast<double>(_grid.size())) {
        for (auto cell = _grid.begin(); cell != _grid.end();) {
            if (inRange(cell->first)) visit(cell->second);
            // Pruning may have emptied the cell just visited, so it is removed here, and the
            // iterator comes from erase because the old one is no longer valid.
            cell = cell->second.empty() ? _grid.erase(cell) : std::next(cell);
        }
    } else {
        // The cast is in range: this branch runs only when side squared is no more than the number
        // of held cells, which keeps n small.
        const int span = static_cast<int>(n);
        for (int dx = -span; dx <= span; ++dx) {
            for (int dy = -span; dy <= span; ++dy) {
                auto cell = _grid.find({centre.x + dx, centre.y + dy});
                if (cell == _grid.end()) continue;
                visit(cell->second);
                if (cell->second.empty()) _grid.erase(cell);
            }
        }
    }
    // A character is filed under one cell, so each appears once.
    return result;
}

}  // namespace Game::Multiplayer
