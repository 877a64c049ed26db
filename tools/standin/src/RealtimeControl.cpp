/*
 * Lets a test inspect and steer the real-time endpoint over plain HTTP. Register installs handlers
 * that validate the request body, hand the work to the shared RealtimeService and turn its result
 * into JSON. Bodies that cannot be used are answered with status 400 and a plain-text reason
 * before anything is pushed.
 */
#include "tools/standin/src/RealtimeControl.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "Platform/Ids/Guid.h"
#include "tools/standin/src/RealtimeService.h"

namespace Tools::Standin {

namespace {

// UTC time with milliseconds. strftime stops at whole seconds, so the fraction is appended: 7 ms
// gives ".007Z", zero-padded to keep the width fixed. gmtime_r fills the local struct instead of a
// shared one, which matters because httplib runs handlers on several threads.
std::string NowIso8601() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[24];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis));
    return std::string(date) + fraction;
}

// Returns void so that a handler, itself void, can refuse and leave in one return statement.
void BadRequest(httplib::Response& response, const std::string& message) {
    response.status = 400;
    response.set_content(message, "text/plain");
}

}  // namespace

// The payload always travels as text. An object is dumped, while a string is taken to be that text
// already and passes unchanged, since dumping it would add a second layer of quotes. Each call
// makes a new id, so pushing the same content twice gives two distinct messages.
nlohmann::json RealtimeControl::LearningAppMessageData(const std::string& messageType, const nlohmann::json& payload) {
    return {{"onPostLearningAppMessage",
             {{"id", Platform::Ids::Guid::NewGuid().ToString()},
              {"messageType", messageType},
              {"payload", payload.is_string() ? payload.get<std::string>() : payload.dump()},
              {"createdOn", NowIso8601()}}}};
}

// The handlers keep a reference to the service, so it must outlive the server's use of them.
void RealtimeControl::Register(httplib::Server& server, RealtimeService& realtime) {
    server.Get("/_standin/realtime", [&realtime](const httplib::Request&, httplib::Response& response) {
        const nlohmann::json body = {{"url", realtime.Url()},
                                     {"apiHost", realtime.ApiHost()},
                                     {"connections", realtime.ConnectionCount()},
                                     {"settings", realtime.Settings().ToJson()}};
        response.set_content(body.dump(), "application/json");
    });
    server.Post("/_standin/realtime/settings",
                [&realtime](const httplib::Request& request, httplib::Response& response) {
                    // With exceptions turned off, malformed JSON comes back as a discarded value,
                    // which has to be tested before use.
                    const auto body = nlohmann::json::parse(request.body, nullptr, false);
                    if (body.is_discarded() || !realtime.ApplySettings(body))
                        return BadRequest(response, "invalid settings");
                    response.status = 204;
                });
    server.Post("/_standin/realtime/close", [&realtime](const httplib::Request&, httplib::Response& response) {
        response.set_content(nlohmann::json{{"closed", realtime.CloseAll()}}.dump(), "application/json");
    });
    server.Post("/_standin/push", [&realtime](const httplib::Request& request, httplib::Response& response) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || !body.contains("studentId") || !body["studentId"].is_string()) {
            return BadRequest(response, "a push needs a \"studentId\"");
        }
        nlohmann::json data;
        // "data" wins when the body also has a "messageType", and is sent without the platform
        // wrapping.
        if (body.contains("data")) {
            data = body["data"];
        } else if (body.contains("messageType") && body["messageType"].is_string() && body.contains("payload")) {
            data = LearningAppMessageData(body["messageType"].get<std::string>(), body["payload"]);
        } else {
            return BadRequest(response, "a push needs a \"messageType\" and a \"payload\", or \"data\"");
        }
        const int delivered = realtime.Push(body["studentId"].get<std::string>(), data);
        // "message" is null when raw data has no platform message in it. The object test comes
        // first because value() throws on any other JSON type.
        const nlohmann::json answer = {
            {"delivered", delivered},
            {"message",
             data.is_object() ? data.value("onPostLearningAppMessage", nlohmann::json()) : nlohmann::json()}};
        response.set_content(answer.dump(), "application/json");
    });
}

}  // namespace Tools::Standin
