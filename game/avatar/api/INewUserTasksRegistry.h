#pragma once

namespace Game::Avatar {

// Something a new student still has to do (choose a look, ...).
class INewUserTaskProvider {
public:
    virtual ~INewUserTaskProvider() = default;

    virtual bool IsNewUserTaskPending() const = 0;
};

// The tasks a new student still has to do, asked of every provider that joined. The
// registry only points at its providers: each leaves before it goes.
class INewUserTasksRegistry {
public:
    virtual ~INewUserTasksRegistry() = default;

    // A provider already registered, or none, changes nothing.
    virtual void Register(INewUserTaskProvider* provider) = 0;
    virtual void Unregister(INewUserTaskProvider* provider) = 0;
    virtual bool IsAnyNewUserTaskPending() const = 0;
};

}  // namespace Game::Avatar
