#pragma once

#include "game/account/api/IImagePicker.h"

namespace Game::Account {

// The picker of a program that cannot ask the user for an image (the server, a platform
// without a picker): every pick fails at once with "No Picker".
class EmptyImagePicker final : public IImagePicker {
public:
    Platform::Async::Task<std::optional<ImagePickResponse>> PickImageAsync(
        std::string title, std::string directory, std::vector<ExtensionFilter> extensions, bool multiSelect,
        Platform::Async::CancellationToken token) override;
};

}  // namespace Game::Account
