/*
 * Sends the owning player's identity to all peers and turns the received call into a bus event.
 * Two paths lead to Send: Render, which polls until the sign-in has every value, and
 * OnUserProfileChanged, which reacts to a profile edit. They share _shouldShareData, which keeps
 * Render from sending once either has done so. Send encodes the texts to fit the runner's call
 * limit, and OnRpc decodes them on each peer, checks the sender and publishes the result.
 */
#include "game/multiplayer/Gameplay/NetworkPlayerDataSender.h"

#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/auth/api/IAuthUser.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"

namespace Game::Multiplayer {

namespace {

// The object id and the call number ahead of the arguments, which the size limit counts.
constexpr std::size_t CallHeaderBytes = 6;

// The order written here is the wire format: the argument list in Declare and the reads in OnRpc
// must keep the same sequence, since the four texts cannot be told apart by type.
std::vector<std::uint8_t> Encode(Platform::Net::PlayerRef source, const std::string& studentId,
                                 const std::string& username, const std::string& playerId, const std::string& userId) {
    Platform::Net::ByteWriter writer;
    writer.U32(source.RawEncoded);
    writer.Text(studentId);
    writer.Text(username);
    writer.Text(playerId);
    writer.Text(userId);
    return writer.Take();
}

std::string Value(const std::optional<std::string>& value) { return value.value_or(std::string()); }

}  // namespace

void NetworkPlayerDataSender::Declare(Platform::Net::NetworkObjectTypeInfo& type) {
    using Platform::Net::RpcArgument;
    // The call also runs on the sender, so the owner's own bus gets the event through OnRpc like
    // everyone else's.
    type.Calls.push_back({CallName, Platform::Net::RpcSources::InputAuthority, Platform::Net::RpcTargets::All, true,
                          std::vector<RpcArgument>{RpcArgument::Player, RpcArgument::Text, RpcArgument::Text,
                                                   RpcArgument::Text, RpcArgument::Text}});
}

std::vector<std::uint8_t> NetworkPlayerDataSender::EncodeArguments(Platform::Net::PlayerRef source,
                                                                   std::string studentId, std::string username,
                                                                   std::string playerId, std::string userId,
                                                                   std::size_t maxCallBytes) {
    using Platform::Net::TruncateToCodePoints;
    // Each text is first cut to the capacity of its networked string. The cut counts code points,
    // not bytes, so the encoded size still has to be checked afterwards.
    studentId = TruncateToCodePoints(studentId, NetworkPlayerInfo::StudentIdCapacity);
    username = TruncateToCodePoints(username, NetworkPlayerInfo::UsernameCapacity);
    playerId = TruncateToCodePoints(playerId, NetworkPlayerInfo::PlayerIdCapacity);
    userId = TruncateToCodePoints(userId, NetworkPlayerInfo::UserIdCapacity);
    std::vector<std::uint8_t> args = Encode(source, studentId, username, playerId, userId);
    // Ids are short ASCII; only a name of wide characters can pass the limit: it gives way.
    std::size_t points = Platform::Net::CountCodePoints(username);
    // The name loses one code point per round and everything is encoded again. With a limit of 512
    // the arguments may take 506 bytes; at 510 bytes and three bytes per character, two rounds
    // bring them to 504. The loop ends at an empty name and leaves the ids as they are.
    while (args.size() + CallHeaderBytes > maxCallBytes && points > 0) {
        username = TruncateToCodePoints(username, --points);
        args = Encode(source, studentId, username, playerId, userId);
    }
    return args;
}

void NetworkPlayerDataSender::OnConstruct() {
    _authCollection = Resolver().Resolve<Game::Auth::IAuthenticationServiceCollection>();
    _publisher = Resolver().Resolve<Platform::Bus::IPublisher<NetworkPlayerDataSentEventArgs>>();
    _profileSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::UI::UserProfileChangeEventArgs>>();
    // Arms the first announcement; Render does the sending once its conditions hold.
    _shouldShareData = true;
}

std::vector<Platform::Bus::Subscription> NetworkPlayerDataSender::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_profileSubscriber->Subscribe(
        [this](const Game::UI::UserProfileChangeEventArgs& change) { OnUserProfileChanged(change); }));
    return subscriptions;
}

