/*
 * Ties a networked tower base to the student who owns it and tells the local bus when that owner
 * is known. On spawn the state authority writes the owner's id from the connection identity, and
 * other peers see it through replication, which Render polls for. The owning client also sends two
 * kinds of call: a claim of its id, which is only checked, and a pose to move its character to
 * when it enters or leaves the base. Incoming calls pass from the network object through
 * CallReceiver to OnCall, which picks the handler by name.
 */
#include "game/multiplayer/Gameplay/TowerBaseController.h"

#include <cmath>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "base/utils/StringUtils.h"
#include "game/multiplayer/Spawning/NetworkInstances.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/api/IPlayerTowerBase.h"

namespace Game::Multiplayer {

using Platform::Engine::Vector3;
using Platform::Log::Debug;
using Platform::Net::PlayerRef;

// Hands the base's calls to its controller while it lives.
class TowerBaseController::CallReceiver final : public Platform::Net::INetworkBehaviour {
public:
    explicit CallReceiver(TowerBaseController& owner) : _owner(&owner) {}
    void OnRpc(Platform::Net::NetworkObject&, const Platform::Net::NetworkRpcInfo& call,
               const Platform::Net::RpcInfo& info, std::span<const std::uint8_t> args) override {
        // The handle gives null once the controller is gone, and the call is then dropped.
        if (TowerBaseController* owner = _owner.Get()) owner->OnCall(call, info, args);
    }

private:
    // A handle and not a plain pointer, because the network object shares ownership of the
    // receiver and may hold it longer than the controller exists.
    Platform::Engine::ObjectHandle<TowerBaseController> _owner;
};

Platform::Net::NetworkObjectTypeInfo TowerBaseController::TypeInfo(std::string typeName) {
    using Platform::Net::RpcArgument;
    using Platform::Net::RpcSources;
    using Platform::Net::RpcTargets;
    Platform::Net::NetworkObjectTypeInfo type{
        std::move(typeName), NetworkObjectSpawnPublisher::NetworkProperties(), {}};
    type.Properties.push_back({StudentIdProperty, StudentIdCapacity});
    // The argument list must match, in order and type, what Spawned writes and OnShareStudentId
    // reads: the player as a U32, then the text.
    type.Calls.push_back({ShareStudentIdCall, RpcSources::InputAuthority, RpcTargets::StateAuthority, true,
                          std::vector<RpcArgument>{RpcArgument::Player, RpcArgument::Text}});
    // The payload is the player, three floats of position and one of yaw, as written in
    // OnPlayerLeavingBase and read in OnUpdatePlayerPosition.
    type.Calls.push_back({UpdatePlayerPositionCall, RpcSources::InputAuthority, RpcTargets::StateAuthority, true,
                          std::vector<RpcArgument>{RpcArgument::Player, RpcArgument::Vector3, RpcArgument::Float}});
    return type;
}

void TowerBaseController::OnConstruct() {
    _stateContainer = Resolver().TryResolve<Game::Startup::IStateContainer>();
    _readyPublisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::Tower::TowerBaseReadyEventArgs>>();
    _leavingSubscriber =
        Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Game::World::PlayerLeavingBaseEventArgs>>();
}

std::vector<Platform::Bus::Subscription> TowerBaseController::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // The subscriber is optional; without it base visits are not heard and no move calls follow
    // from them.
    if (_leavingSubscriber) {
        subscriptions.push_back(
            _leavingSubscriber->Subscribe([this](std::shared_ptr<const Game::World::PlayerLeavingBaseEventArgs> args,
                                                 Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
                if (args) OnPlayerLeavingBase(args->State());
                return Platform::Async::CompletedTask();
            }));
    }
    return subscriptions;
}

std::string TowerBaseController::StudentId() const {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return {};
    return Platform::Net::NetworkProperty<std::string>(*object, StudentIdProperty).Get();
}

bool TowerBaseController::IsTowerOwner(std::string_view studentId) const {
    const std::string owner = StudentId();
    // An unknown owner matches nobody, not even an empty studentId, so a base cannot seem owned
    // before its id arrives.
    return !owner.empty() && owner == studentId;
}

void TowerBaseController::Spawned() {
    Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    object->AddBehaviour(std::make_shared<CallReceiver>(*this));
    // This comes before the id is read back below, so the authority can announce the base within
    // its own spawn.
    if (object->HasStateAuthority()) {
        // The owner's id is the one its connection proved, never one a client sends.
        const auto identity = object->Runner().GetPlayerIdentity(object->InputAuthority());
        if (identity && !identity->StudentId.empty()) {
            Platform::Net::NetworkProperty<std::string>(*object, StudentIdProperty).Set(identity->StudentId);
        }
    }
    // A peer holding both authorities, such as a host for its own base, has no one to send a claim
    // to.
    if (object->HasInputAuthority() && !object->HasStateAuthority()) {
        // The owner's claim, which the server only compares with the connection's.
        std::string own;
        if (_stateContainer) {
            auto student = _stateContainer->CurrentStudent();
            if (student && student->StudentId) own = *student->StudentId;
        }
        if (!own.empty()) {
            Platform::Net::ByteWriter writer;
            writer.U32(object->Runner().LocalPlayer().RawEncoded);
            writer.Text(own);
            object->Runner().Rpc(*object, ShareStudentIdCall, writer.Data());
        }
    }
    // Where the id has already arrived the base is announced now; otherwise Render sees it change
    // from this recorded value later.
    _lastSeenStudentId = StudentId();
    TryPublishReady();
}

// The cleared value equals the empty id that StudentId gives for an unspawned object, so Render
// stays quiet. _ready is kept, so TryPublishReady does not announce the base a second time.
void TowerBaseController::Despawned() { _lastSeenStudentId.clear(); }

