#pragma once

#include <string>

#include "game/startup/api/GameLoad/GameState.h"

namespace Runtime::GameLoad {

// The family of game-state announcements; one broker carries all of them and
// subscribers look at GameState (and the subclass for its fields).
class GameLoadStateChangeEventArgs {
public:
    virtual ~GameLoadStateChangeEventArgs() = default;
    Runtime::GameLoad::GameState GameState() const { return _state; }

protected:
    explicit GameLoadStateChangeEventArgs(Runtime::GameLoad::GameState state) : _state(state) {}

private:
    Runtime::GameLoad::GameState _state;
};

class UpdateCheckGameStateEventArgs final : public GameLoadStateChangeEventArgs {
public:
    UpdateCheckGameStateEventArgs() : GameLoadStateChangeEventArgs(Runtime::GameLoad::GameState::UpdateCheck) {}
};

class GameAuthStateEventArgs final : public GameLoadStateChangeEventArgs {
public:
    GameAuthStateEventArgs() : GameLoadStateChangeEventArgs(Runtime::GameLoad::GameState::Authentication) {}
};

class GameLoadErrorEventArgs final : public GameLoadStateChangeEventArgs {
public:
    GameLoadErrorEventArgs(std::string errorMessage, int errorCode)
        : GameLoadStateChangeEventArgs(Runtime::GameLoad::GameState::Error), _errorMessage(std::move(errorMessage)), _errorCode(errorCode) {}
    const std::string& ErrorMessage() const { return _errorMessage; }
    int ErrorCode() const { return _errorCode; }

private:
    std::string _errorMessage;
    int _errorCode;
};

class GameJoiningGameWorldEventArgs final : public GameLoadStateChangeEventArgs {
public:
    GameJoiningGameWorldEventArgs() : GameLoadStateChangeEventArgs(Runtime::GameLoad::GameState::JoiningGameWorld) {}
};

class StudentBasedGameLoadStateChangeEventArgs : public GameLoadStateChangeEventArgs {
public:
    const std::string& StudentId() const { return _studentId; }

protected:
    StudentBasedGameLoadStateChangeEventArgs(Runtime::GameLoad::GameState state, std::string studentId)
        : GameLoadStateChangeEventArgs(state), _studentId(std::move(studentId)) {}

private:
    std::string _studentId;
};

class PreparingGameLoadEventArgs final : public StudentBasedGameLoadStateChangeEventArgs {
public:
    explicit PreparingGameLoadEventArgs(std::string studentId)
        : StudentBasedGameLoadStateChangeEventArgs(Runtime::GameLoad::GameState::PreparingLoad, std::move(studentId)) {}
};

class GameLoadingPlatformDataEventArgs final : public StudentBasedGameLoadStateChangeEventArgs {
public:
    explicit GameLoadingPlatformDataEventArgs(std::string studentId)
        : StudentBasedGameLoadStateChangeEventArgs(Runtime::GameLoad::GameState::LoadingPlatformData, std::move(studentId)) {}
};

class GameReadyEventArgs final : public StudentBasedGameLoadStateChangeEventArgs {
public:
    explicit GameReadyEventArgs(std::string studentId)
        : StudentBasedGameLoadStateChangeEventArgs(Runtime::GameLoad::GameState::GameReady, std::move(studentId)) {}
};

}  // namespace Runtime::GameLoad
