/*
 * Turns a value and a format string into text. Integers and floating values are first laid out as
 * decimal digits in a NumberBuffer, and all rounding and placing of the point works on those
 * digits; D, X and G without a precision take integers directly to text instead. A format that is
 * a letter with at most two digits goes to StandardNumber and the Append functions, any other to
 * CustomNumber. Both round before they write the sign, because RoundNumber can turn a small
 * negative value into an unsigned zero. The functions share no changing state: each call works on
 * its own copy of the buffer.
 */
#include "base/utils/NumberFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/utils/FormatException.h"

namespace Base::Utils {

namespace {

// Decimal digits a floating value is reduced to before its format is applied, unless E, G or R
// needs more of them.
constexpr int DoublePrecision = 15;
constexpr int SinglePrecision = 7;
constexpr int Int32Precision = 10;
constexpr int Int64Precision = 19;
constexpr int GroupSize = 3;

const char* const BadFormatSpecifier = "Format specifier was invalid.";

// A number as decimal digits: value = 0.d1d2d3... x 10^Scale. No trailing zeros; zero is
// the empty digit string with Scale 0.
struct NumberBuffer {
    // ASCII digits, the most significant first. 1200 is "12" with Scale 4, and 0.05 is "5" with
    // Scale -1.
    std::string Digits;
    int Scale = 0;
    bool Negative = false;
    int Precision = 0;  // significant digits the value carries, the default of "G"

