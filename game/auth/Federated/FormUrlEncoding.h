#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Auth {

// application/x-www-form-urlencoded, as URL queries and form bodies carry it.
class FormUrlEncoding {
public:
    // Letters, digits and "*-._" stay; a blank becomes "+"; every other byte "%XX".
    static std::string Encode(std::string_view text);
    // "+" is a blank, "%XX" a byte; a "%" without two hex digits stays as it is.
    static std::string Decode(std::string_view text);
    // "name=value" pairs joined with "&", each side encoded, in the given order.
    static std::string Join(const std::vector<std::pair<std::string, std::string>>& parameters);
    // The pairs of a query (without its "?"), decoded; the first of a repeated name wins,
    // a name without "=" has an empty value.
    static std::map<std::string, std::string> ParseQuery(std::string_view query);
};

}  // namespace Game::Auth
