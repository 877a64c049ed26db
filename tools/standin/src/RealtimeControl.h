#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace httplib {
class Server;
}

namespace Tools::Standin {

class RealtimeService;

// The test surface of the real-time endpoint on the stand-in's HTTP server:
//   GET  /_standin/realtime           {"url", "apiHost", "connections", "settings"}
//   POST /_standin/realtime/settings  RealtimeSettings members to change
//   POST /_standin/realtime/close     closes every connection: {"closed": n}
//   POST /_standin/push               {"studentId", "messageType", "payload"} pushes a
//        platform message ({"studentId", "data"} pushes that data as it is):
//        {"delivered": n, "message": the message pushed}
class RealtimeControl {
public:
    static void Register(httplib::Server& server, RealtimeService& realtime);

    // The subscription data of one pushed platform message: {"onPostLearningAppMessage":
    // {"id", "messageType", "payload" (the payload object as JSON text), "createdOn"}}.
    static nlohmann::json LearningAppMessageData(const std::string& messageType, const nlohmann::json& payload);
};

}  // namespace Tools::Standin
