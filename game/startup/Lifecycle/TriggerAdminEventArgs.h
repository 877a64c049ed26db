#pragma once

namespace Runtime::Lifecycle {

// The player asked for the administrator panel.
class TriggerAdminEventArgs {};

}  // namespace Runtime::Lifecycle
