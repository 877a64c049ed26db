#include "base/utils/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Base::Utils {

namespace {

constexpr std::string_view CurrencySign = "\xC2\xA4";  // ¤, the invariant currency symbol

bool IsWhite(char ch) { return ch == ' ' || (ch >= '\x09' && ch <= '\x0D'); }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

struct ParsedNumber {
    bool Negative = false;
    std::string Digits;    // integer and fraction digits, "." between them when present
    std::string Exponent;  // optional sign and digits
    int IntegerDigits = 0;
};

// One pass over the text in this order: leading part (white space, sign or
// opening parenthesis, currency sign), digits with group separators and one decimal
// point, an exponent, trailing part (white space, sign, closing parenthesis, currency).
std::optional<ParsedNumber> Parse(std::string_view text, NumberStyles styles) {
    ParsedNumber number;
    std::size_t i = 0;
    bool signSeen = false;
    bool parentheses = false;
    bool currencySeen = false;
    const auto matchCurrency = [&]() {
        if (!HasAnyFlag(styles, NumberStyles::AllowCurrencySymbol) || currencySeen) return false;
        if (text.substr(i, CurrencySign.size()) != CurrencySign) return false;
        i += CurrencySign.size();
        currencySeen = true;
        return true;
    };

    while (i < text.size()) {
        const char ch = text[i];
        if (IsWhite(ch) && HasAnyFlag(styles, NumberStyles::AllowLeadingWhite) && (!signSeen || currencySeen)) {
            ++i;
        } else if (!signSeen && HasAnyFlag(styles, NumberStyles::AllowLeadingSign) && (ch == '+' || ch == '-')) {
            signSeen = true;
            number.Negative = ch == '-';
            ++i;
        } else if (!signSeen && HasAnyFlag(styles, NumberStyles::AllowParentheses) && ch == '(') {
            signSeen = true;
            parentheses = true;
            number.Negative = true;
            ++i;
        } else if (!matchCurrency()) {
            break;
        }
    }

    bool digitsSeen = false;
    bool decimalSeen = false;
    while (i < text.size()) {
        const char ch = text[i];
        if (IsDigit(ch)) {
            number.Digits.push_back(ch);
            if (!decimalSeen) ++number.IntegerDigits;
            digitsSeen = true;
        } else if (ch == '.' && HasAnyFlag(styles, NumberStyles::AllowDecimalPoint) && !decimalSeen) {
            decimalSeen = true;
            number.Digits.push_back('.');
        } else if (ch == ',' && HasAnyFlag(styles, NumberStyles::AllowThousands) && digitsSeen && !decimalSeen) {
        } else {
            break;
        }
        ++i;
    }
    if (!digitsSeen) return std::nullopt;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && HasAnyFlag(styles, NumberStyles::AllowExponent)) {
        std::size_t j = i + 1;
        std::string exponent;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) exponent.push_back(text[j++]);
            number.Exponent = exponent;
            i = j;
        }
    }

    while (i < text.size()) {
        const char ch = text[i];
        if (IsWhite(ch) && HasAnyFlag(styles, NumberStyles::AllowTrailingWhite)) {
            ++i;
        } else if (!signSeen && HasAnyFlag(styles, NumberStyles::AllowTrailingSign) && (ch == '+' || ch == '-')) {
            signSeen = true;
            number.Negative = ch == '-';
            ++i;
        } else if (parentheses && ch == ')') {
            parentheses = false;
            ++i;
        } else if (!matchCurrency()) {
            break;
        }
    }
    if (parentheses || i != text.size()) return std::nullopt;
    return number;
}

std::string_view TrimWhite(std::string_view text, NumberStyles styles) {
    if (HasAnyFlag(styles, NumberStyles::AllowLeadingWhite)) {
        while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    }
    if (HasAnyFlag(styles, NumberStyles::AllowTrailingWhite)) {
        while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    }
    return text;
}

template <typename T>
bool TryParseInteger(std::string_view text, T& result) {
    result = 0;
    const auto number = Parse(text, NumberStyles::Integer);
    if (!number) return false;
    // Accumulated as a negative value so that the minimum of T fits.
    T value = 0;
    for (const char digit : number->Digits) {
        const T d = static_cast<T>(digit - '0');
        if (value < (std::numeric_limits<T>::min() + d) / 10) return false;
        value = static_cast<T>(value * 10 - d);
    }
    if (!number->Negative) {
        if (value == std::numeric_limits<T>::min()) return false;
        value = static_cast<T>(-value);
    }
    result = value;
    return true;
}

}  // namespace

bool InvariantNumber::TryParseInt32(std::string_view text, std::int32_t& result) {
    return TryParseInteger(text, result);
}

bool InvariantNumber::TryParseInt64(std::string_view text, std::int64_t& result) {
    return TryParseInteger(text, result);
}

bool InvariantNumber::TryParseDouble(std::string_view text, double& result, NumberStyles styles) {
    result = 0;
    const auto number = Parse(text, styles);
    if (!number) {
        const std::string_view trimmed = TrimWhite(text, styles);
        if (trimmed == "Infinity") result = std::numeric_limits<double>::infinity();
        else if (trimmed == "-Infinity") result = -std::numeric_limits<double>::infinity();
        else if (trimmed == "NaN") result = std::numeric_limits<double>::quiet_NaN();
        else return false;
        return true;
    }
    std::string normalized = number->Digits;
    if (normalized.back() == '.') normalized.push_back('0');
    if (!number->Exponent.empty()) normalized += "e" + number->Exponent;
    double value = 0;
    const auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small reads as zero; too large does not fit, and the parse fails.
        const bool tiny = !number->Exponent.empty() && number->Exponent[0] == '-';
        if (!tiny) return false;
        value = 0;
    } else if (error != std::errc() || end != normalized.data() + normalized.size()) {
        return false;
    }
    result = number->Negative ? -value : value;
    return true;
}

bool InvariantNumber::TryParseSingle(std::string_view text, float& result, NumberStyles styles) {
    result = 0;
    double value = 0;
    if (!TryParseDouble(text, value, styles)) return false;
    const float narrowed = static_cast<float>(value);
    if (std::isinf(narrowed) && !std::isinf(value)) return false;
    result = narrowed;
    return true;
}

}  // namespace Base::Utils
