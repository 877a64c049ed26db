/*
 * Returns an already finished task holding an error response and reads none of its arguments, so
 * callers can await it like any other picker.
 */
#include "game/account/Pictures/EmptyImagePicker.h"

namespace Game::Account {

Platform::Async::Task<std::optional<ImagePickResponse>> EmptyImagePicker::PickImageAsync(
    std::string, std::string, std::vector<ExtensionFilter>, bool, Platform::Async::CancellationToken) {
    return Platform::Async::FromResult(std::optional<ImagePickResponse>(ImagePickResponse::FromError("No Picker")));
}

}  // namespace Game::Account
