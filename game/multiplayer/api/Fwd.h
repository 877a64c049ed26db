#pragma once

namespace Game::Multiplayer {

// The area offers no contract yet: these are its implementation's, for the composition root.
class SinglePlayerModuleLifetimeScope;
class SinglePlayerSpawnerService;

}  // namespace Game::Multiplayer
