/*
 * Settles once, at start, whether this process takes links, gives its own away or does neither,
 * and brings links that arrive later over to the main loop. Begin builds the channel settings
 * first, since the listening and the sending side both work from them, and then lets the outcome
 * of the lock choose the role. The lock moves into the returned object, while the socket opens
 * only in a later Listen, once there is a loop to post to. Stop has to run before that loop is
 * destroyed, because the listener's call-backs keep a reference to it.
 */
#include "app/LinkHandOff.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ipc/LocalLinkListener.h"
#include "Platform/Ipc/LocalLinkSender.h"
#include "Platform/Log/Debug.h"
#include "game/startup/Lifecycle/DesktopIntegrationConfig.h"

namespace App {

namespace {

// Rounds to the nearest millisecond and raises negative settings to zero: 0.25 gives 250 ms, -1
// gives 0 ms.
std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(std::llround(std::max(0.0, seconds) * 1000.0)));
}

}  // namespace

std::vector<std::string> LinkHandOff::LinksOf(const std::vector<std::string>& arguments, const std::string& prefix) {
    std::vector<std::string> links;
    // Every string starts with the empty prefix, so without this return all arguments would count
    // as links.
    if (prefix.empty()) return links;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i].starts_with(prefix)) links.push_back(arguments[i]);
    }
    return links;
}

Platform::Ipc::LocalLinkChannelOptions LinkHandOff::ChannelOptions(
    const std::filesystem::path& directory, const std::string& deepLinkPrefix,
    const Game::Startup::DesktopIntegrationConfig& config) {
    Platform::Ipc::LocalLinkChannelOptions channel;
    channel.SocketPath = directory / config.LinkSocketFileName;
    channel.AcceptedPrefix = deepLinkPrefix;
    // Clamped before the cast, as a negative int would turn into a huge size_t: 0 and -5 both give
    // 1.
    channel.MaxLinkLength = static_cast<std::size_t>(std::max(1, config.MaxLinkLength));
    channel.MaxLinksPerConnection = static_cast<std::size_t>(std::max(1, config.MaxLinksPerConnection));
    channel.ReadTimeout = Milliseconds(config.LinkReadTimeoutSeconds);
    channel.ConnectAttempts = std::max(1, config.HandOffConnectAttempts);
    channel.ConnectRetryDelay = Milliseconds(config.HandOffRetryDelaySeconds);
    return channel;
}

std::unique_ptr<LinkHandOff> LinkHandOff::Begin(const std::vector<std::string>& arguments,
                                                const std::filesystem::path& directory,
                                                const std::string& deepLinkPrefix,
                                                const Game::Startup::DesktopIntegrationConfig& config) {
    auto channel = ChannelOptions(directory, deepLinkPrefix, config);
    Platform::Ipc::InstanceLock lock;
    std::string error;
    const auto outcome = Platform::Ipc::InstanceLock::TryAcquire(directory / config.LinkLockFileName, lock, error);
    if (outcome == Platform::Ipc::InstanceLock::Outcome::Acquired) {
        // Plain new, because std::make_unique cannot reach the private constructor.
        return std::unique_ptr<LinkHandOff>(new LinkHandOff(Role::Listening, std::move(channel), std::move(lock)));
    }
    if (outcome == Platform::Ipc::InstanceLock::Outcome::Failed) {
        // Its own links are still published at start, as for any first start.
        Platform::Log::Debug::LogWarning(
            fmt::format("LinkHandOff: {}; this program takes no links from later starts", error));
        return std::unique_ptr<LinkHandOff>(new LinkHandOff(Role::NotListening, std::move(channel), {}));
    }

    // Only the case of a lock held by another program is left here.
    const std::vector<std::string> links = LinksOf(arguments, deepLinkPrefix);
    if (links.empty()) {
        Platform::Log::Debug::Log(
            "LinkHandOff: another program of this data folder takes the links; this one does not");
        return std::unique_ptr<LinkHandOff>(new LinkHandOff(Role::NotListening, std::move(channel), {}));
    }
    // The holder has its lock from Begin but its socket only from Listen, so a start in between
    // may find no socket yet; the channel carries the connect attempts and the delay between them.
    const Platform::Ipc::LinkSendResult sent = Platform::Ipc::LocalLinkSender::Send(channel, links);
    if (!sent.Success) throw std::runtime_error("could not hand the link to the running program: " + sent.Error);
    Platform::Log::Debug::Log("LinkHandOff: the link went to the running program");
    return std::unique_ptr<LinkHandOff>(new LinkHandOff(Role::HandedOff, std::move(channel), {}));
}

LinkHandOff::LinkHandOff(Role role, Platform::Ipc::LocalLinkChannelOptions channel, Platform::Ipc::InstanceLock lock)
    : _role(role), _channel(std::move(channel)), _lock(std::move(lock)) {}

// Stops the listener while _lock is still held, since members are destroyed only after this body.
LinkHandOff::~LinkHandOff() { Stop(); }

void LinkHandOff::Listen(Platform::Async::PlayerLoop& loop) {
    // A second call does nothing while a listener exists; after a failed start _listener is null,
    // so calling again tries anew.
    if (_role != Role::Listening || _listener) return;
    // The listener's thread only queues; the main thread raises and logs.
    auto onLink = [&loop](std::string link) {
        // The closure owns the text, because it runs after this call-back has returned.
        loop.Post(Platform::Async::PlayerLoopTiming::Update, [link = std::move(link)] {
            // A link whose turn comes when no engine is current is dropped.
            if (Platform::Engine::Engine::TryCurrent()) Platform::Engine::Application::RaiseDeepLinkActivated(link);
        });
    };
    auto onRefused = [&loop](std::string reason) {
        loop.Post(Platform::Async::PlayerLoopTiming::Update, [reason = std::move(reason)] {
            Platform::Log::Debug::LogWarning(fmt::format("LinkHandOff: refused {}", reason));
        });
    };
    std::string error;
    _listener = Platform::Ipc::LocalLinkListener::Start(_channel, std::move(onLink), std::move(onRefused), error);
    if (!_listener) {
        Platform::Log::Debug::LogWarning(
            fmt::format("LinkHandOff: {}; links opened on the desktop will not reach this program", error));
    }
}

// Can be called repeatedly; the role and the lock stay as they are.
void LinkHandOff::Stop() {
    if (_listener) _listener->Stop();
    _listener.reset();
}

}  // namespace App
