#pragma once

#include <exception>

namespace Game::GameServices {

// Whether a failed save was refused for what its request carried rather than for the
// state of the service: a value or a request too large (TooLarge, HTTP 413), more keys
// than the player may hold (KeyLimitExceeded) or a key outside the allowed form
// (InvalidArgument), looked for through nested failures. The same values sent one by
// one may still be stored, all but the ones at fault; a time-out, a lost connection or
// a busy service is no such refusal, and one by one would only fail the same way.
bool IsRefusedAsAWhole(const std::exception_ptr& failure);

}  // namespace Game::GameServices
