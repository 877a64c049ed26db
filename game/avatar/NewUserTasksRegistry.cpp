/*
 * Keeps a duplicate-free list of providers it does not own, so one must be unregistered before it
 * is destroyed, and tells whether some provider has a task pending.
 */
#include "game/avatar/NewUserTasksRegistry.h"

#include <algorithm>

namespace Game::Avatar {

void NewUserTasksRegistry::Register(INewUserTaskProvider* provider) {
    if (!provider || std::find(_providers.begin(), _providers.end(), provider) != _providers.end()) return;
    _providers.push_back(provider);
}

void NewUserTasksRegistry::Unregister(INewUserTaskProvider* provider) { std::erase(_providers, provider); }

bool NewUserTasksRegistry::IsAnyNewUserTaskPending() const {
    // An empty list answers false.
    return std::any_of(_providers.begin(), _providers.end(),
                       [](const INewUserTaskProvider* provider) { return provider->IsNewUserTaskPending(); });
}

}  // namespace Game::Avatar