// Polled each frame because sign-in may finish long after the character spawns. Every early return
// leaves _shouldShareData set, so the next frame tries again.
void NetworkPlayerDataSender::Render() {
    if (!_shouldShareData || !HasInputAuthority() || !_authCollection) return;
    const auto auth = _authCollection->GetMainAuthService();
    if (!auth || !auth->IsSignedIn()) return;
    const auto user = auth->CurrentUser();
    if (!user) return;
    std::optional<std::string> studentId, name, playerId, userId;
    // A lookup can succeed and still leave its optional empty, so both the result and the value
    // are tested. One missing value holds back the whole announcement.
    if (!user->TryGetStudentId(studentId) || !studentId || !user->TryGetUserPreferredName(name) || !name ||
        !_authCollection->TryGetPlayerId(playerId) || !playerId || !user->TryGetUserId(userId) || !userId)
        return;
    // Cleared before sending, so later frames do not repeat the call.
    _shouldShareData = false;
    Send(*studentId, *name, *playerId, *userId);
}

void NetworkPlayerDataSender::OnUserProfileChanged(const Game::UI::UserProfileChangeEventArgs& change) {
    // The event type is a base class; only its profile-info kind leads to an announcement, and
    // only on the peer that owns this character.
    if (!dynamic_cast<const Game::UI::UserProfileInfoChangeEventArgs*>(&change) || !HasInputAuthority()) return;
    // This announcement takes the place of the first one, so Render will not send after it.
    _shouldShareData = false;
    std::optional<std::string> playerId, userId;
    if (_authCollection) {
        _authCollection->TryGetPlayerId(playerId);
        const auto auth = _authCollection->GetMainAuthService();
        if (const auto user = auth ? auth->CurrentUser() : nullptr) user->TryGetUserId(userId);
    }
    const auto& student = change.User();
    // Unlike Render, this path does not wait for missing values: each is sent as an empty text.
    Send(student ? Value(student->StudentId) : std::string(), student ? Value(student->PreferredName) : std::string(),
         Value(playerId), Value(userId));
}

void NetworkPlayerDataSender::Send(std::string studentId, std::string username, std::string playerId,
                                   std::string userId) {
    Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    Platform::Net::NetworkRunner& runner = object->Runner();
    // The source is the local player; receivers compare it with the sender the network layer
    // reports.
    const auto args =
        EncodeArguments(runner.LocalPlayer(), std::move(studentId), std::move(username), std::move(playerId),
                        std::move(userId), static_cast<std::size_t>(runner.Settings().MaxRpcBytes));
    runner.Rpc(*object, CallName, args);
}

void NetworkPlayerDataSender::OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                                    std::span<const std::uint8_t> args) {
    if (call.Name != CallName) return;
    Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    Platform::Net::ByteReader reader(args);
    const auto claimed = Platform::Net::PlayerRef::FromEncoded(reader.U32());
    // Filled in the order Encode wrote. SourcePlayerRef is left out here and set only after the
    // sender has been checked.
    NetworkPlayerDataSentEventArgs sent;
    sent.StudentId = reader.Text();
    sent.Username = reader.Text();
    sent.PlayerId = reader.Text();
    sent.UserId = reader.Text();
    // Tested once after the last read and before any value is used, so a call cut short publishes
    // nothing.
    if (!reader.Ok()) {
        Platform::Log::Debug::LogWarning("NetworkPlayerDataSender: an identity call that does not decode; ignored.");
        return;
    }
    // The layer names the true sender; the player the sender wrote counts for nothing.
    if (info.Source != object->InputAuthority()) {
        Platform::Log::Debug::LogWarning("NetworkPlayerDataSender: player " + std::to_string(info.Source.RawEncoded) +
                                         " sent an identity for player " +
                                         std::to_string(object->InputAuthority().RawEncoded) +
                                         "'s character; ignored.");
        return;
    }
    if (claimed != info.Source) {
        Platform::Log::Debug::LogWarning("NetworkPlayerDataSender: player " + std::to_string(info.Source.RawEncoded) +
                                         " named player " + std::to_string(claimed.RawEncoded) +
                                         " as its source; its own is taken.");
    }
    // Past the ownership check, info.Source equals the object's input authority, so subscribers
    // can match the event to this character's player.
    sent.SourcePlayerRef = info.Source;
    Platform::Log::Debug::Log("NetworkPlayerDataSender: player " + std::to_string(sent.SourcePlayerRef.RawEncoded) +
                              " student " + sent.StudentId + " name " + sent.Username + " player id " + sent.PlayerId +
                              " user " + sent.UserId);
    if (_publisher) _publisher->Publish(sent);
}

}  // namespace Game::Multiplayer
