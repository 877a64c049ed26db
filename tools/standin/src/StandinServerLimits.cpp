/*
 * Decides from a request's headers whether its body may be read, and reads bodies of unknown
 * length piece by piece under the same limit. RefuseAtTheHeaders runs before routing; a bounded
 * route's handler then calls ReadBounded. Both write the refusal themselves, so the caller only
 * has to stop.
 */
#include "tools/standin/src/StandinServerLimits.h"

#include <httplib.h>

#include <charconv>
#include <cstdint>

namespace Tools::Standin {

namespace {

bool HasBody(const httplib::Request& request) {
    return request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
}

}  // namespace

void StandinServerLimits::Refuse(httplib::Response& response, int status, const std::string& text) const {
    response.status = status;
    response.set_header("Connection", "close");
    response.set_content(text, "text/plain");
}

void StandinServerLimits::RefuseTooLarge(httplib::Response& response) const {
    Refuse(response, 413,
           "The request body is longer than the limit of " + std::to_string(_maxRequestBodyBytes) + " bytes");
}

bool StandinServerLimits::RefuseAtTheHeaders(const httplib::Request& request, httplib::Response& response) const {
    const bool boundedRoute = _boundedRoutes.count(request.path) > 0;
    // Checked before Content-Length: a chunked body's real size is not known from its headers,
    // whatever else they say.
    if (request.has_header("Transfer-Encoding")) {
        if (boundedRoute) return false;
        Refuse(response, 411, "A request body needs a Content-Length here");
        return true;
    }
    if (!request.has_header("Content-Length")) {
        // A GET or DELETE without a length passes, as it is taken to have no body.
        if (!HasBody(request) || boundedRoute) return false;
        Refuse(response, 411, "A request body needs a Content-Length here");
        return true;
    }
    const std::string declared = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    // The whole text must be digits: "12x" stops early, and "-1" or an empty value does not parse,
    // so each gets 400. A number too big for 64 bits is certainly past the limit and gets 413.
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
    if (error == std::errc::result_out_of_range) {
        RefuseTooLarge(response);
        return true;
    }
    if (error != std::errc() || end != declared.data() + declared.size()) {
        Refuse(response, 400, "The Content-Length is no number");
        return true;
    }
    if (length > _maxRequestBodyBytes) {
        RefuseTooLarge(response);
        return true;
    }
    return false;
}

std::optional<std::string> StandinServerLimits::ReadBounded(const httplib::ContentReader& reader,
                                                            httplib::Response& response) const {
    std::string body;
    bool tooLarge = false;
    const bool read = reader([&](const char* data, std::size_t length) {
        // The body never exceeds the limit, so this subtraction cannot wrap, while adding the two
        // sizes could. With a limit of 10 and 8 bytes held, a piece of 2 fits and a piece of 3 is
        // refused.
        if (length > _maxRequestBodyBytes - body.size()) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    // Tested before the read result, because stopping the reader also makes it report failure,
    // which would answer 400 instead of 413.
    if (tooLarge) {
        RefuseTooLarge(response);
        return std::nullopt;
    }
    if (!read) {
        Refuse(response, 400, "The request body could not be read");
        return std::nullopt;
    }
    return body;
}

}  // namespace Tools::Standin
