#include "Platform/Net/NetworkSettingsText.h"

#include <nlohmann/json.hpp>
#include <tuple>

namespace Platform::Net {

std::vector<std::string> DescribeNetworkSettings(const NetworkSettings& settings) {
    std::vector<std::string> lines;
    // The asset's own member list, so that the block and the file never disagree.
    std::apply(
        [&](const auto&... member) {
            auto describe = [&](const auto& info) {
                nlohmann::json value = settings.*(info.Pointer);
                lines.push_back(std::string(info.Name) + ": " +
                                (value.is_string() ? value.template get<std::string>() : value.dump()));
            };
            (describe(member), ...);
        },
        KorvoJsonMembers(static_cast<const NetworkSettings*>(nullptr)));
    return lines;
}

}  // namespace Platform::Net
