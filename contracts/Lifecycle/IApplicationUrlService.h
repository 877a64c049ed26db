#pragma once

#include <string>

namespace Runtime::Lifecycle {

// Opens links outside the program.
class IApplicationUrlService {
public:
    virtual ~IApplicationUrlService() = default;

    // A session-sensitive link was opened during the focus period before the last refocus.
    virtual bool WasUrlClickedBeforeRefocus() const = 0;
    virtual void OpenURL(const std::string& url, bool isSessionSensitive) = 0;
    // A sign-in page; its result comes back as a deep link.
    virtual void OpenAuthView(const std::string& url) = 0;
};

}  // namespace Runtime::Lifecycle
