#pragma once

#include <vector>

#include "game/avatar/api/INewUserTasksRegistry.h"

namespace Game::Avatar {

// The plain registry: a list of providers in joining order, asked in that order.
class NewUserTasksRegistry final : public INewUserTasksRegistry {
public:
    void Register(INewUserTaskProvider* provider) override;
    void Unregister(INewUserTaskProvider* provider) override;
    bool IsAnyNewUserTaskPending() const override;

private:
    std::vector<INewUserTaskProvider*> _providers;
};

}  // namespace Game::Avatar
