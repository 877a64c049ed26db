/*
 * Turns a request and a later completion event on the bus into one awaitable pick. PickImageAsync
 * installs a fresh completion source and publishes the request, OnOpenFilesComplete stores the
 * paths and completes that source, and Pick then wakes, has the subclass load the texture and
 * wraps the outcome. _paths and _fileSelectionTask are shared by successive picks, so Pick holds
 * its own source and copies the paths before loading.
 */
#include "game/account/Pictures/FileBrowserImagePicker.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/OperationCanceledException.h"

namespace Game::Account {

FileBrowserImagePicker::FileBrowserImagePicker(Platform::Di::IObjectResolver& resolver)
    : _browser(resolver.Resolve<Platform::Bus::IPublisher<FileBrowserRequestEventArgs>>()) {
    // The handler captures the bare this pointer, so the subscription must not outlive the picker;
    // the destructor disposes it.
    _completion = resolver.Resolve<Platform::Bus::ISubscriber<FileBrowserCompletedEventArgs>>()->Subscribe(
        [this](const FileBrowserCompletedEventArgs& args) {
            OnOpenFilesComplete(args.Selected, args.SingleFile, args.Files);
        });
}

FileBrowserImagePicker::~FileBrowserImagePicker() {
    *_alive = false;
    _completion.Dispose();
    // Comes after _alive is cleared, because cancelling may resume Pick at once, and Pick consults
    // that flag before it touches a member.
    if (_fileSelectionTask) _fileSelectionTask->TrySetCanceled();
}

void FileBrowserImagePicker::OnOpenFilesComplete(bool selected, const std::string& singleFile,
                                                 const std::vector<std::string>& files) {
    _paths.clear();
    if (selected) {
        _paths = files;
        // The single file counts only when the list is empty: no files and "a.png" gives one path,
        // while a filled list is taken as it is.
        if (_paths.empty() && !singleFile.empty()) _paths.push_back(singleFile);
    }
    // The result is true even when nothing was selected; the empty _paths tells Pick so. The paths
    // are set first because completing the source may resume the waiter immediately.
    if (_fileSelectionTask) _fileSelectionTask->TrySetResult(true);
}

Platform::Async::Task<std::optional<ImagePickResponse>> FileBrowserImagePicker::PickImageAsync(
    std::string title, std::string directory, std::vector<ExtensionFilter> extensions, bool multiSelect,
    Platform::Async::CancellationToken token) {
    _paths.clear();
    // The running selection is replaced: its caller learns it was given up.
    if (_fileSelectionTask) _fileSelectionTask->TrySetCanceled();
    _fileSelectionTask = std::make_shared<Platform::Async::TaskCompletionSource<bool>>();
    auto selection = _fileSelectionTask;
    OpenFileBrowserEventArgs open;
    open.Title = std::move(title);
    open.Directory = std::move(directory);
    open.MultiSelect = multiSelect;
    open.Filters = std::move(extensions);
    // Published only after the new source is in place, so an answer that arrives during this call
    // still finds the selection it belongs to.
    _browser->Publish(open);
    return Pick(std::move(selection), _alive, std::move(token));
}

// Waits for the window's answer (or the token, or a newer pick), then loads what was
// chosen; every outcome is a response.
Platform::Async::Task<std::optional<ImagePickResponse>> FileBrowserImagePicker::Pick(
    std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> selection, std::shared_ptr<const bool> alive,
    Platform::Async::CancellationToken token) {
    bool givenUp = false;
    std::optional<ImagePickResponse> response;
    try {
        // The wait ends by an answer, by the token or by cancellation of the source; the last two
        // arrive as an exception caught below.
        Platform::Async::Task<bool> waiting = Platform::Async::WaitWithCancellation(selection->GetTask(), token);
        co_await waiting;
        if (!*alive) co_return ImagePickResponse::FromCancelled();
        // A copy, since a newer pick clears _paths while this one may still be loading.
        std::vector<std::string> paths = _paths;
        if (paths.empty()) {
            response = ImagePickResponse::FromCancelled();
        } else {
            Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> loading =
                LoadTextureAsync(std::move(paths), token);
            std::shared_ptr<const Platform::Ui::Texture2D> texture = co_await loading;
            response = ImagePickResponse::FromResult(std::move(texture));
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        givenUp = true;
        response = ImagePickResponse::FromCancelled();
    } catch (...) {
        response = ImagePickResponse::FromException(std::current_exception());
    }
    // A pick its caller gave up closes the window it opened, unless a newer pick owns it.
    if (givenUp && *alive && token.IsCancellationRequested() && _fileSelectionTask == selection) {
        // With the source already cancelled, a completion that follows the close request can no
        // longer change this selection's outcome.
        selection->TrySetCanceled();
        _browser->Publish(CloseFileBrowserEventArgs());
    }
    co_return response;
}

StandaloneImagePicker::StandaloneImagePicker(Platform::Di::IObjectResolver& resolver)
    : FileBrowserImagePicker(resolver) {}

Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> StandaloneImagePicker::LoadTextureAsync(
    std::vector<std::string> paths, Platform::Async::CancellationToken token) {
    // Needs at least one path, which Pick ensures by answering an empty list itself. A relative
    // path is resolved against the current directory.
    const std::filesystem::path path = std::filesystem::absolute(paths.front());
    Platform::Async::Task<Platform::Ui::TextureLoadResult> loading =
        Platform::Ui::TextureLoader::LoadFromFileAsync(path, _limits, token);
    Platform::Ui::TextureLoadResult loaded = co_await loading;
    // Pick catches this and turns it into a response, so the picker's caller sees no exception.
    if (!loaded.Ok()) throw std::runtime_error(loaded.Error);
    co_return loaded.Loaded;
}

Platform::Async::Task<std::shared_ptr<const Platform::Ui::Texture2D>> UwpImagePicker::LoadTextureAsync(
    std::vector<std::string>, Platform::Async::CancellationToken) {
    // The null texture is wrapped by Pick as a result, not as an error or a cancellation.
    return Platform::Async::FromResult(std::shared_ptr<const Platform::Ui::Texture2D>());
}

}  // namespace Game::Account