    // The '\0' past the end lets a writer tell a stored '0' from the end of the digits, where it
    // pads with zeros or stops.
    char At(std::size_t index) const { return index < Digits.size() ? Digits[index] : '\0'; }
};

// Scale counts from the front of the digits, so dropping zeros at the back leaves the value as it
// was.
void TrimTrailingZeros(NumberBuffer& number) {
    while (!number.Digits.empty() && number.Digits.back() == '0') number.Digits.pop_back();
    if (number.Digits.empty()) number.Scale = 0;
}

NumberBuffer FromUnsigned(std::uint64_t magnitude, bool negative, int precision) {
    NumberBuffer number;
    number.Precision = precision;
    number.Negative = negative;
    if (magnitude == 0) {
        number.Negative = false;
        return number;
    }
    number.Digits = std::to_string(magnitude);
    // The length is taken before the zeros are trimmed: 1200 needs Scale 4, while its trimmed
    // digits "12" would give 2.
    number.Scale = static_cast<int>(number.Digits.size());
    TrimTrailingZeros(number);
    return number;
}

NumberBuffer FromInteger(const FormatArg& value) {
    const int precision = value.Bits() > 32 ? Int64Precision : Int32Precision;
    if (value.GetKind() == FormatArg::Kind::Unsigned) return FromUnsigned(value.Unsigned(), false, precision);
    const std::int64_t signedValue = value.Signed();
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart in int64_t;
    // here it wraps to 9223372036854775808 as wanted.
    const std::uint64_t magnitude =
        signedValue < 0 ? 0 - static_cast<std::uint64_t>(signedValue) : static_cast<std::uint64_t>(signedValue);
    return FromUnsigned(magnitude, signedValue < 0, precision);
}

// The value correctly rounded to `digits` significant digits (glibc prints exactly).
NumberBuffer FromFloating(double value, int digits) {
    // The value must be finite: the text of NaN or an infinity has no 'e' for the scan below to
    // stop at. FormatFloating returns for those before it calls this.
    NumberBuffer number;
    number.Precision = digits;
    number.Negative = std::signbit(value);
    // Catches negative zero too, whose sign bit is set, so it prints without a minus.
    if (value == 0) {
        number.Negative = false;
        return number;
    }
    char text[64];
    // %e prints one digit before the point, hence digits - 1 after it. 1234.5 at 15 digits gives
    // "1.23450000000000e+03".
    std::snprintf(text, sizeof text, "%.*e", digits - 1, std::fabs(value));
    const std::string_view printed(text);
    const std::size_t exponentAt = printed.find('e');
    for (std::size_t i = 0; i < exponentAt; ++i) {
        if (printed[i] != '.') number.Digits.push_back(printed[i]);
    }
    // The printed form is d.ddd and the buffer's is 0.dddd, so Scale is one more than the
    // exponent: e+03 becomes Scale 4.
    number.Scale = std::atoi(text + exponentAt + 1) + 1;
    TrimTrailingZeros(number);
    return number;
}

// Keeps `position` digits and rounds half away from zero on the next one.
void RoundNumber(NumberBuffer& number, int position) {
    // The position may be zero or negative when the value lies far below the last place shown.
    // With two decimals, 0.006 is "6" with Scale -2 and position 0, and rounds up to 0.01; 0.0006
    // has position -1 and becomes zero, because i stays 0 and never equals the position.
    std::string& digits = number.Digits;
    int i = 0;
    while (i < position && i < static_cast<int>(digits.size())) ++i;
    // Rounding up turns trailing nines into zeros, which are dropped at once: "1296" at position 3
    // steps back over the 9 and becomes "13", that is 1300.
    if (i == position && i < static_cast<int>(digits.size()) && digits[i] >= '5') {
        while (i > 0 && digits[i - 1] == '9') --i;
        if (i > 0) {
            ++digits[i - 1];
        } else {
            // Nothing but nines, or no digit at all, stood before the cut, so the carry makes a
            // new leading 1: "995" with Scale 3 at position 2 becomes "1" with Scale 4, which is
            // 1000.
            ++number.Scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[i - 1] == '0') --i;
    }
    // Nothing is left, so the buffer takes the form of zero. Clearing the sign here makes -0.001
    // with "F2" print as 0.00.
    if (i == 0) {
        number.Scale = 0;
        number.Negative = false;
    }
    digits.resize(static_cast<std::size_t>(std::max(i, 0)));
}

void AppendExponent(std::string& out, int exponent, char symbol, int minimumDigits, bool positiveSign) {
    out.push_back(symbol);
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    } else if (positiveSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(exponent);
    // The minimum only pads and never cuts: with three digits, 5 is written as 005 and 1234 would
    // stay whole.
    if (static_cast<int>(digits.size()) < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
    out += digits;
}

void AppendGrouped(std::string& out, const std::string& integerPart) {
    const int length = static_cast<int>(integerPart.size());
    for (int i = 0; i < length; ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 gets one before the 2 and
        // one before the 5. The test on i keeps 123456 from starting with a comma.
        if (i > 0 && (length - i) % GroupSize == 0) out.push_back(',');
        out.push_back(integerPart[i]);
    }
}

void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, bool grouped) {
    // Expects a number already rounded to `decimals` places, since further digits are simply not
    // written. digitPosition counts the integer digits left and, when negative, the zeros between
    // the point and the first digit.
    int digitPosition = number.Scale;
    std::size_t next = 0;
    if (digitPosition > 0) {
        std::string integerPart;
        for (; digitPosition > 0; --digitPosition) {
            const char digit = number.At(next);
            // Past the last stored digit the index stays put and zeros fill the remaining places,
            // so "12" with Scale 4 comes out as 1200.
            if (digit != '\0') ++next;
            integerPart.push_back(digit != '\0' ? digit : '0');
        }
        if (grouped) AppendGrouped(out, integerPart);
        else out += integerPart;
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        // 0.005 is "5" with Scale -2: two zeros come first, and with three decimals one place is
        // left for the 5.
        if (digitPosition < 0) {
            const int zeros = std::min(-digitPosition, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) {
            const char digit = number.At(next);
            if (digit != '\0') ++next;
            out.push_back(digit != '\0' ? digit : '0');
        }
    }
}

void AppendScientific(std::string& out, const NumberBuffer& number, int digits, char exponentSymbol) {
    // `digits` includes the one before the point, which is why the caller adds one to the
    // precision. 1234.5 with "E2" arrives as "123" and gives 1.23E+003.
    std::size_t next = 0;
    out.push_back(number.At(0) != '\0' ? number.Digits[next++] : '0');
    if (digits != 1) out.push_back('.');
    for (int i = 1; i < digits; ++i) {
        const char digit = number.At(next);
        if (digit != '\0') ++next;
        out.push_back(digit != '\0' ? digit : '0');
    }
    // Zero has Scale 0, which would otherwise yield an exponent of -1.
    const int exponent = number.Digits.empty() ? 0 : number.Scale - 1;
    AppendExponent(out, exponent, exponentSymbol, 3, true);
}

void AppendGeneral(std::string& out, const NumberBuffer& number, int maximumDigits, char exponentSymbol) {
    int digitPosition = number.Scale;
    bool scientific = false;
    // Plain notation holds from Scale -3 up to as many integer digits as the precision allows.
    // 0.0001 has Scale -3 and is written out; 0.00001 has Scale -4 and becomes 1E-05. For the
    // exponent form digitPosition is set to 1, so that one digit stands before the point.
    if (digitPosition > maximumDigits || digitPosition < -3) {
        digitPosition = 1;
        scientific = true;
    }
    std::size_t next = 0;
    if (digitPosition > 0) {
        do {
            const char digit = number.At(next);
            if (digit != '\0') ++next;
            out.push_back(digit != '\0' ? digit : '0');
        } while (--digitPosition > 0);
    } else {
        out.push_back('0');
    }
    // The point appears only if digits are still to come, so whole numbers end without one.
    if (number.At(next) != '\0' || digitPosition < 0) {
        out.push_back('.');
        for (; digitPosition < 0; ++digitPosition) out.push_back('0');
        out.append(number.Digits, next, std::string::npos);
    }
    if (scientific) AppendExponent(out, number.Scale - 1, exponentSymbol, 2, true);
}

std::string StandardNumber(NumberBuffer number, char specifier, int precision) {
    // A negative precision means the format gave none, and each case puts in its own default. The
    // buffer is a copy because rounding changes it.
    std::string out;
    switch (specifier) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (precision < 0) precision = 2;
            // Scale is the count of integer digits, so adding the decimals gives the digits to
            // keep: 1234.567 with "N1" keeps 4 + 1 and prints 1,234.6.
            RoundNumber(number, number.Scale + precision);
            if (number.Negative) out.push_back('-');
            AppendFixed(out, number, precision, specifier == 'N' || specifier == 'n');
            return out;
        }
        case 'E':
        case 'e': {
            if (precision < 0) precision = 6;
            ++precision;
            RoundNumber(number, precision);
            if (number.Negative) out.push_back('-');
            AppendScientific(out, number, precision, specifier);
            return out;
        }
        case 'G':
        case 'g': {
            // "G0" counts as no precision, just like plain "G".
            if (precision < 1) precision = number.Precision;
            RoundNumber(number, precision);
            if (number.Negative) out.push_back('-');
            AppendGeneral(out, number, precision, specifier == 'G' ? 'E' : 'e');
            return out;
        }
        case 'P':
        case 'p': {
            if (precision < 0) precision = 2;
            // Multiplies by 100 by moving the point, ahead of the rounding so that the decimals
            // apply to the percentage: 0.256 gives 25.60 %. Zero keeps its Scale of 0.
            if (!number.Digits.empty()) number.Scale += 2;
            RoundNumber(number, number.Scale + precision);
            if (number.Negative) out.push_back('-');
            AppendFixed(out, number, precision, true);
            out += " %";
            return out;
        }
        default:
            throw FormatException(BadFormatSpecifier);
    }
}

// Index of the start of section `section` (0, 1 or 2) of a custom format; 0 when that
// section is missing or empty.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i++];
        // Quoted text and escaped characters are skipped whole, so a ';' inside them does not end
        // a section.
        if (ch == '\'' || ch == '"') {
            while (i < format.size() && format[i++] != ch) {}
        } else if (ch == '\\') {
            if (i < format.size()) ++i;
        } else if (ch == ';') {
            // `section` counts the separators still to pass. In "0;-0;none" section 2 starts at
            // index 5, after the second one.
            if (--section != 0) continue;
            if (i < format.size() && format[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

// A custom numeric format ("0.#", "#,##0"): one pass to measure the chosen section
// (placeholders, decimal point, grouping, scaling), a rounding, and a second pass that
// writes it.
std::string CustomNumber(NumberBuffer number, std::string_view format) {
    // Zero asks for the third section and a negative number for the second; both fall back on the
    // first.
    std::size_t section = FindSection(format, number.Digits.empty() ? 2 : number.Negative ? 1 : 0);

    int digitCount = 0;
    int decimalPosition = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPosition = -1;
    int thousandCount = 0;
    bool thousandSeparators = false;
    int scaleAdjust = 0;

    // Runs at most twice. If rounding leaves zero, the zero section is measured from scratch,
    // which is why all counters are reset here: 0.01 with "0.0;-0.0;none" prints none. On the
    // second pass the digits are empty and the loop ends.
    while (true) {
        digitCount = 0;
        decimalPosition = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPosition = -1;
        thousandCount = 0;
        thousandSeparators = false;
        scaleAdjust = 0;
        std::size_t i = section;
        while (i < format.size() && format[i] != ';') {
            const char ch = format[i++];
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit is the index of the first '0' placeholder and lastDigit the index
                    // just past the last one. Between them places are filled with zeros even where
                    // the number has no digit.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPosition < 0) decimalPosition = digitCount;
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the point. What it means
                    // depends on what follows: a placeholder after it makes it a request for
                    // grouping, while commas directly before the point or the end each divide by
                    // 1000. thousandPosition and thousandCount describe the latest run of commas
                    // until that is known.
                    if (digitCount > 0 && decimalPosition < 0) {
                        if (thousandPosition >= 0) {
                            if (thousandPosition == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeparators = true;
                        }
                        thousandPosition = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (i < format.size() && format[i++] != ch) {}
                    break;
                case '\\':
                    if (i < format.size()) ++i;
                    break;
                case 'E':
                case 'e':
                    // The letter is an exponent only with a zero after it or after its sign. Its
                    // zeros are skipped here so that they don't count as digit placeholders.
                    if (i < format.size() && (format[i] == '0' || ((format[i] == '+' || format[i] == '-') &&
                                                                   i + 1 < format.size() && format[i + 1] == '0'))) {
                        while (++i < format.size() && format[i] == '0') {}
                        scientific = true;
                    }
                    break;
                default:
                    // The per-mille sign is the UTF-8 sequence E2 80 B0.
                    if (static_cast<unsigned char>(ch) == 0xE2 && i + 1 < format.size() &&
                        static_cast<unsigned char>(format[i]) == 0x80 &&
                        static_cast<unsigned char>(format[i + 1]) == 0xB0) {
                        scaleAdjust += 3;
                        i += 2;
                    }
                    break;
            }
        }
        if (decimalPosition < 0) decimalPosition = digitCount;
        if (thousandPosition >= 0) {
            // "0,," has two commas at the point's position, so Scale drops by 6 and 12345678
            // prints as 12. In "#,##0" the comma sits at 1 and the point at 4, so it asks for
            // grouping.
            if (thousandPosition == decimalPosition) scaleAdjust -= thousandCount * 3;
            else thousandSeparators = true;
        }
        if (!number.Digits.empty()) {
            // Percent, per-mille and comma scaling come before the rounding, so 0.1256 with "0.0%"
            // is rounded as 12.56 and prints 12.6%. With an exponent every placeholder is a
            // significant digit; otherwise only those after the point limit the digits.
            number.Scale += scaleAdjust;
            const int position = scientific ? digitCount : number.Scale + digitCount - decimalPosition;
            RoundNumber(number, position);
            if (number.Digits.empty()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            number.Negative = false;
            number.Scale = 0;
        }
        break;
    }

    // From here on both are counted from the point: firstDigit is how many integer places must be
    // shown, and lastDigit is minus the number of decimals that must be. "#,#00.0#" gives 2 and
    // -1.
    firstDigit = firstDigit < decimalPosition ? decimalPosition - firstDigit : 0;
    lastDigit = lastDigit > decimalPosition ? decimalPosition - lastDigit : 0;
    int digitPosition;
    int adjust;
    if (scientific) {
        digitPosition = decimalPosition;
        adjust = 0;
    } else {
        // digitPosition is the place being written: 1 for the units, 0 for the first decimal, then
        // negative. adjust compares the number's integer digits with the integer placeholders:
        // 1234 under "0" has 3 to spare, while 5 under "000" is 2 short.
        digitPosition = number.Scale > decimalPosition ? number.Scale : decimalPosition;
        adjust = number.Scale - decimalPosition;
    }

    // Where a group separator follows, counted in integer digits from the decimal point.
    std::vector<int> separatorPositions;
    if (thousandSeparators) {
        // The separators follow the digits really shown, forced zeros included: 12 with "0,000"
        // shows four and prints 0,012. The strict comparison below keeps a three-digit number free
        // of a comma.
        const int totalDigits = digitPosition + (adjust < 0 ? adjust : 0);
        const int digitsShown = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int groupEnd = GroupSize; digitsShown > groupEnd; groupEnd += GroupSize) {
            separatorPositions.push_back(groupEnd);
        }
    }
    // Digits are written from the left, so the farthest separator is due first.
    int separatorIndex = static_cast<int>(separatorPositions.size()) - 1;

    std::string out;
    // A section of its own for negative numbers has to bring its own sign: -5 gives (5) with
    // "0;(0)" but -5 with "0".
    if (number.Negative && section == 0) out.push_back('-');

    std::size_t next = 0;
    bool decimalWritten = false;
    // Must run after a digit is written and before digitPosition is lowered, since it compares the
    // place of that very digit.
    const auto appendSeparatorIfDue = [&]() {
        if (thousandSeparators && digitPosition > 1 && separatorIndex >= 0 &&
            digitPosition == separatorPositions[static_cast<std::size_t>(separatorIndex)] + 1) {
            out.push_back(',');
            --separatorIndex;
        }
    };

    std::size_t i = section;
    while (i < format.size() && format[i] != ';') {
        const char ch = format[i++];
        // Integer digits beyond the placeholders go out before the first placeholder or point,
        // after any literal text in front of it. The point is included for formats such as ".00",
        // where 12.5 has no integer placeholder and still prints 12.50.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                const char digit = number.At(next);
                if (digit != '\0') ++next;
                out.push_back(digit != '\0' ? digit : '0');
                appendSeparatorIfDue();
                --digitPosition;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char shown;
                // This placeholder lies left of the number's first digit, so it takes none: it
                // shows a zero within the forced places and otherwise nothing. 5 prints as 005
                // with "000" and as 5 with "##0".
                if (adjust < 0) {
                    ++adjust;
                    shown = digitPosition <= firstDigit ? '0' : '\0';
                } else {
                    const char digit = number.At(next);
                    if (digit != '\0') ++next;
                    // Once the digits run out, zeros continue only as far as the last '0'
                    // placeholder: 1.5 is 1.50 with "0.00" and 1.5 with "0.0#".
                    shown = digit != '\0' ? digit : digitPosition > lastDigit ? '0' : '\0';
                }
                if (shown != '\0') {
                    out.push_back(shown);
                    appendSeparatorIfDue();
                }
                --digitPosition;
                break;
            }
            case '.':
                if (digitPosition != 0 || decimalWritten) break;
                // The point is written only if a forced zero or a remaining digit follows it, so 3
                // with "0.#" prints 3.
                if (lastDigit < 0 || (decimalPosition < digitCount && number.At(next) != '\0')) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            case '%':
                out.push_back('%');
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != ch) out.push_back(format[i++]);
                if (i < format.size()) ++i;
                break;
            case '\\':
                if (i < format.size()) out.push_back(format[i++]);
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int exponentDigits = 0;
                if (scientific) {
                    if (i < format.size() && format[i] == '0') {
                        ++exponentDigits;
                    } else if (i + 1 < format.size() && format[i] == '+' && format[i + 1] == '0') {
                        positiveSign = true;
                    } else if (!(i + 1 < format.size() && format[i] == '-' && format[i + 1] == '0')) {
                        out.push_back(ch);
                        break;
                    }
                    while (++i < format.size() && format[i] == '0') ++exponentDigits;
                    exponentDigits = std::min(exponentDigits, 10);
                    // The integer placeholders have each taken a digit, so the exponent is lowered
                    // by their number: 12345 with "0.0E+0" has Scale 5 and prints 1.2E+4.
                    const int exponent = number.Digits.empty() ? 0 : number.Scale - decimalPosition;
                    AppendExponent(out, exponent, ch, exponentDigits, positiveSign);
                    // Only the first exponent is filled in; a later one is copied as text by the
                    // branch below, together with its sign and zeros.
                    scientific = false;
                } else {
                    out.push_back(ch);
                    if (i < format.size()) {
                        if (format[i] == '+' || format[i] == '-') out.push_back(format[i++]);
                        while (i < format.size() && format[i] == '0') out.push_back(format[i++]);
                    }
                }
                break;
            }
            default:
                out.push_back(ch);
                break;
        }
    }
    return out;
}

// A standard format is one letter and at most two digits of precision.
bool ParseStandard(std::string_view format, char& specifier, int& precision) {
    // False sends the format to CustomNumber. That covers a third precision digit, as in "F123",
    // but not a lone unknown letter, which is accepted here and rejected by the callers' switches.
    precision = -1;
    if (format.empty()) {
        specifier = 'G';
        return true;
    }
    const char first = format[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
    std::size_t i = 1;
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        precision = format[i++] - '0';
        if (i < format.size() && format[i] >= '0' && format[i] <= '9') precision = precision * 10 + (format[i++] - '0');
    }
    if (i != format.size()) return false;
    specifier = first;
    return true;
}

std::string DecimalInteger(const FormatArg& value, int precision) {
    std::string out;
    std::uint64_t magnitude;
    if (value.GetKind() == FormatArg::Kind::Unsigned) {
        magnitude = value.Unsigned();
    } else {
        const std::int64_t signedValue = value.Signed();
        magnitude =
            signedValue < 0 ? 0 - static_cast<std::uint64_t>(signedValue) : static_cast<std::uint64_t>(signedValue);
        if (signedValue < 0) out.push_back('-');
    }
    std::string digits = std::to_string(magnitude);
    // The precision is a minimum number of digits and leaves the sign out: -5 with "D3" gives
    // -005. The -1 passed for "G" never pads.
    if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
    return out + digits;
}

std::string HexInteger(const FormatArg& value, bool upper, int precision) {
    std::uint64_t bits =
        value.GetKind() == FormatArg::Kind::Unsigned ? value.Unsigned() : static_cast<std::uint64_t>(value.Signed());
    // A narrow negative value arrives widened to 64 bits; the mask cuts the copied sign bits, so a
    // 32-bit -1 prints as FFFFFFFF and not as sixteen F's.
    if (value.Bits() <= 32) bits &= 0xFFFFFFFFull;
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    // The body runs once even for zero, which thus gets its single 0.
    do {
        digits.insert(digits.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
    return digits;
}

std::string FormatInteger(const FormatArg& value, std::string_view format) {
    char specifier;
    int precision;
    if (!ParseStandard(format, specifier, precision)) return CustomNumber(FromInteger(value), format);
    switch (specifier) {
        case 'G':
        case 'g':
            // With a precision the integer is rounded like any other number, so 12345 with "G3"
            // becomes 1.23E+04. Without one all its digits are written.
            if (precision > 0) return StandardNumber(FromInteger(value), specifier, precision);
            return DecimalInteger(value, -1);
        case 'D':
        case 'd':
            return DecimalInteger(value, precision);
        case 'X':
        case 'x':
            return HexInteger(value, specifier == 'X', precision);
        case 'R':
        case 'r':
            throw FormatException(BadFormatSpecifier);
        default:
            return StandardNumber(FromInteger(value), specifier, precision);
    }
}

bool RoundTrips(const NumberBuffer& number, double value, bool single) {
    // Spells the buffer out in its own form, 0.digits times ten to the Scale, so the parser reads
    // exactly the decimal value that would be printed.
    std::string text = "0." + number.Digits + "e" + std::to_string(number.Scale);
    const double parsed = std::strtod(text.c_str(), nullptr);
    if (single) return static_cast<float>(parsed) == static_cast<float>(value);
    return parsed == std::fabs(value);
}

std::string FormatFloating(double value, bool single, std::string_view format) {
    // Comes before the format is parsed, so these values ignore it, even one that would throw for
    // a finite number.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const int basePrecision = single ? SinglePrecision : DoublePrecision;
    // Nine digits for a float and seventeen for a double are enough to tell any two values apart.
    const int fullPrecision = single ? 9 : 17;
    char specifier;
    int precision;
    if (!ParseStandard(format, specifier, precision)) return CustomNumber(FromFloating(value, basePrecision), format);
    int digits = basePrecision;
    switch (specifier) {
        case 'R':
        case 'r': {
            NumberBuffer number = FromFloating(value, basePrecision);
            // The shorter form is kept if it reads back as the same value, so 0.1 stays 0.1; one
            // third as a double needs all 17 digits and prints 0.33333333333333331.
            if (!RoundTrips(number, value, single)) number = FromFloating(value, fullPrecision);
            // Large enough that the rounding in "G" drops none of the digits, and never below the
            // base precision, which also sets where the exponent form begins: 1e10 has one digit
            // but still prints as 10000000000.
            number.Precision = std::max(basePrecision, static_cast<int>(number.Digits.size()));
            return StandardNumber(number, 'G', number.Precision);
        }
        case 'E':
        case 'e':
            // E shows one digit more than its precision, so "E14" is the last that 15 digits can
            // fill for a double.
            if (precision > basePrecision - 1) digits = fullPrecision;
            break;
        case 'G':
        case 'g':
            if (precision > basePrecision) digits = fullPrecision;
            break;
        case 'D':
        case 'd':
        case 'X':
        case 'x':
            throw FormatException(BadFormatSpecifier);
        // F, N and P keep the base digits whatever their precision, so places beyond them are
        // zeros. Unknown letters pass through here too and throw in StandardNumber.
        default:
            break;
    }
    NumberBuffer number = FromFloating(value, digits);
    number.Precision = basePrecision;
    return StandardNumber(number, specifier, precision);
}

}  // namespace

std::string NumberFormatter::Format(const FormatArg& value, std::string_view format) {
    switch (value.GetKind()) {
        case FormatArg::Kind::Null:
            return {};
        case FormatArg::Kind::Bool:
            return value.Boolean() ? "True" : "False";
        case FormatArg::Kind::Text:
            return value.Text();
        case FormatArg::Kind::Signed:
        case FormatArg::Kind::Unsigned:
            return FormatInteger(value, format);
        case FormatArg::Kind::Single:
            // Both floating kinds are handled as double from here; the flag alone selects the
            // digit counts of a float.
            return FormatFloating(value.Floating(), true, format);
        case FormatArg::Kind::Double:
            return FormatFloating(value.Floating(), false, format);
    }
    return {};
}

}  // namespace Base::Utils
