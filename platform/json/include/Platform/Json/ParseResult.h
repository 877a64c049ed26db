#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Json/Document.h"
#include "Platform/Json/DocumentReader.h"
#include "Platform/Json/JsonLimits.h"
#include "Platform/Json/SerializerSettings.h"

namespace Platform::Json {

// The outcome of reading outside input: a value, or the text of what was wrong with it.
template <typename T>
class ParseResult {
public:
    static ParseResult Ok(T value) { return ParseResult(std::optional<T>(std::in_place, std::move(value)), {}); }
    static ParseResult Fail(std::string error) { return ParseResult(std::nullopt, std::move(error)); }

    bool Success() const { return _value.has_value(); }
    explicit operator bool() const { return Success(); }
    const T& Value() const& { return *_value; }
    T& Value() & { return *_value; }
    T&& Value() && { return std::move(*_value); }
    const std::string& Error() const { return _error; }

private:
    ParseResult(std::optional<T> value, std::string error) : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

// Converts a document into T; every failure (nlohmann's type and range errors, JsonError
// of the converters here) becomes the error text.
template <typename T, typename BasicJson>
ParseResult<T> Convert(const BasicJson& document) {
    try {
        T value{};
        document.get_to(value);
        return ParseResult<T>::Ok(std::move(value));
    } catch (const std::exception& error) {
        return ParseResult<T>::Fail(error.what());
    }
}

// Parses JSON text (a leading UTF-8 byte-order mark is skipped); never throws. A text
// past the limits is refused unparsed, with CheckLimits' reason as the error; a member an
// object names twice reads as the repeated-member marker (ReadDocument).
inline ParseResult<Document> ParseDocument(std::string_view text, const JsonLimits& limits = {}) {
    if (auto refused = CheckLimits(text, limits)) return ParseResult<Document>::Fail(std::move(*refused));
    try {
        return ParseResult<Document>::Ok(ReadDocument(text));
    } catch (const std::exception& error) {
        return ParseResult<Document>::Fail(error.what());
    }
}

// Parses JSON text into T; never throws.
template <typename T>
ParseResult<T> Parse(std::string_view text, const JsonLimits& limits = {}) {
    auto document = ParseDocument(text, limits);
    if (!document) return ParseResult<T>::Fail(document.Error());
    return Convert<T>(document.Value());
}

// Writes a value as JSON text. Throws (nlohmann's type error) for text that is not valid
// UTF-8 and whatever the value's own conversion throws.
template <typename T>
std::string Serialize(const T& value, const SerializerSettings& settings = {}) {
    const Document document = value;
    return document.dump(settings.Indent);
}

}  // namespace Platform::Json
