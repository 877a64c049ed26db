#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Platform/Ipc/LocalLinkChannelOptions.h"

namespace Platform::Ipc {

// The running program's end of a local link channel (see LocalLinkChannelOptions for
// the wire). One thread of its own accepts one connection at a time; a connection from
// another user is dropped. Each line is a link, taken when it starts with the accepted
// prefix, fits MaxLinkLength and holds no control characters; an over-long line, too
// many links or a silent sender end the connection. The socket file is made with mode
// 0600 before it listens, and removed when the listener stops.
//
// The handlers run on the listener's thread, one call at a time: hand their work to the
// thread that owns what they touch. A refusal names what was wrong, never the text.
class LocalLinkListener {
public:
    using LinkHandler = std::function<void(std::string link)>;
    using RefusalHandler = std::function<void(std::string reason)>;

    // Binds and listens on options.SocketPath (a socket file already there, left by a
    // program that ended without removing it, is replaced; the caller makes sure no
    // other listener owns it, see InstanceLock). Null, with the reason in error, when it
    // cannot.
    static std::unique_ptr<LocalLinkListener> Start(LocalLinkChannelOptions options, LinkHandler onLink,
                                                    RefusalHandler onRefused, std::string& error);

    ~LocalLinkListener();
    LocalLinkListener(const LocalLinkListener&) = delete;
    LocalLinkListener& operator=(const LocalLinkListener&) = delete;

    // Ends the thread (a connection being read is dropped) and removes the socket file
    // when it is still the one this listener made. No handler runs after it returns.
    void Stop();

    const std::filesystem::path& SocketPath() const { return _options.SocketPath; }

private:
    LocalLinkListener(LocalLinkChannelOptions options, LinkHandler onLink, RefusalHandler onRefused);
    bool Listen(std::string& error);
    void Run();
    void Serve(int connection);
    void Refuse(const std::string& reason);
    void Deliver(std::string link);

    LocalLinkChannelOptions _options;
    LinkHandler _onLink;
    RefusalHandler _onRefused;
    int _socket = -1;
    int _wakeRead = -1;
    int _wakeWrite = -1;
    dev_t _socketDevice = 0;
    ino_t _socketInode = 0;
    std::thread _thread;
};

}  // namespace Platform::Ipc
