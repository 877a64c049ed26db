#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Texture2D.h"
#include "base/results/APIResponse.h"

namespace Game::Account {

// Files a desktop browser offers, by name ("Image Files") and by their extensions without
// the dot ("png").
struct ExtensionFilter {
    std::string Name;
    std::vector<std::string> Extensions;
};

// The picked picture (none where a platform's picker has no loader).
using ImagePickResponse = Base::Results::APIResponse<std::shared_ptr<const Platform::Ui::Texture2D>>;

// Gets one image from the user in the platform's own way (a desktop file browser, a
// phone's gallery). Main thread only.
class IImagePicker {
public:
    virtual ~IImagePicker() = default;

    // Ends when the user has chosen or given up: a successful response with the texture,
    // a cancelled one when nothing was chosen or the token was cancelled, a failed one with
    // the reason otherwise; no response at all when the picker could not even ask.
    virtual Platform::Async::Task<std::optional<ImagePickResponse>> PickImageAsync(
        std::string title, std::string directory, std::vector<ExtensionFilter> extensions, bool multiSelect,
        Platform::Async::CancellationToken token) = 0;
};

}  // namespace Game::Account
