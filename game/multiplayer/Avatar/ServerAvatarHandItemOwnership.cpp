/*
 * Tracks, on a networked server, which items each student owns, and answers from that whether a
 * character may carry a hand item. OnCharacterSpawned records the character and starts a read
 * where the student's items are not yet known; Finish stores the answer and calls back the
 * student's live characters, whose look can then be applied with the items. Characters and
 * students live in one State object, which Reset swaps out whole. Reads hold that State weakly and
 * carry a number, so a late answer cannot land in a newer session or a newer read.
 */
#include "game/multiplayer/Avatar/ServerAvatarHandItemOwnership.h"

#include <exception>
#include <utility>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using Platform::Engine::GameObject;
using Platform::Log::Debug;
using Platform::Net::PlayerRef;

namespace {

constexpr const char* Prefix = "ServerAvatarHandItemOwnership: ";

std::string PlayerName(PlayerRef player) { return "Player:" + std::to_string(player.RawEncoded); }

}  // namespace

ServerAvatarHandItemOwnership::ServerAvatarHandItemOwnership(
    std::shared_ptr<IServerStudentEconomy> economy,
    std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> ready)
    : _economy(std::move(economy)) {
    if (ready) {
        _subscriptions.Add(ready->Subscribe([this](const NetworkRunnerReadyEventArgs& args) {
            // A new session: what the last one read belongs to its players.
            Reset();
            // Set after Reset, which empties the handle. Each use looks the runner up again and
            // copes with finding none.
            _runner = args.Handle();
        }));
    }
}

ServerAvatarHandItemOwnership::ServerAvatarHandItemOwnership(Platform::Di::IObjectResolver& resolver)
    : ServerAvatarHandItemOwnership(resolver.TryResolve<IServerStudentEconomy>(),
                                    resolver.Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>()) {}

ServerAvatarHandItemOwnership::~ServerAvatarHandItemOwnership() { Dispose(); }

void ServerAvatarHandItemOwnership::Dispose() {
    _subscriptions.Dispose();
    Reset();
}

void ServerAvatarHandItemOwnership::Reset() {
    // A fresh state: an answer still on its way reaches the old one, which nobody reads.
    std::shared_ptr<State> old = std::exchange(_state, std::make_shared<State>());
    _runner = {};
    std::vector<std::shared_ptr<Platform::Async::CancellationTokenSource>> reads;
    for (auto& [student, items] : old->Students) {
        if (items.Cancellation) reads.push_back(std::move(items.Cancellation));
    }
    // Emptied before any Cancel: old is still alive in this method, so a read that resumes during
    // Cancel could reach Finish, where it must find no student.
    old->Students.clear();
    for (const auto& read : reads) read->Cancel();
}

bool ServerAvatarHandItemOwnership::DecidesHandItems() const {
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    return runner && runner->IsServer() && runner->Mode() != Platform::Net::GameMode::Single;
}

bool ServerAvatarHandItemOwnership::IsHostsOwn(const GameObject& character) const {
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner || runner->Mode() != Platform::Net::GameMode::Host || !runner->LocalPlayer().IsRealPlayer())
        return false;
    const auto* bound = character.GetComponent<NetworkObjectComponent>();
    const Platform::Net::NetworkObject* object = bound ? bound->Object() : nullptr;
    return object && object->InputAuthority() == runner->LocalPlayer();
}

bool ServerAvatarHandItemOwnership::IsHandItemOwned(const GameObject& character, const std::string& itemId) const {
    // The map is keyed by address, which a new object can reuse after the old one is destroyed;
    // the Refers test below keeps it from inheriting the old entry.
    const auto tracked = _state->Characters.find(&character);
    // A host's own character may spawn before its session is told ready.
    if (tracked == _state->Characters.end() || !tracked->second.Object.Refers(&character)) return IsHostsOwn(character);
    if (tracked->second.HostsOwn) return true;
    const auto student = _state->Students.find(tracked->second.StudentId);
    // While a read is under way or after it failed, the item counts as not owned; a read that
    // succeeds later has the look applied again.
    if (student == _state->Students.end() || student->second.State != ReadState::Read) return false;
    return student->second.Items.count(itemId) > 0;
}

