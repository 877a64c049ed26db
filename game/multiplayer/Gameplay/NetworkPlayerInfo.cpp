/*
 * Fills, guards and announces the identity strings on a networked character. On the server,
 * WriteConnectionIdentity sets the three ids from the connection, and ApplyAnnouncement later adds
 * the display name the owner sent. On each peer, OnChanged only marks that something changed, and
 * Render turns that mark into one log line and one PlayerInfoUpdateEventArgs. All values live in
 * the network object's properties, so the component itself keeps nothing but two flags and the
 * publisher.
 */
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"

#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Gameplay/PlayerNameUI.h"

namespace Game::Multiplayer {

// The names are the keys by which the accessors, OnChanged and WriteConnectionIdentity find the
// properties, so a renamed one must change in all of these places.
void NetworkPlayerInfo::Declare(Platform::Net::NetworkObjectTypeInfo& type) {
    type.Properties.push_back({"StudentId", StudentIdCapacity});
    type.Properties.push_back({"Username", UsernameCapacity});
    type.Properties.push_back({"PlayerId", PlayerIdCapacity});
    type.Properties.push_back({"UserId", UserIdCapacity});
}

// StudentId stands for all four strings, since Declare adds them together.
bool NetworkPlayerInfo::IsDeclaredOn(const Platform::Net::NetworkObject& object) {
    return object.PropertyIndex("StudentId") >= 0;
}

// Username is not written here; it stays unset until ApplyAnnouncement takes it from the owner.
bool NetworkPlayerInfo::WriteConnectionIdentity(Platform::Net::NetworkObject& object) {
    const auto identity = object.Runner().GetPlayerIdentity(object.InputAuthority());
    if (!identity) {
        Platform::Log::Debug::LogWarning("NetworkPlayerInfo: player " +
                                         std::to_string(object.InputAuthority().RawEncoded) +
                                         " has no checked identity; its character carries none.");
        return false;
    }
    Platform::Net::NetworkProperty<std::string>(object, "StudentId").Set(identity->StudentId);
    Platform::Net::NetworkProperty<std::string>(object, "PlayerId").Set(identity->PlayerId);
    Platform::Net::NetworkProperty<std::string>(object, "UserId").Set(identity->UserId);
    return true;
}

bool NetworkPlayerInfo::ApplyAnnouncement(const NetworkPlayerDataSentEventArgs& announcement) {
    Platform::Net::NetworkObject* object = Object();
    // Without a spawned object and state authority nothing is written and nothing is logged.
    if (!object || !object->IsSpawned() || !object->HasStateAuthority()) return false;
    if (announcement.SourcePlayerRef != object->InputAuthority()) {
        Platform::Log::Debug::LogWarning("NetworkPlayerInfo: player " +
                                         std::to_string(announcement.SourcePlayerRef.RawEncoded) +
                                         " announced an identity for another player's character; ignored.");
        return false;
    }
    // With no identity for the connection there is nothing to compare with: foreign stays false
    // and the name is still taken.
    const auto identity = object->Runner().GetPlayerIdentity(object->InputAuthority());
    // An id left empty in the announcement claims nothing and does not count as foreign. With "s1"
    // on the connection, an announced "" passes and "s2" is logged.
    const bool foreign =
        identity && ((!announcement.StudentId.empty() && announcement.StudentId != identity->StudentId) ||
                     (!announcement.PlayerId.empty() && announcement.PlayerId != identity->PlayerId) ||
                     (!announcement.UserId.empty() && announcement.UserId != identity->UserId));
    if (foreign) {
        Platform::Log::Debug::LogWarning("NetworkPlayerInfo: player " +
                                         std::to_string(announcement.SourcePlayerRef.RawEncoded) +
                                         " announced ids that are not its connection's; only its name is taken.");
    }
    SetUsername(announcement.Username);
    return true;
}

void NetworkPlayerInfo::OnConstruct() {
    _publisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::World::PlayerInfoUpdateEventArgs>>();
}

// Clearing both flags makes the next Render announce again, even if this component has already
// announced for an earlier spawn.
void NetworkPlayerInfo::Spawned() {
    _published = false;
    _changed = false;
}

// Publishing is left to Render, so several strings changed between two frames give one event
// rather than one each.
void NetworkPlayerInfo::OnChanged(std::string_view property) {
    if (property == "StudentId" || property == "Username" || property == "PlayerId" || property == "UserId")
        _changed = true;
}

void NetworkPlayerInfo::Render() {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return;
    if (_published && !_changed) return;
    // The flags are settled before the publish, so a change reported while the handlers run
    // survives and is announced at the next render.
    _published = true;
    _changed = false;
    Platform::Log::Debug::Log("NetworkPlayerInfo: Player:" + std::to_string(object->InputAuthority().RawEncoded) +
                              " is student " + StudentId() + " named \"" + PlayerNameUI::PlainText(Username()) + "\"");
    if (_publisher) {
        _publisher->Publish(Game::World::PlayerInfoUpdateEventArgs(
            this, static_cast<std::int32_t>(object->InputAuthority().RawEncoded)));
    }
}

// An empty result can mean an unset value or an object that is not spawned yet; callers cannot
// tell the two apart.
std::string NetworkPlayerInfo::Read(std::string_view property) const {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return {};
    return Platform::Net::NetworkProperty<std::string>(*object, property).Get();
}

// Unlike Read, this asks only for a network object, not for a spawned one.
void NetworkPlayerInfo::Write(std::string_view property, const std::string& value) {
    Platform::Net::NetworkObject* object = Object();
    if (!object) {
        Platform::Log::Debug::LogWarning("NetworkPlayerInfo: " + std::string(property) +
                                         " written before the character is networked; ignored.");
        return;
    }
    Platform::Net::NetworkProperty<std::string>(*object, property).Set(value);
}

}  // namespace Game::Multiplayer
