#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base::Utils {

// One argument of a composite format, kept with the kind of value it came from: a float
// formats with 7 significant digits and a double with 15, and a negative 32-bit integer
// shows in hexadecimal as eight digits, a 64-bit one as sixteen.
class FormatArg {
public:
    enum class Kind { Null, Bool, Signed, Unsigned, Single, Double, Text };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : _kind(Kind::Bool), _signed(value ? 1 : 0) {}
    FormatArg(char value) : _kind(Kind::Text), _text(1, value) {}

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : _bits(static_cast<int>(sizeof(T) * 8 > 32 ? 64 : 32)) {
        if constexpr (std::is_signed_v<T>) {
            _kind = Kind::Signed;
            _signed = static_cast<std::int64_t>(value);
        } else {
            _kind = Kind::Unsigned;
            _unsigned = static_cast<std::uint64_t>(value);
        }
    }

    FormatArg(float value) : _kind(Kind::Single), _double(value) {}
    FormatArg(double value) : _kind(Kind::Double), _double(value) {}
    FormatArg(const char* value) : _kind(value ? Kind::Text : Kind::Null), _text(value ? value : "") {}
    FormatArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const std::string& value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const std::optional<std::string>& value)
        : _kind(value ? Kind::Text : Kind::Null), _text(value ? *value : std::string()) {}

    Kind GetKind() const { return _kind; }
    bool IsNumber() const {
        return _kind == Kind::Signed || _kind == Kind::Unsigned || _kind == Kind::Single || _kind == Kind::Double;
    }
    bool IsInteger() const { return _kind == Kind::Signed || _kind == Kind::Unsigned; }
    // 32 or 64: the width of the integer type the value came from.
    int Bits() const { return _bits; }
    std::int64_t Signed() const { return _signed; }
    std::uint64_t Unsigned() const { return _unsigned; }
    bool Boolean() const { return _signed != 0; }
    // A float argument holds its exact value widened to double.
    double Floating() const { return _double; }
    const std::string& Text() const { return _text; }

private:
    Kind _kind = Kind::Null;
    int _bits = 32;
    std::int64_t _signed = 0;
    std::uint64_t _unsigned = 0;
    double _double = 0;
    std::string _text;
};

}  // namespace Base::Utils