void ServerAvatarHandItemOwnership::OnCharacterSpawned(GameObject& character, PlayerRef owner,
                                                       std::function<void()> arrived) {
    if (!DecidesHandItems()) return;
    const Platform::Net::NetworkRunner& runner = *_runner.Get();
    TrackedCharacter tracked;
    tracked.Object = &character;
    tracked.Arrived = std::move(arrived);
    if (runner.Mode() == Platform::Net::GameMode::Host && owner == runner.LocalPlayer()) {
        tracked.HostsOwn = true;
        // Copied before the move, and the entry is stored before the call, because applying the
        // look may ask IsHandItemOwned about this same character.
        std::function<void()> ownArrived = tracked.Arrived;
        _state->Characters[&character] = std::move(tracked);
        // A look applied before this spawn was told may have left its items out.
        if (ownArrived) ownArrived();
        return;
    }
    const auto identity = runner.GetPlayerIdentity(owner);
    if (!identity || identity->StudentId.empty()) {
        Debug::LogWarning(std::string(Prefix) + PlayerName(owner) + " has no student; no priced hand item is carried");
        _state->Characters[&character] = std::move(tracked);
        return;
    }
    const std::string studentId = identity->StudentId;
    tracked.StudentId = studentId;
    _state->Characters[&character] = std::move(tracked);
    // When the items are already known, arrived is not called: they can be asked for at once, and
    // the syncer's Spawned handles its look after this returns.
    auto known = _state->Students.find(studentId);
    // Known or on its way: read once per student; a failed read is tried again.
    if (known != _state->Students.end() && known->second.State != ReadState::Failed) return;
    if (!_economy) {
        StudentItems failed;
        failed.State = ReadState::Failed;
        _state->Students[studentId] = std::move(failed);
        Debug::LogWarning(std::string(Prefix) + "the items of student " + studentId +
                          " could not be read (Unavailable: no server economy here); no priced hand item is carried");
        return;
    }
    StudentItems reading;
    // Lets Finish tell answers apart: if a student leaves during read 4 and returns as read 5, a
    // late answer to 4 is ignored.
    reading.Read = _state->NextRead++;
    reading.Cancellation = std::make_shared<Platform::Async::CancellationTokenSource>();
    const std::uint64_t read = reading.Read;
    const Platform::Async::CancellationToken token = reading.Cancellation->Token();
    // Stored before ReadAsync starts, since the read may finish at once and Finish only accepts an
    // answer for an entry it finds. Number and token were taken out first because reading is moved
    // from here.
    _state->Students[studentId] = std::move(reading);
    Debug::Log(std::string(Prefix) + "reads the items of student " + studentId + " for " + PlayerName(owner));
    Platform::Async::Forget(ReadAsync(_state, _economy, studentId, read, token));
}

void ServerAvatarHandItemOwnership::OnCharacterDespawned(const GameObject& character) {
    const auto tracked = _state->Characters.find(&character);
    if (tracked == _state->Characters.end()) return;
    const std::string studentId = tracked->second.StudentId;
    _state->Characters.erase(tracked);
    if (studentId.empty()) return;
    // Another character of the same student still needs the items, so they are dropped only with
    // the last one.
    for (const auto& [object, other] : _state->Characters) {
        if (other.StudentId == studentId) return;
    }
    Drop(studentId);
}

void ServerAvatarHandItemOwnership::Drop(const std::string& studentId) {
    const auto found = _state->Students.find(studentId);
    if (found == _state->Students.end()) return;
    std::shared_ptr<Platform::Async::CancellationTokenSource> cancellation = std::move(found->second.Cancellation);
    // The entry goes before the Cancel, so a read resumed by it finds nothing to finish.
    _state->Students.erase(found);
    if (cancellation) cancellation->Cancel();
}

// Takes its arguments by value, because the coroutine can outlive the spawn call that started it,
// and the state weakly, so a pending read does not keep an ended session's data alive.
Platform::Async::Task<void> ServerAvatarHandItemOwnership::ReadAsync(
    std::weak_ptr<State> state, std::shared_ptr<IServerStudentEconomy> economy, std::string studentId,
    std::uint64_t read, Platform::Async::CancellationToken cancellationToken) {
    ServerEconomyResult result;
    try {
        Platform::Async::Task<ServerEconomyResult> reading = economy->GetInventoryAsync(studentId, cancellationToken);
        result = co_await reading;
    } catch (const Platform::Async::OperationCanceledException&) {
        // The student left, or the session ended: nobody waits for these items.
        co_return;
    } catch (const std::exception& error) {
        // A thrown error takes the same way as a refused result: the student ends up Failed and is
        // read again at a later spawn.
        result = ServerEconomyResult::Refused(ServerEconomyRefusal::Unavailable, error.what());
    }
    std::shared_ptr<State> alive = state.lock();
    if (!alive) co_return;
    Finish(*alive, studentId, read, result);
}

void ServerAvatarHandItemOwnership::Finish(State& state, const std::string& studentId, std::uint64_t read,
                                           const ServerEconomyResult& result) {
    const auto found = state.Students.find(studentId);
    // Dropped meanwhile, or a later read took its place.
    if (found == state.Students.end() || found->second.Read != read) return;
    StudentItems& items = found->second;
    items.Cancellation.reset();
    if (!result.Success()) {
        items.State = ReadState::Failed;
        Debug::LogWarning(std::string(Prefix) + "the items of student " + studentId + " could not be read (" +
                          std::string(ToString(result.Refusal)) + ": " + result.Message +
                          "); no priced hand item is carried");
        return;
    }
    items.State = ReadState::Read;
    // The set folds duplicates, so sword, sword, shield is logged as 2 items.
    items.Items = std::set<std::string>(result.Items.begin(), result.Items.end());
    Debug::Log(std::string(Prefix) + "student " + studentId + " owns " + std::to_string(items.Items.size()) + " items");
    // Applying a look may reach back here; collect first.
    std::vector<std::function<void()>> arrived;
    for (const auto& [object, tracked] : state.Characters) {
        if (tracked.StudentId == studentId && tracked.Object.Get() && tracked.Arrived)
            arrived.push_back(tracked.Arrived);
    }
    // The state is already Read, so a look applied from here finds the items. The items reference
    // must not be used after this loop, as a callback may change the map.
    for (const auto& callback : arrived) callback();
}

}  // namespace Game::Multiplayer
