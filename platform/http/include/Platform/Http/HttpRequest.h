#pragma once

#include <string>

#include "Platform/Http/HttpHeader.h"

namespace Platform::Http {

// One exchange to send. A request that cannot be sent as written (no method, an URL
// that does not parse, a header without name or value, a line break inside a header)
// is a programmer's error: SendAsync fails with std::invalid_argument before anything
// leaves the machine.
struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers;
    std::string Body;  // bytes, sent as they are; empty sends no body
    // The whole exchange, connecting included; 0 waits as long as it takes.
    double TimeoutSeconds = 0;
};

}  // namespace Platform::Http
