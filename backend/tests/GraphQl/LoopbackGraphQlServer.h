#pragma once

#include <httplib.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Runtime::Backend::Testing {

// One request as it reached the server; header names are kept as sent (cpp-httplib
// orders them by name).
struct RecordedRequest {
    std::string Method;
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;

    // The values of the headers whose name is exactly `name` (case included).
    std::vector<std::string> HeaderValues(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& [key, value] : Headers) {
            if (key == name) values.push_back(value);
        }
        return values;
    }
    // Any header of that name, compared ignoring case.
    bool HasHeaderIgnoringCase(const std::string& name) const {
        for (const auto& [key, value] : Headers) {
            if (key.size() != name.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < key.size(); ++i) {
                same = same && std::tolower(static_cast<unsigned char>(key[i])) ==
                                   std::tolower(static_cast<unsigned char>(name[i]));
            }
            if (same) return true;
        }
        return false;
    }
};

// A GraphQL endpoint on 127.0.0.1 at an ephemeral port: POST /graphql records each
// request, then answers with Respond (200 and an empty body until a test sets it).
class LoopbackGraphQlServer {
public:
    using Responder = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackGraphQlServer() {
        _server.Post("/graphql", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            Responder respond;
            {
                std::lock_guard lock(_mutex);
                respond = _respond;
            }
            if (respond) respond(request, response);
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LoopbackGraphQlServer() {
        // stop() only reaches a server that has entered its accept loop.
        while (!_server.is_running()) std::this_thread::yield();
        _server.stop();
        _thread.join();
    }
    LoopbackGraphQlServer(const LoopbackGraphQlServer&) = delete;
    LoopbackGraphQlServer& operator=(const LoopbackGraphQlServer&) = delete;

    std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(_port) + "/graphql"; }

    void Respond(Responder respond) {
        std::lock_guard lock(_mutex);
        _respond = std::move(respond);
    }
    void Respond(int status, std::string body) {
        Respond([status, body = std::move(body)](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            if (!body.empty()) response.set_content(body, "application/json");
        });
    }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    std::size_t RequestCount() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }

private:
    void Record(const httplib::Request& request) {
        RecordedRequest recorded{request.method, request.path, {}, request.body};
        for (const auto& header : request.headers) recorded.Headers.push_back(header);
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(recorded));
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    Responder _respond;
    std::vector<RecordedRequest> _requests;
};

// Holds a server handler until the test opens it; Entered tells the test the request
// has arrived without guessing how long that takes.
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

}  // namespace Runtime::Backend::Testing
