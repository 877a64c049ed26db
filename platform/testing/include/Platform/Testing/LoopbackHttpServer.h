#pragma once

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Testing/RecordedRequest.h"

namespace Platform::Testing {

// A cpp-httplib server on 127.0.0.1 at an ephemeral port, bound from construction and
// serving on its own thread from the first Port() or Url() until destruction. The routes
// set through Get, Post, ... record each request (body included) before their handler
// runs, so a test reads what arrived even while the handler is still held at a gate.
// Server() takes routes that record nothing.
//
// The serving thread starts only when a test first asks where the server is, so the
// routes set before that are published to the server's workers by the thread's start:
// routes set while it serves would race with the workers that read them.
class LoopbackHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // A port that could not be bound is -1, and every request to it fails to connect.
    // Connections made before the serving thread starts wait in the bound socket's backlog.
    LoopbackHttpServer() { _port = _server.bind_to_any_port("127.0.0.1"); }
    ~LoopbackHttpServer() {
        Serve();
        // stop() only reaches a server that has entered its accept loop; one that never
        // bound leaves it at once.
        while (!_server.is_running() && !_listenEnded) std::this_thread::yield();
        _server.stop();
        _thread.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Get(const std::string& pattern, Handler handler) { _server.Get(pattern, Recording(std::move(handler))); }
    void Post(const std::string& pattern, Handler handler) { _server.Post(pattern, Recording(std::move(handler))); }
    void Put(const std::string& pattern, Handler handler) { _server.Put(pattern, Recording(std::move(handler))); }
    void Patch(const std::string& pattern, Handler handler) { _server.Patch(pattern, Recording(std::move(handler))); }
    void Delete(const std::string& pattern, Handler handler) { _server.Delete(pattern, Recording(std::move(handler))); }

    httplib::Server& Server() { return _server; }
    int Port() const {
        Serve();
        return _port;
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(Port()) + path; }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    std::size_t RequestCount() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }

private:
    void Serve() const {
        std::call_once(_serving, [this] {
            _thread = std::thread([this] {
                _server.listen_after_bind();
                _listenEnded = true;
            });
        });
    }

    Handler Recording(Handler handler) {
        return [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            handler(request, response);
        };
    }

    void Record(const httplib::Request& request) {
        RecordedRequest recorded{request.method, request.path, {}, request.body};
        for (const auto& header : request.headers) recorded.Headers.push_back(header);
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(recorded));
    }

    // Serving is started from the const accessors that hand out the address, so the
    // serving state is mutable.
    mutable httplib::Server _server;
    int _port = 0;
    mutable std::once_flag _serving;
    mutable std::thread _thread;
    mutable std::atomic<bool> _listenEnded{false};
    mutable std::mutex _mutex;
    std::vector<RecordedRequest> _requests;
};

}  // namespace Platform::Testing
