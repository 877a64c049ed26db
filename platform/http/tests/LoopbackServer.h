#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Platform::Http::Testing {

// A cpp-httplib server on 127.0.0.1 at an ephemeral port, listening on its own thread.
class LoopbackServer {
public:
    LoopbackServer() {
        _port = Server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { Server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // stop() only reaches a server that has entered its accept loop.
        while (!Server.is_running()) std::this_thread::yield();
        Server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int Port() const { return _port; }

    httplib::Server Server;

private:
    int _port = 0;
    std::thread _thread;
};

// Holds a server handler until the test opens it: the test learns that the request has
// arrived (Entered) without guessing how long that takes.
class Gate {
public:
    ~Gate() { Open(); }
    void WaitInside() {
        _entered = true;
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _open; });
    }
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }
    bool Entered() const { return _entered; }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    std::atomic<bool> _entered{false};
};

}  // namespace Platform::Http::Testing
