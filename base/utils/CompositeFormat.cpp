/*
 * Expands a format string by alternating between two phases: copying literal text until an item
 * opens, then parsing that item and appending its argument. NumberFormatter renders the value,
 * while this code decides which argument is used, how wide it is and on which side it is padded.
 * Malformed input leaves by exception, so no partial text reaches the caller.
 */
#include "base/utils/CompositeFormat.h"

#include "base/utils/FormatException.h"
#include "base/utils/NumberFormatter.h"

namespace Base::Utils {

namespace {

[[noreturn]] void FormatError() { throw FormatException("Input string was not in a correct format."); }

// Index and width take no more digits once they reach this size, so a long run of digits
// cannot overflow them; the digit left over makes the item malformed.
constexpr int NumberLimit = 1000000;

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (const char ch : text) {
        // UTF-8 continuation bytes have the bit form 10xxxxxx, so skipping them counts one per
        // character: a two-byte "é" counts as 1.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

// Scanning state: `pos` walks the format once; literal text is copied as it goes, each
// item is parsed as index, optional alignment and optional format, then appended.
std::string CompositeFormat::FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    const std::size_t length = format.size();
    std::size_t pos = 0;
    char ch = '\0';
    while (true) {
        while (pos < length) {
            ch = format[pos++];
            if (ch == '}') {
                // In literal text a closing brace is valid only as half of a pair; the second half
                // is skipped and one brace is copied.
                if (pos < length && format[pos] == '}') ++pos;
                else FormatError();
            }
            if (ch == '{') {
                if (pos < length && format[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the opening brace, so that pos == length after this loop can
                    // only mean the text has ended.
                    --pos;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos == length) break;

        ++pos;
        if (pos == length || (ch = format[pos]) < '0' || ch > '9') FormatError();
        int index = 0;
        do {
            // The limit is tested after each digit, so the largest value reachable is 9,999,999,
            // well inside an int.
            index = index * 10 + (ch - '0');
            if (++pos == length) FormatError();
            ch = format[pos];
        } while (ch >= '0' && ch <= '9' && index < NumberLimit);
        if (index >= static_cast<int>(args.size())) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                "list.");
        }

        while (pos < length && (ch = format[pos]) == ' ') ++pos;
        bool leftJustify = false;
        int width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < length && format[pos] == ' ') ++pos;
            if (pos == length) FormatError();
            ch = format[pos];
            if (ch == '-') {
                leftJustify = true;
                if (++pos == length) FormatError();
                ch = format[pos];
            }
            if (ch < '0' || ch > '9') FormatError();
            do {
                width = width * 10 + (ch - '0');
                if (++pos == length) FormatError();
                ch = format[pos];
            } while (ch >= '0' && ch <= '9' && width < NumberLimit);
        }
        while (pos < length && (ch = format[pos]) == ' ') ++pos;

        std::string itemFormat;
        if (ch == ':') {
            ++pos;
            while (true) {
                if (pos == length) FormatError();
                ch = format[pos++];
                // Braces inside the format part must be doubled too, and each pair hands on a
                // single brace: "{0:a}}b}" yields the item format "a}b".
                if (ch == '{') {
                    if (pos < length && format[pos] == '{') ++pos;
                    else FormatError();
                } else if (ch == '}') {
                    if (pos < length && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Leaves the closing brace unread, so items with and without a format part
                        // end at the same check below.
                        --pos;
                        break;
                    }
                }
                itemFormat.push_back(ch);
            }
        }
        // This also catches text that ends in blanks after the index or width, as in "{0  ", where
        // ch still holds a blank.
        if (ch != '}') FormatError();
        ++pos;

        const std::string text = NumberFormatter::Format(args[static_cast<std::size_t>(index)], itemFormat);
        const std::size_t shown = CodePointCount(text);
        // Compared before subtracting because the sizes are unsigned and would wrap. Width 5 with
        // "42" gives 3 blanks; width 1 gives none, and the text is never cut.
        const std::size_t padding = static_cast<std::size_t>(width) > shown ? width - shown : 0;
        if (!leftJustify) out.append(padding, ' ');
        out += text;
        if (leftJustify) out.append(padding, ' ');
    }
    return out;
}

}  // namespace Base::Utils
