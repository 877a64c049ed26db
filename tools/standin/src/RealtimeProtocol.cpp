/*
 * Runs the protocol state of one connection without touching a socket: text comes in, and the
 * messages to send come back with flags for keep-alive and closing. A connection has to be
 * initialised and acknowledged before a start can add a subscription, and Push addresses the
 * subscriptions held at that moment. Settings are passed in with each event, so they can change
 * during a connection. Acknowledgements they hold back are remembered in flags, and Release sends
 * them later.
 */
#include "tools/standin/src/RealtimeProtocol.h"

#include "Platform/Json/JsonLimits.h"
#include "tools/standin/src/RequestJournal.h"

namespace Tools::Standin {

namespace {

// The extra braces keep "errors" an array holding one object.
nlohmann::json Errors(const std::string& type, const std::string& message, int code = 400) {
    return {{"errors", nlohmann::json::array({{{"errorType", type}, {"errorCode", code}, {"message", message}}})}};
}

// The id is left out when empty, as it is for text that could not be read and so belongs to no
// operation.
std::string ErrorMessage(const std::string& id, const std::string& type, const std::string& message) {
    nlohmann::json error = {{"type", "error"}};
    if (!id.empty()) error["id"] = id;
    error["payload"] = Errors(type, message);
    return error.dump();
}

}  // namespace

// Details are taken by value so the connection number can be added. An empty {} arrives as JSON
// null, which becomes an object at the first key assigned.
void RealtimeProtocol::Record(const std::string& type, nlohmann::json details) const {
    details["connection"] = _connection;
    _journal.Record("realtime", type, details);
}

RealtimeReply RealtimeProtocol::OnText(const std::string& text, const RealtimeSettings& settings) {
    // The limits are checked on the raw text, before the parser spends any work on it. Unreadable
    // text is journaled and answered, but the connection stays open.
    if (const auto refused = Platform::Json::CheckLimits(text)) {
        Record("unreadable", {{"reason", *refused}});
        return {{ErrorMessage("", "MessageParsingError", *refused)}, false, false};
    }
    const auto message = nlohmann::json::parse(text, nullptr, false);
    if (message.is_discarded() || !message.is_object() || !message.contains("type") || !message["type"].is_string()) {
        Record("unreadable", {});
        return {{ErrorMessage("", "MessageParsingError", "The message is not a protocol message")}, false, false};
    }
    const std::string type = message["type"].get<std::string>();
    if (type == "connection_init") return OnConnectionInit(settings);
    if (type == "start") return OnStart(message, settings);
    if (type == "stop") return OnStop(message);
    // The known types are journaled by their handlers; this records any other under the name the
    // client gave it.
    Record(type, {});
    return {
        {ErrorMessage(message.value("id", ""), "UnsupportedOperation", "Unknown message type: " + type)}, false, false};
}

std::string RealtimeProtocol::ConnectionAck(const RealtimeSettings& settings) const {
    nlohmann::json ack = {{"type", "connection_ack"}};
    if (!settings.OmitAckPayload) ack["payload"] = {{"connectionTimeoutMs", settings.ConnectionTimeoutMs}};
    return ack.dump();
}

RealtimeReply RealtimeProtocol::OnConnectionInit(const RealtimeSettings& settings) {
    // Journaled before the decision, so refused connections show up as well. The authorisation
    // itself was settled before this object was built and takes effect only here.
    Record("connection_init", _connectionAuthorization.ToJournal());
    if (!_connectionAuthorization.Authorized) {
        // The hosted service refuses the header's authorisation here, and hangs up.
        nlohmann::json refusal = {
            {"type", "connection_error"},
            {"payload", Errors(_connectionAuthorization.ErrorType, _connectionAuthorization.Message,
                               _connectionAuthorization.ErrorType == "UnauthorizedException" ? 401 : 400)}};
        return {{refusal.dump()}, false, true};
    }
    // Set even when the acknowledgement is held back, because Release needs to know that the
    // client has asked. A repeated init on an acknowledged connection gets no second answer.
    _initReceived = true;
    if (_acknowledged || !settings.AcknowledgeConnections) return {};
    _acknowledged = true;
    return {{ConnectionAck(settings)}, true, false};
}

RealtimeReply RealtimeProtocol::OnStart(const nlohmann::json& message, const RealtimeSettings& settings) {
    // The checks run in a fixed order and only the first failure is answered: shape, subscription
    // document, acknowledged connection, authorisation, student, duplicate id. None of them closes
    // the connection, so the client can try again on it.
    const std::string id = message.value("id", "");
    nlohmann::json details = {{"id", id}};
    const auto payload = message.find("payload");
    if (id.empty() || payload == message.end() || !payload->is_object() || !payload->contains("data") ||
        !(*payload)["data"].is_string()) {
        Record("start", details);
        return {{ErrorMessage(id, "BadRequestException", "A start needs an id and a payload with data")}, false, false};
    }
    // "data" is JSON text inside the JSON message, so it needs its own limit check and parse. Text
    // over the limits becomes null and malformed text a discarded value; neither is an object, so
    // both end in the "no subscription document" error below.
    const std::string& dataText = (*payload)["data"].get_ref<const std::string&>();
    const auto data = Platform::Json::CheckLimits(dataText) ? nlohmann::json(nullptr)
                                                            : nlohmann::json::parse(dataText, nullptr, false);
    const nlohmann::json authorizationMap =
        payload->value("extensions", nlohmann::json::object()).value("authorization", nlohmann::json());
    // Checked ahead of the tests that follow so that the journal entry holds its outcome,
    // whichever test then refuses the start.
    const RealtimeAuthorization authorization = _authorizer.Check(authorizationMap, _apiHost, settings.ApiKey);
    details["authorization"] = authorization.ToJournal();
    std::string studentId;
    if (data.is_object() && data.contains("variables") && data["variables"].is_object()) {
        studentId = data["variables"].value("studentId", "");
    }
    if (!studentId.empty()) details["studentId"] = studentId;
    Record("start", details);

    // The document is not parsed as GraphQL: the query only has to contain the word
    // "subscription".
    if (!data.is_object() || !data.contains("query") || !data["query"].is_string() ||
        data["query"].get<std::string>().find("subscription") == std::string::npos) {
        return {{ErrorMessage(id, "BadRequestException", "The data is no subscription document")}, false, false};
    }
    // Also reached when the init was received but its acknowledgement is still held back, so
    // subscriptions exist only on acknowledged connections.
    if (!_acknowledged) {
        return {{ErrorMessage(id, "BadRequestException", "The connection is not acknowledged")}, false, false};
    }
    if (!authorization.Authorized) {
        return {{ErrorMessage(id, authorization.ErrorType, authorization.Message)}, false, false};
    }
    // A token may only listen to its own student's messages.
    if (!authorization.StudentId.empty() && authorization.StudentId != studentId) {
        // A claim of "s1" with the variable "s2" ends here, and so does a start without the
        // variable, as its student is then empty. An API key carries no student claim, so this
        // test does not apply to it.
        return {{ErrorMessage(id, "UnauthorizedException", "Not authorized to access onPostLearningAppMessage")},
                false,
                false};
    }
    // Ids need to be unique within this connection only. OnStop removes the first match, and the
    // client tells its data messages apart by id.
    for (const Subscription& subscription : _subscriptions) {
        if (subscription.Id == id) {
            return {{ErrorMessage(id, "DuplicatedOperationError", "Duplicate subscription id")}, false, false};
        }
    }
    // Stored even when the start_ack is held back; the flag marks it as still owed, and pushes
    // already reach it.
    _subscriptions.push_back({id, studentId, settings.AcknowledgeStarts});
    if (!settings.AcknowledgeStarts) return {};
    return {{nlohmann::json{{"type", "start_ack"}, {"id", id}}.dump()}, false, false};
}

RealtimeReply RealtimeProtocol::OnStop(const nlohmann::json& message) {
    const std::string id = message.value("id", "");
    Record("stop", {{"id", id}});
    for (auto it = _subscriptions.begin(); it != _subscriptions.end(); ++it) {
        // An id that matches nothing falls out of the loop and gets no reply, only the journal
        // entry.
        if (it->Id != id) continue;
        // Erasing invalidates the iterator, so the loop must not go on after it.
        _subscriptions.erase(it);
        return {{nlohmann::json{{"type", "complete"}, {"id", id}}.dump()}, false, false};
    }
    return {};
}

RealtimeReply RealtimeProtocol::Release(const RealtimeSettings& settings) {
    RealtimeReply reply;
    // An acknowledgement is released only to a client that has sent its init. Setting the flags as
    // the messages are queued makes a second call return nothing new.
    if (_initReceived && !_acknowledged && settings.AcknowledgeConnections) {
        _acknowledged = true;
        reply.Messages.push_back(ConnectionAck(settings));
        reply.StartKeepAlive = true;
    }
    if (settings.AcknowledgeStarts) {
        for (Subscription& subscription : _subscriptions) {
            if (subscription.Acknowledged) continue;
            subscription.Acknowledged = true;
            reply.Messages.push_back(nlohmann::json{{"type", "start_ack"}, {"id", subscription.Id}}.dump());
        }
    }
    return reply;
}

// Adds to `delivered` without resetting it, so one counter can run over several connections; the
// caller sets its starting value. Two subscriptions of the same student give two messages, each
// with its own id, and raise the count by 2.
std::vector<std::string> RealtimeProtocol::Push(const std::string& studentId, const nlohmann::json& data,
                                                int& delivered) const {
    std::vector<std::string> messages;
    for (const Subscription& subscription : _subscriptions) {
        if (subscription.StudentId != studentId) continue;
        messages.push_back(
            nlohmann::json{{"type", "data"}, {"id", subscription.Id}, {"payload", {{"data", data}}}}.dump());
        ++delivered;
    }
    return messages;
}

}  // namespace Tools::Standin
