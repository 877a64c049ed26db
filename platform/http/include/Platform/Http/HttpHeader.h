#pragma once

#include <string>
#include <vector>

namespace Platform::Http {

// One header line. Order and repeats are kept as given or received.
struct HttpHeader {
    std::string Name;
    std::string Value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = std::vector<HttpHeader>;

// The value of the first header of that name, compared ignoring ASCII case; null when
// there is none.
const std::string* FindHeader(const HttpHeaders& headers, const std::string& name);

}  // namespace Platform::Http
