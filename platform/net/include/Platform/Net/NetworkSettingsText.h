#pragma once

#include <string>
#include <vector>

#include "Platform/Net/NetworkSettings.h"

namespace Platform::Net {

// The settings as readable lines, one per setting in the asset's order, "Name: value"
// (text as it stands, numbers as the asset writes them), for an administrator's screen.
// Every member of the asset is listed, a new one too.
std::vector<std::string> DescribeNetworkSettings(const NetworkSettings& settings);

}  // namespace Platform::Net
