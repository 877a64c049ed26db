/*
 * Builds the JSON of events and feedback and renders it as text. The helpers in the unnamed
 * namespace convert tags, breadcrumbs and the user for the event method. Keys come out in the
 * order they are set here. Most optional parts are left out when empty, while ids, levels and
 * feedback comments are written regardless.
 */
#include "game/logs/ErrorReports/SentryEventSerializer.h"

#include "game/logs/api/UtcTime.h"

namespace Game::Logs {

namespace {

nlohmann::ordered_json ToJson(const SentryTags& tags) {
    // Starts as an object so that an empty map gives {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : tags) object[key] = value;
    return object;
}

nlohmann::ordered_json ToJson(const Breadcrumb& breadcrumb) {
    nlohmann::ordered_json json;
    // A breadcrumb without a time simply lacks the key; message and level are written even when
    // the message is empty.
    if (breadcrumb.Timestamp) json["timestamp"] = UtcTimeFormat::Iso8601(*breadcrumb.Timestamp);
    json["message"] = breadcrumb.Message;
    json["level"] = ToWireName(breadcrumb.Level);
    if (!breadcrumb.Category.empty()) json["category"] = breadcrumb.Category;
    if (!breadcrumb.Type.empty()) json["type"] = breadcrumb.Type;
    if (!breadcrumb.Data.empty()) json["data"] = ToJson(breadcrumb.Data);
    return json;
}

nlohmann::ordered_json ToJson(const SentryUser& user) {
    // A user with no field filled in still gives {} and not null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (!user.Id.empty()) json["id"] = user.Id;
    if (!user.Username.empty()) json["username"] = user.Username;
    if (!user.Email.empty()) json["email"] = user.Email;
    return json;
}

}  // namespace

nlohmann::ordered_json SentryEventSerializer::ToJson(const SentryEvent& event) {
    nlohmann::ordered_json json;
    json["event_id"] = event.EventId;
    json["timestamp"] = UtcTimeFormat::Iso8601(event.Timestamp);
    json["platform"] = PlatformName;
    json["level"] = ToWireName(event.Level);
    // Indexing a missing key creates it, so this yields {"message":{"formatted":"..."}} in one
    // step.
    if (!event.Message.empty()) json["message"]["formatted"] = event.Message;
    if (event.Exception) {
        nlohmann::ordered_json value;
        value["type"] = event.Exception->Type;
        value["value"] = event.Exception->Value;
        // The single exception is wrapped in a list, giving
        // {"exception":{"values":[{"type":...,"value":...}]}}.
        json["exception"]["values"] = nlohmann::ordered_json::array();
        json["exception"]["values"].push_back(std::move(value));
    }
    // Qualified because the ToJson members of this class hide the functions of the same name in
    // the namespace; a plain call would consider only the members.
    if (!event.Tags.empty()) json["tags"] = Logs::ToJson(event.Tags);
    if (event.User) json["user"] = Logs::ToJson(*event.User);
    if (!event.Breadcrumbs.empty()) {
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        // Keeps the order of the event, where the client puts the oldest first.
        for (const Breadcrumb& breadcrumb : event.Breadcrumbs) values.push_back(Logs::ToJson(breadcrumb));
        json["breadcrumbs"]["values"] = std::move(values);
    }
    if (!event.Environment.empty()) json["environment"] = event.Environment;
    if (!event.Release.empty()) json["release"] = event.Release;
    json["sdk"]["name"] = SdkName;
    json["sdk"]["version"] = SdkVersion;
    return json;
}

nlohmann::ordered_json SentryEventSerializer::ToJson(const UserFeedback& feedback) {
    nlohmann::ordered_json json;
    json["event_id"] = feedback.EventId;
    if (!feedback.Name.empty()) json["name"] = feedback.Name;
    if (!feedback.Email.empty()) json["email"] = feedback.Email;
    json["comments"] = feedback.Comments;
    return json;
}

std::string SentryEventSerializer::Dump(const nlohmann::ordered_json& json) {
    // An indent of -1 means no line breaks, and those inside strings are escaped, which the
    // one-line-per-report file and the envelope rely on. The false leaves non-ASCII text as UTF-8.
    // The default error handler would throw on invalid bytes; this one writes U+FFFD in their
    // place.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Game::Logs
