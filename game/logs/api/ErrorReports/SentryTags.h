#pragma once

#include <map>
#include <string>

namespace Game::Logs {

// Tags and breadcrumb data: one value per key, written in key order.
using SentryTags = std::map<std::string, std::string>;

}  // namespace Game::Logs
