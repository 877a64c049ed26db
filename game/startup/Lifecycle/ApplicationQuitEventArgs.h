#pragma once

namespace Game::Startup {

// The program is quitting: the last chance to say goodbye to peers.
class ApplicationQuitEventArgs {};

}  // namespace Game::Startup
