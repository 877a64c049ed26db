/*
 * Builds the outcome of a cancelled exchange: StatusCode keeps its default 0 and the given text
 * becomes Error, so IsSuccess is false.
 */
#pragma once

#include <string>

#include "Platform/Http/HttpMessages.h"

namespace Platform::Http::Detail {

inline constexpr const char* CancelledText = "The request was cancelled";
inline constexpr const char* AbandonedText = "The request was abandoned: the HTTP client was destroyed";

inline HttpResponse CancelledResponse(std::string text) {
    HttpResponse response;
    response.Cancelled = true;
    response.Error = std::move(text);
    return response;
}

}  // namespace Platform::Http::Detail
