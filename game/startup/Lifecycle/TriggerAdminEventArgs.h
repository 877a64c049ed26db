#pragma once

namespace Game::Startup {

// The player asked for the administrator panel.
class TriggerAdminEventArgs {};

}  // namespace Game::Startup
