#pragma once

namespace Platform::Http {

class CurlHttpClient;
struct HttpHeader;
struct HttpRequest;
struct HttpResponse;
class IHttpClient;

}  // namespace Platform::Http

namespace Platform::Http::Detail {

// Internal to the layer (src/), named by its own headers.
class CurlWorker;

}  // namespace Platform::Http::Detail
