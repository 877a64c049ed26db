#pragma once

#include <map>
#include <string>

namespace Runtime::Logging {

// Tags and breadcrumb data: one value per key, written in key order.
using SentryTags = std::map<std::string, std::string>;

}  // namespace Runtime::Logging
