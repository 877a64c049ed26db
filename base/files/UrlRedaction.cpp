/*
 * Drops the query before measuring the length, so 300 characters and a query become the first 256
 * and then "...?...".
 */
#include "base/files/UrlRedaction.h"

namespace Base::Files {

std::string UrlRedaction::ForLog(std::string_view url) {
    const std::size_t secret = url.find_first_of("?#");
    std::string shown(url.substr(0, secret));
    if (shown.size() > MaxShownLength) shown = shown.substr(0, MaxShownLength) + "...";
    if (secret != std::string_view::npos) shown += "?...";
    return shown;
}

}  // namespace Base::Files