void TowerBaseController::Render() {
    const std::string current = StudentId();
    if (current == _lastSeenStudentId) return;
    _lastSeenStudentId = current;
    TryPublishReady();
}

void TowerBaseController::TryPublishReady() {
    // _ready is checked here and not in PublishTowerReadyEvent, so a direct call to that method
    // publishes again.
    if (_ready || Base::Utils::StringUtils::IsNullOrWhiteSpace(_lastSeenStudentId)) return;
    PublishTowerReadyEvent(HasInputAuthority());
}

void TowerBaseController::PublishTowerReadyEvent(bool isLocalPlayer) {
    auto* base = GetComponent<Game::Tower::IPlayerTowerBase>();
    if (!base || !_readyPublisher) return;
    // Set before publishing, so a listener that leads back to TryPublishReady causes no second
    // event. It stays false when the base or publisher is absent.
    _ready = true;
    Debug::Log("TowerBaseController: the base of student " + StudentId() + " is ready" +
               (isLocalPlayer ? " (mine)" : " (theirs)"));
    _readyPublisher->Publish(Game::Tower::TowerBaseReadyEventArgs(&GetGameObject(), StudentId(), isLocalPlayer, base));
}

void TowerBaseController::Update() {
    if (HasInputAuthority()) _timeSinceLastRPC += Platform::Engine::Time::DeltaTime();
}

void TowerBaseController::OnPlayerLeavingBase(Game::World::PlayerInBaseState state) {
    Platform::Net::NetworkObject* object = Object();
    auto* base = GetComponent<Game::Tower::IPlayerTowerBase>();
    if (!object || !object->HasInputAuthority() || !base) return;
    Game::Tower::TowerBasePose pose;
    // Entering neither checks nor restarts the cooldown; only leaving does. After a leave is sent,
    // another 0.6 seconds later is dropped, and one 1.1 seconds later goes out.
    if (state == Game::World::PlayerInBaseState::EnteredBase) {
        pose = base->GetInTowerDefaultPose();
    } else if (state == Game::World::PlayerInBaseState::LeftBase && _timeSinceLastRPC > CoolDownPeriod) {
        _timeSinceLastRPC = 0.0f;
        pose = base->GetOutsideTowerPose();
    } else {
        return;
    }
    // fmod keeps the sign of its input, hence the correction below: -90 becomes 270, and 450
    // becomes 90.
    float yaw = std::fmod(pose.second.EulerAngles().y, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    Platform::Net::ByteWriter writer;
    writer.U32(object->Runner().LocalPlayer().RawEncoded);
    writer.F32(pose.first.x);
    writer.F32(pose.first.y);
    writer.F32(pose.first.z);
    writer.F32(yaw);
    object->Runner().Rpc(*object, UpdatePlayerPositionCall, writer.Data());
}

void TowerBaseController::OnCall(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                                 std::span<const std::uint8_t> args) {
    // A call with another name matches neither test and is ignored.
    if (call.Name == ShareStudentIdCall) OnShareStudentId(info.Source, args);
    if (call.Name == UpdatePlayerPositionCall) OnUpdatePlayerPosition(info.Source, args);
}

void TowerBaseController::OnShareStudentId(PlayerRef source, std::span<const std::uint8_t> args) {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->HasStateAuthority()) return;
    Platform::Net::ByteReader reader(args);
    reader.U32();  // the source the sender wrote: the layer's true sender counts instead
    const std::string claimed = reader.Text();
    const auto identity = object->Runner().GetPlayerIdentity(source);
    // A mismatch, or a connection without an identity, only logs a warning. StudentId is not
    // written here, so a claim cannot change the owner whatever it says.
    if (source != object->InputAuthority() || !identity || identity->StudentId != claimed) {
        Debug::LogWarning("TowerBaseController: a student id claimed by player " + std::to_string(source.RawEncoded) +
                          " is not its connection's; ignored");
    }
}

void TowerBaseController::OnUpdatePlayerPosition(PlayerRef source, std::span<const std::uint8_t> args) {
    Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    Platform::Net::NetworkRunner& runner = object->Runner();
    // Only a dedicated server moves the character; a host's own player moves itself.
    if (!runner.IsServer() || runner.Mode() != Platform::Net::GameMode::Server) return;
    // The sender must be the base's owner, so a player can move only its own character through its
    // own base.
    if (source != object->InputAuthority()) return;
    Platform::Net::ByteReader reader(args);
    // The leading player number is read to step past it; source is used instead.
    reader.U32();
    // Braces guarantee that the reads run left to right, so x, y and z come off the buffer in the
    // order written. Passing the reads as function arguments would not guarantee that.
    const Vector3 position{reader.F32(), reader.F32(), reader.F32()};
    const float yaw = reader.F32();
    // NaN or infinity would spread into the character's transform and every calculation made from
    // it.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z) || !std::isfinite(yaw)) {
        Debug::LogWarning("TowerBaseController: a teleport to a position or yaw that is not finite is refused");
        return;
    }
    Platform::Engine::GameObject* character = FindNetworkInstance(runner.GetPlayerObject(source));
    auto* locomotion = character ? character->GetComponent<Platform::Character::CharacterLocomotion>() : nullptr;
    if (!locomotion) return;
    // Only the yaw is replaced: a character at angles (10, 200, 0) told to take yaw 90 ends at
    // (10, 90, 0).
    const Vector3 euler = character->GetTransform().GetRotation().EulerAngles();
    // One teleport that places and turns it, snapping its animation.
    locomotion->SetPositionAndRotation(position, Platform::Engine::Quaternion::Euler(euler.x, yaw, euler.z), true);
}

}  // namespace Game::Multiplayer
