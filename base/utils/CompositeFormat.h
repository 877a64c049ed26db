#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/utils/FormatArg.h"

namespace Base::Utils {

// Composite formatting in the invariant culture, which every text of the content is
// written for: "{index[,alignment][:format]}" items, "{{" and "}}" for literal braces. A
// positive alignment pads on the left, a negative one on the right, counted in characters
// (code points); the format part goes to NumberFormatter. A malformed format throws
// FormatException "Input string was not in a correct format.", an index beyond the
// arguments FormatException "Index (zero based) must be greater than or equal to zero and
// less than the size of the argument list."
//
//   CompositeFormat::Format("{0:D2}:{1:D2}", 5, 7)        -> "05:07"
//   CompositeFormat::Format("<size={0}%>{1}</size>", 150.5f, "x")
class CompositeFormat {
public:
    static std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::vector<FormatArg> list{FormatArg(args)...};
        return FormatArgs(format, list);
    }
};

}  // namespace Base::Utils
