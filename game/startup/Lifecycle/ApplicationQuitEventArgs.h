#pragma once

namespace Runtime::Lifecycle {

// The program is quitting: the last chance to say goodbye to peers.
class ApplicationQuitEventArgs {};

}  // namespace Runtime::Lifecycle
