/*
 * Turns the target of an upgrade request into two JSON objects. Parse checks the path, splits the
 * query string, and undoes the layers in the reverse of the order they were applied: URL escapes,
 * then Base64, then JSON. The first failure ends the work with a reason in the caller's error
 * string, which is left alone on success.
 */
#include "tools/standin/src/RealtimeHandshake.h"

#include <map>

namespace Tools::Standin {

namespace {

// The value of one hex digit, or -1 for any other character; 'b' gives 1 + 10 = 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Capitals map to 0-25, small letters to 26-51 and digits to 52-61. "=" gives -1 like any foreign
// character, so the caller has to deal with padding first.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Each way to fail names the parameter and the layer that broke, so a client can tell a missing
// value from a badly encoded one.
std::optional<nlohmann::json> DecodeObject(const std::map<std::string, std::string>& query, const std::string& name,
                                           std::string& error) {
    const auto found = query.find(name);
    if (found == query.end()) {
        error = "the \"" + name + "\" query parameter is missing";
        return std::nullopt;
    }
    const auto decoded = RealtimeHandshake::Base64Decode(found->second);
    if (!decoded) {
        error = "the \"" + name + "\" query parameter is not Base64";
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(*decoded, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the \"" + name + "\" query parameter is not a JSON object";
        return std::nullopt;
    }
    return json;
}

}  // namespace

std::optional<std::string> RealtimeHandshake::UrlDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // A digit beyond the end counts as invalid, so a text ending in "%4" is refused
            // without reading past it. "%3D" gives 3 * 16 + 13 = 61, the "=" sign.
            const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop's own step passes the "%".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<std::string> RealtimeHandshake::Base64Decode(std::string_view text) {
    // Unpadded text is refused here, while empty text passes and decodes to an empty string.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int values[4];
        int padding = 0;
        for (int j = 0; j < 4; ++j) {
            const char c = text[i + static_cast<std::size_t>(j)];
            const bool last = i + 4 == text.size();
            // Padding counts only in the last two places of the last group; elsewhere "=" falls
            // through to the lookup and is refused.
            if (c == '=' && last && j >= 2) {
                values[j] = 0;
                ++padding;
                continue;
            }
            if (padding > 0) return std::nullopt;  // data after padding
            values[j] = Base64Value(c);
            if (values[j] < 0) return std::nullopt;
        }
        // Four 6-bit values make 24 bits, read back as up to three bytes. "TWE=" has the values
        // 19, 22, 4 and a zero for the padding, which gives the bytes 77 and 97, "Ma"; the one "="
        // drops the third byte.
        const unsigned group = (static_cast<unsigned>(values[0]) << 18) | (static_cast<unsigned>(values[1]) << 12) |
                               (static_cast<unsigned>(values[2]) << 6) | static_cast<unsigned>(values[3]);
        out += static_cast<char>((group >> 16) & 0xff);
        if (padding < 2) out += static_cast<char>((group >> 8) & 0xff);
        if (padding < 1) out += static_cast<char>(group & 0xff);
    }
    return out;
}

std::optional<RealtimeHandshake> RealtimeHandshake::Parse(std::string_view target, std::string& error) {
    const std::size_t question = target.find('?');
    // Without a "?" the position is npos, and substr then takes the whole target as the path.
    const std::string_view path = target.substr(0, question);
    if (path != "/graphql" && path != "/graphql/") {
        error = "the real-time endpoint is /graphql";
        return std::nullopt;
    }
    std::map<std::string, std::string> query;
    if (question != std::string_view::npos) {
        std::string_view rest = target.substr(question + 1);
        while (!rest.empty()) {
            const std::size_t amp = rest.find('&');
            const std::string_view pair = rest.substr(0, amp);
            const std::size_t equals = pair.find('=');
            // Unescaping comes after the split, so an escaped "&" or "=" inside a value does not
            // cut it. A Base64 "+" must arrive as "%2B": a bare one becomes a space, which
            // Base64Decode refuses.
            const auto name = UrlDecode(pair.substr(0, equals));
            const auto value =
                UrlDecode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
            if (!name || !value) {
                error = "the query string has a broken escape";
                return std::nullopt;
            }
            // emplace leaves an existing entry alone, so the first of two equal names counts.
            query.emplace(*name, *value);
            if (amp == std::string_view::npos) break;
            rest = rest.substr(amp + 1);
        }
    }
    RealtimeHandshake handshake;
    // The header is decoded first, so when both parameters are bad the error is about the header.
    auto header = DecodeObject(query, "header", error);
    if (!header) return std::nullopt;
    auto payload = DecodeObject(query, "payload", error);
    if (!payload) return std::nullopt;
    handshake.Header = std::move(*header);
    handshake.Payload = std::move(*payload);
    return handshake;
}

}  // namespace Tools::Standin
