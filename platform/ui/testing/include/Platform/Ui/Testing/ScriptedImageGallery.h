#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Ui/IImageGallery.h"
#include "Platform/Ui/TextureLoader.h"

namespace Platform::Ui::Testing {

// The gallery as a test scripts it: the permission now and after the one request, the
// path the chooser answers (empty: nothing chosen), and the pictures its loader knows by
// path, made smaller through the image layer as a phone's loader would. A load may be held
// until the test releases it. Every call is recorded.
class ScriptedImageGallery final : public IImageGallery {
public:
    bool Granted = true;
    // What the user answers to the request.
    bool GrantOnRequest = false;
    std::string ChosenPath;
    std::map<std::string, std::shared_ptr<const Texture2D>> Pictures;
    // True: loads wait for ReleaseLoad (or their token).
    bool HoldLoads = false;

    int PermissionRequests = 0;
    std::vector<std::string> PickTitles;
    std::vector<std::string> PickMimeTypes;
    std::vector<std::pair<std::string, int>> Loads;

    bool HasReadImagesPermission() override { return Granted; }
    Async::Task<void> RequestReadImagesPermissionAsync(Async::CancellationToken) override {
        ++PermissionRequests;
        Granted = GrantOnRequest;
        return Async::CompletedTask();
    }
    Async::Task<std::string> PickImageAsync(std::string title, std::string mimeType,
                                            Async::CancellationToken) override {
        PickTitles.push_back(std::move(title));
        PickMimeTypes.push_back(std::move(mimeType));
        return Async::FromResult(ChosenPath);
    }
    Async::Task<TextureLoadResult> LoadImageAsync(std::string path, int maxSize,
                                                  Async::CancellationToken token) override {
        Loads.emplace_back(path, maxSize);
        TextureLoadResult result;
        if (const auto found = Pictures.find(path); found != Pictures.end()) {
            result.Loaded = TextureLoader::ScaleToFit(found->second, maxSize);
        } else {
            result.Error = "Cannot load the picture '" + path + "': it is not in the gallery";
        }
        if (!HoldLoads) return Async::FromResult(std::move(result));
        _held.emplace();
        _heldResult = std::move(result);
        return Async::WaitWithCancellation(_held->GetTask(), std::move(token));
    }

    // Ends the held load with its answer.
    void ReleaseLoad() {
        if (_held) _held->TrySetResult(std::move(_heldResult));
    }

private:
    std::optional<Async::TaskCompletionSource<TextureLoadResult>> _held;
    TextureLoadResult _heldResult;
};

}  // namespace Platform::Ui::Testing
