#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Fwd.h"
#include "Platform/Ipc/Fwd.h"
#include "Platform/Ipc/InstanceLock.h"
#include "Platform/Ipc/LocalLinkChannelOptions.h"
#include "game/startup/api/Fwd.h"

namespace App {

// The desktop starts the program anew for every link of the game's scheme it opens (the
// sign-in page's way back, say). The first start in a data folder takes the folder's
// instance lock and listens on its link socket; a later start with links hands them to
// it and ends, one without links goes on without listening (and is then refused by the
// profile's own lock, ProfileLock: one program at a time runs on a profile). What
// reaches the listener is raised, on the main thread, as the engine's deep-link
// call-back, which publishes it as the host's link. Never used by the server.
class LinkHandOff {
public:
    enum class Role {
        Listening,     // this start is the running program: it takes the later starts' links
        HandedOff,     // its links went to the running program: this start ends here
        NotListening,  // runs on without taking links (another program listens, or none can)
    };

    // Before the engine exists. Throws std::runtime_error when a program runs but the
    // links could not be handed to it: the start fails rather than losing them.
    static std::unique_ptr<LinkHandOff> Begin(const std::vector<std::string>& arguments,
                                              const std::filesystem::path& directory, const std::string& deepLinkPrefix,
                                              const Game::Startup::DesktopIntegrationConfig& config);

    ~LinkHandOff();
    LinkHandOff(const LinkHandOff&) = delete;
    LinkHandOff& operator=(const LinkHandOff&) = delete;

    Role GetRole() const { return _role; }
    const Platform::Ipc::LocalLinkChannelOptions& Channel() const { return _channel; }

    // Listening: opens the socket; each link taken is posted to the loop and raised
    // there. A socket that cannot be opened is a warning: the program runs on without.
    void Listen(Platform::Async::PlayerLoop& loop);
    // Ends the listening before the loop goes; no link is posted after it returns.
    void Stop();

    // The arguments a start hands over: those after the program that begin with the
    // prefix (exactly, case included); none for an empty prefix.
    static std::vector<std::string> LinksOf(const std::vector<std::string>& arguments, const std::string& prefix);
    static Platform::Ipc::LocalLinkChannelOptions ChannelOptions(const std::filesystem::path& directory,
                                                                 const std::string& deepLinkPrefix,
                                                                 const Game::Startup::DesktopIntegrationConfig& config);

private:
    LinkHandOff(Role role, Platform::Ipc::LocalLinkChannelOptions channel, Platform::Ipc::InstanceLock lock);

    Role _role;
    Platform::Ipc::LocalLinkChannelOptions _channel;
    Platform::Ipc::InstanceLock _lock;
    std::unique_ptr<Platform::Ipc::LocalLinkListener> _listener;
};

}  // namespace App
