#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
}  // namespace httplib

namespace Tools::Standin {

// The stand-in's limit on request bodies, applied without ever holding more than the
// limit. A body with a declared length past it is refused from its headers, before any
// of it is read (413). The HTTP server would read a chunked body, or one without a
// length, whole into memory, so such a body is only taken where it is read here through
// ReadBounded, and refused anywhere else (411). Every refusal closes the connection: what
// the client is still sending is not read.
class StandinServerLimits {
public:
    explicit StandinServerLimits(std::size_t maxRequestBodyBytes) : _maxRequestBodyBytes(maxRequestBodyBytes) {}

    std::size_t MaxRequestBodyBytes() const { return _maxRequestBodyBytes; }

    // A route (an exact path) whose handler reads its body with ReadBounded. Before the
    // server starts.
    void AddBoundedRoute(std::string path) { _boundedRoutes.insert(std::move(path)); }

    // Before routing: true when the request was refused (the response is written).
    bool RefuseAtTheHeaders(const httplib::Request& request, httplib::Response& response) const;
    // The whole body, or none with the refusal written (413 past the limit, 400 when it
    // could not be read).
    std::optional<std::string> ReadBounded(const httplib::ContentReader& reader, httplib::Response& response) const;

private:
    void Refuse(httplib::Response& response, int status, const std::string& text) const;
    void RefuseTooLarge(httplib::Response& response) const;

    std::size_t _maxRequestBodyBytes;
    std::set<std::string> _boundedRoutes;
};

}  // namespace Tools::Standin
