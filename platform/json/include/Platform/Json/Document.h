#pragma once

#include <nlohmann/json.hpp>

namespace Platform::Json {

// The document type of this codebase: members keep the order in which they were written,
// so one type is always written in the same member order (its declaration order).
// Every converter here is a template over the document type, so nlohmann::json works too.
using Document = nlohmann::ordered_json;

}  // namespace Platform::Json
