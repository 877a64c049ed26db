#pragma once

#include <httplib.h>

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Testing/LoopbackHttpServer.h"
#include "Platform/Testing/RecordedRequest.h"

namespace Game::PlatformData::Testing {

// A GraphQL endpoint on the loopback server: POST /graphql is recorded, then answered
// with Respond (200 and an empty body until a test sets it). A test may change the
// answer while the server's thread serves, hence the lock.
class LoopbackGraphQlServer {
public:
    using Responder = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackGraphQlServer() {
        _server.Post("/graphql", [this](const httplib::Request& request, httplib::Response& response) {
            Responder respond;
            {
                std::lock_guard lock(_mutex);
                respond = _respond;
            }
            if (respond) respond(request, response);
        });
    }

    std::string Endpoint() const { return _server.Url("/graphql"); }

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

    // Other routes on the same server (a redirect's target).
    Platform::Testing::LoopbackHttpServer& Http() { return _server; }

    std::vector<Platform::Testing::RecordedRequest> Requests() const { return _server.Requests(); }
    std::size_t RequestCount() const { return _server.RequestCount(); }

private:
    // Declared before the server, which stops (and so ends every handler) first.
    std::mutex _mutex;
    Responder _respond;
    Platform::Testing::LoopbackHttpServer _server;
};

}  // namespace Game::PlatformData::Testing
