#pragma once

#include <string_view>

#include "Platform/Json/Document.h"

namespace Platform::Json {

// Reads JSON text into a document as the JSON reader does (one value, nothing after it
// but white space, a leading UTF-8 byte-order mark skipped), except that a member named
// twice in one object keeps its place with the repeated-member marker as its value
// (RepeatedMembers.h), so that reading it into a type fails instead of taking the last
// value. Malformed text throws nlohmann::json::parse_error.
Document ReadDocument(std::string_view text);

}  // namespace Platform::Json
