#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Game::Startup {

// The result of starting the hosted game-services backend: the environment it started
// in, or the failure.
class GameInitializationResult {
public:
    explicit GameInitializationResult(std::string environmentName) : _environmentName(std::move(environmentName)) {}
    explicit GameInitializationResult(std::exception_ptr exception) : _exception(std::move(exception)) {}

    const std::string& EnvironmentName() const { return _environmentName; }
    const std::exception_ptr& Exception() const { return _exception; }
    bool Success() const { return _exception == nullptr; }

private:
    std::string _environmentName;
    std::exception_ptr _exception;
};

}  // namespace Game::Startup
