#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Ui/TextureLoader.h"
#include "game/account/api/FileBrowserEventArgs.h"
#include "game/account/api/IImagePicker.h"

namespace Game::Account {

// The desktop pickers: the file browser window chooses the files, the subclass loads them.
// One selection runs at a time: a new pick replaces the running one, whose caller gets a
// cancelled response (it would otherwise wait for ever), and a pick given up by its token
// closes the window it opened.
class FileBrowserImagePicker : public IImagePicker {
public:
    // Resolves the file browser's channels; the completion is heard from now on.
    explicit FileBrowserImagePicker(Platform::Di::IObjectResolver& resolver);
    ~FileBrowserImagePicker() override;
    FileBrowserImagePicker(const FileBrowserImagePicker&) = delete;
    FileBrowserImagePicker& operator=(const FileBrowserImagePicker&) = delete;

    Platform::Async::Task<std::optional<ImagePickResponse>> PickImageAsync(
        std::string title, std::string directory, std::vector<ExtensionFilter> extensions, bool multiSelect,
        Platform::Async::CancellationToken token) override;

    // The file browser's answer: the chosen paths are kept and the running selection ends.
    void OnOpenFilesComplete(bool selected, const std::string& singleFile, const std::vector<std::string>& files);

protected:
    // The texture of the chosen files (none where the platform has no loader); a failure
    // is an exception.
    virtual Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> LoadTextureAsync(
        std::vector<std::string> paths, Platform::Async::CancellationToken token) = 0;

private:
    Platform::Async::Task<std::optional<ImagePickResponse>> Pick(
        std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> selection, std::shared_ptr<const bool> alive,
        Platform::Async::CancellationToken token);

    std::shared_ptr<Platform::Bus::IPublisher<FileBrowserRequestEventArgs>> _browser;
    Platform::Bus::Subscription _completion;
    std::vector<std::string> _paths;
    std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> _fileSelectionTask;
    // False once the picker is destroyed: a pick it ended then touches it no more.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The desktop player's picker: the first chosen file, read as a regular file within the
// image layer's limits and decoded on the thread pool.
class StandaloneImagePicker final : public FileBrowserImagePicker {
public:
    explicit StandaloneImagePicker(Platform::Di::IObjectResolver& resolver);

protected:
    Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> LoadTextureAsync(
        std::vector<std::string> paths, Platform::Async::CancellationToken token) override;

private:
    Platform::Ui::ImageLoadLimits _limits;
};

// The store build's picker: it chooses a file but has no loader, so a pick yields no
// texture.
class UwpImagePicker final : public FileBrowserImagePicker {
public:
    using FileBrowserImagePicker::FileBrowserImagePicker;

protected:
    Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> LoadTextureAsync(
        std::vector<std::string> paths, Platform::Async::CancellationToken token) override;
};

}  // namespace Game::Account
