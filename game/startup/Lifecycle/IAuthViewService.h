#pragma once

#include <string>

namespace Game::Startup {

// An in-app web-authentication session, where the host offers one.
class IAuthViewService {
public:
    virtual ~IAuthViewService() = default;

    virtual bool IsWebAuthSessionSupported() const = 0;
    virtual void OpenWebAuthSession(const std::string& url) = 0;
};

}  // namespace Game::Startup
