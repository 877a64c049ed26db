#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
#include "game/world/api/IPlayerInfo.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::Multiplayer {

// A character's owner's identity in networked strings, so that every peer, late joiners
// included, has it. On the server the ids come from the owner's checked connection, never
// from what the owner says: only the display name is the owner's own. Each peer announces
// the identity at the first render after the spawn and again at each change of it.
class NetworkPlayerInfo final : public CompositeSubscriberNetworkComponent, public Game::World::IPlayerInfo {
public:
    static constexpr int StudentIdCapacity = 48;
    static constexpr int UsernameCapacity = 32;
    static constexpr int PlayerIdCapacity = 32;
    static constexpr int UserIdCapacity = 64;

    // Adds the four networked strings to the character's type, in their order.
    static void Declare(Platform::Net::NetworkObjectTypeInfo& type);
    // Whether the object's type carries the identity.
    static bool IsDeclaredOn(const Platform::Net::NetworkObject& object);
    // Server, in the character's before-spawn hook: the student, player and user ids of
    // its input authority's checked connection. False (logged) when the connection has
    // no identity.
    static bool WriteConnectionIdentity(Platform::Net::NetworkObject& object);

    // Server: the owner's announcement. Only the name is taken; ids that differ from the
    // connection's are logged and ignored. False (logged) when the announcement is not the
    // true sender's own character's or this peer is no server.
    bool ApplyAnnouncement(const NetworkPlayerDataSentEventArgs& announcement);

    std::string StudentId() const override { return Read("StudentId"); }
    void SetStudentId(std::string studentId) override { Write("StudentId", studentId); }
    std::string Username() const override { return Read("Username"); }
    void SetUsername(std::string username) override { Write("Username", username); }
    std::string PlayerId() const override { return Read("PlayerId"); }
    void SetPlayerId(std::string playerId) override { Write("PlayerId", playerId); }
    std::string UserId() const override { return Read("UserId"); }
    void SetUserId(std::string userId) override { Write("UserId", userId); }

    void Spawned() override;
    void Render() override;
    void OnChanged(std::string_view property) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::string Read(std::string_view property) const;
    void Write(std::string_view property, const std::string& value);

    std::shared_ptr<Platform::Bus::IPublisher<Game::World::PlayerInfoUpdateEventArgs>> _publisher;
    bool _published = false;
    bool _changed = false;
};

}  // namespace Game::Multiplayer
