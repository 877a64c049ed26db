/*
 * Moves one character record from the owner to every peer. The owner's input poll has the
 * registered providers fill a record, the server copies it from the tick's input into the
 * CurrentData property, and a change of that property hands the record to the registered
 * processors. Polling depends on the runner callback added at spawn, which has to be removed
 * before this component goes away.
 */
#include "game/multiplayer/Character/NetworkCharacterDataMonitor.h"

#include <algorithm>
#include <exception>

#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

namespace {

// Null and repeated registrations are ignored, so a component that registers twice is still called
// once per pass.
template <typename T>
void AddOnce(std::vector<T*>& set, T* item) {
    if (item != nullptr && std::find(set.begin(), set.end(), item) == set.end()) set.push_back(item);
}

// Removing an item that is not in the set does nothing.
template <typename T>
void Remove(std::vector<T*>& set, T* item) {
    std::erase(set, item);
}

}  // namespace

void NetworkCharacterDataMonitor::Declare(Platform::Net::NetworkObjectTypeInfo& type) {
    type.Properties.push_back({CurrentDataProperty, 0});
}

NetworkCharacterSyncData NetworkCharacterDataMonitor::CurrentData() const {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr)
        throw Platform::Net::InvalidOperationException("CurrentData is read before the character's object spawned");
    return Platform::Net::NetworkProperty<NetworkCharacterSyncData>(*object, CurrentDataProperty).Get();
}

void NetworkCharacterDataMonitor::RegisterDataChangeHandler(INetworkCharacterDataProcessor* processor) {
    AddOnce(_dataProcessors, processor);
}
void NetworkCharacterDataMonitor::UnregisterDataChangeHandler(INetworkCharacterDataProcessor* processor) {
    Remove(_dataProcessors, processor);
}
void NetworkCharacterDataMonitor::RegisterDataProvider(INetworkCharacterDataProvider* provider) {
    AddOnce(_dataProviders, provider);
}
void NetworkCharacterDataMonitor::UnregisterDataProvider(INetworkCharacterDataProvider* provider) {
    Remove(_dataProviders, provider);
}

void NetworkCharacterDataMonitor::Spawned() {
    Platform::Net::NetworkObject* object = Object();
    // Dropping any earlier registration first keeps a respawn from leaving a callback on the
    // previous runner.
    StopListening();
    _listeningTo = &object->Runner();
    _listeningTo->AddCallbacks(this);
    // Applies the state the object arrived with. A processor registered after this point gets its
    // first record at the next change.
    Apply();
}

void NetworkCharacterDataMonitor::Despawned() { StopListening(); }

void NetworkCharacterDataMonitor::OnDestroy() {
    // The runner was given a pointer to this component, so it is withdrawn before teardown
    // continues.
    StopListening();
    CompositeSubscriberNetworkComponent::OnDestroy();
}

// Can be called repeatedly: clearing the pointer makes a second call do nothing, as when a despawn
// is followed by destruction.
void NetworkCharacterDataMonitor::StopListening() {
    if (_listeningTo != nullptr) _listeningTo->RemoveCallbacks(this);
    _listeningTo = nullptr;
}

// The owner's poll: an all-zero record with its owner, filled by every provider.
void NetworkCharacterDataMonitor::OnInput(Platform::Net::NetworkRunner&, Platform::Net::NetworkInput& input) {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->IsSpawned() || !object->HasInputAuthority()) return;
    NetworkCharacterSyncData data;
    data.OwnerId = object->InputAuthority();
    // All providers write to the same record, so a later one overwrites a field an earlier one
    // set. Indexing, with the size read each time, keeps the loop valid if a provider registers
    // another and the vector reallocates.
    for (std::size_t i = 0; i < _dataProviders.size(); ++i) _dataProviders[i]->PopulateData(data);
    const auto bytes = data.Encode();
    input.Set(bytes);
}

// Inputs: the input authority's record of this tick (server); output: CurrentData when the
// record differs from it. A missing or foreign record changes nothing.
void NetworkCharacterDataMonitor::FixedUpdateNetwork() {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->Runner().IsServer()) return;
    const auto input = object->GetInput();
    if (!input) return;
    const auto data = NetworkCharacterSyncData::Decode(*input);
    // The owner id written in OnInput must match the current input authority, so a record made
    // under a previous owner is dropped.
    if (!data || data->OwnerId != object->InputAuthority()) return;
    Platform::Net::NetworkProperty<NetworkCharacterSyncData> current(*object, CurrentDataProperty);
    if (!data->IsEqual(current.Get())) current.Set(*data);
}

void NetworkCharacterDataMonitor::OnChanged(std::string_view property) {
    if (property == CurrentDataProperty) Apply();
}

// A processor's exception ends this pass (logged), never the frame.
void NetworkCharacterDataMonitor::Apply() {
    const NetworkCharacterSyncData current = CurrentData();
    if (current.IsEqual(_lastAppliedValue)) return;
    // Stored before the processors run, so a record on which one throws is not tried again until a
    // different one arrives.
    _lastAppliedValue = current;
    try {
        for (std::size_t i = 0; i < _dataProcessors.size(); ++i) {
            // ProcessData takes a mutable reference; a new copy for each processor keeps one's
            // edits from reaching the next.
            NetworkCharacterSyncData copy = current;
            _dataProcessors[i]->ProcessData(copy);
        }
    } catch (const std::exception& e) {
        Platform::Log::Debug::LogError(std::string("NetworkCharacterDataMonitor: a processor failed on Player:") +
                                       std::to_string(current.OwnerId.RawEncoded) + ": " + e.what());
    }
}

}  // namespace Game::Multiplayer
