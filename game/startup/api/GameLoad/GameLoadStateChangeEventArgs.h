/*
 * Gives each announced game state its own type, whose constructor fixes the GameState value, so a
 * subscriber can test GameState() and then cast to the matching class for its fields. The
 * constructors of the two base classes are protected, which leaves only the final classes to be
 * created. The student id is shared through the intermediate base, while the error type carries a
 * message and a code instead.
 */
#pragma once

#include <string>

#include "game/startup/api/GameLoad/GameState.h"

namespace Game::Startup {

// The family of game-state announcements; one broker carries all of them and
// subscribers look at GameState (and the subclass for its fields).
class GameLoadStateChangeEventArgs {
public:
    // GameManager hands these objects on as shared pointers to the base; having a virtual function
    // is also what lets a subscriber use dynamic_cast.
    virtual ~GameLoadStateChangeEventArgs() = default;
    Game::Startup::GameState GameState() const { return _state; }

protected:
    explicit GameLoadStateChangeEventArgs(Game::Startup::GameState state) : _state(state) {}

private:
    // The enum is written with its namespace because the GameState() member hides the short name
    // inside the class.
    Game::Startup::GameState _state;
};

class UpdateCheckGameStateEventArgs final : public GameLoadStateChangeEventArgs {
public:
    UpdateCheckGameStateEventArgs() : GameLoadStateChangeEventArgs(Game::Startup::GameState::UpdateCheck) {}
};

class GameAuthStateEventArgs final : public GameLoadStateChangeEventArgs {
public:
    GameAuthStateEventArgs() : GameLoadStateChangeEventArgs(Game::Startup::GameState::Authentication) {}
};

// The code comes either from GameLoadErrorCodes or from the exception that failed the step.
class GameLoadErrorEventArgs final : public GameLoadStateChangeEventArgs {
public:
    GameLoadErrorEventArgs(std::string errorMessage, int errorCode)
        : GameLoadStateChangeEventArgs(Game::Startup::GameState::Error),
          _errorMessage(std::move(errorMessage)),
          _errorCode(errorCode) {}
    const std::string& ErrorMessage() const { return _errorMessage; }
    int ErrorCode() const { return _errorCode; }

private:
    std::string _errorMessage;
    int _errorCode;
};

class GameJoiningGameWorldEventArgs final : public GameLoadStateChangeEventArgs {
public:
    GameJoiningGameWorldEventArgs() : GameLoadStateChangeEventArgs(Game::Startup::GameState::JoiningGameWorld) {}
};

// Casting to this type covers the preparing, loading and ready states alike when a subscriber only
// needs the student.
class StudentBasedGameLoadStateChangeEventArgs : public GameLoadStateChangeEventArgs {
public:
    const std::string& StudentId() const { return _studentId; }

protected:
    StudentBasedGameLoadStateChangeEventArgs(Game::Startup::GameState state, std::string studentId)
        : GameLoadStateChangeEventArgs(state), _studentId(std::move(studentId)) {}

private:
    std::string _studentId;
};

class PreparingGameLoadEventArgs final : public StudentBasedGameLoadStateChangeEventArgs {
public:
    explicit PreparingGameLoadEventArgs(std::string studentId)
        : StudentBasedGameLoadStateChangeEventArgs(Game::Startup::GameState::PreparingLoad, std::move(studentId)) {}
};

class GameLoadingPlatformDataEventArgs final : public StudentBasedGameLoadStateChangeEventArgs {
public:
    explicit GameLoadingPlatformDataEventArgs(std::string studentId)
        : StudentBasedGameLoadStateChangeEventArgs(Game::Startup::GameState::LoadingPlatformData,
                                                   std::move(studentId)) {}
};

class GameReadyEventArgs final : public StudentBasedGameLoadStateChangeEventArgs {
public:
    explicit GameReadyEventArgs(std::string studentId)
        : StudentBasedGameLoadStateChangeEventArgs(Game::Startup::GameState::GameReady, std::move(studentId)) {}
};

}  // namespace Game::Startup
