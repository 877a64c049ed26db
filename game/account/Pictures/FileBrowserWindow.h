#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "game/account/api/FileBrowserEventArgs.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Account {

// The desktop's file browser, a window of the game's own UI: the folders and the files the
// request's filters admit in the current folder, a path field for a typed file or folder,
// Open and Cancel. It opens on an OpenFileBrowserEventArgs (in its folder, else the user's
// pictures folder, else home) and answers each opening once with a
// FileBrowserCompletedEventArgs: the chosen file, or nothing when it is cancelled or
// closed otherwise; a CloseFileBrowserEventArgs closes it without an answer.
class FileBrowserWindow : public Game::World::CompositeSubscriberComponent {
public:
    // One entry of the listing: a folder (".." the parent) or an admitted file.
    struct Entry {
        std::string Name;
        std::filesystem::path Path;
        bool Folder = false;
    };
    using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

    Platform::Engine::ObjectHandle<Game::UI::UIPopup> popup;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> titleText;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> folderText;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> errorText;
    Platform::Engine::ObjectHandle<Platform::Ui::InputField> pathField;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> entriesContainer;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> openButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> cancelButton;
    // A folder of tens of thousands of files would build as many rows: the listing stops
    // here and says how many more there are (type a path to reach them).
    std::size_t maxEntries = 300;
    float entryHeight = 44.0f;

    // XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config without it), when
    // that folder exists; else ~/Pictures when it exists; else home; else the working folder.
    static std::filesystem::path StartFolder(const EnvironmentLookup& lookup = {});
    // A file's extension (without the dot, any case) is among the filters' extensions.
    static bool Admits(const std::vector<ExtensionFilter>& filters, const std::filesystem::path& file);

    bool IsOpen() const { return _open; }
    const std::filesystem::path& CurrentFolder() const { return _folder; }
    const std::vector<Entry>& Entries() const { return _entries; }
    // Opens a folder of the listing, or puts a file's path in the path field.
    void Choose(std::size_t entry);
    // Open: a typed folder is listed, a typed or chosen file answers the request.
    void OnOpen();
    void OnCancel();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    void OnRequest(const FileBrowserRequestEventArgs& request);
    void ShowFolder(std::filesystem::path folder);
    void BuildRows();
    void ShowError(const std::string& text);
    void Complete(bool selected, const std::string& file);
    void Hide();

    std::shared_ptr<Platform::Bus::ISubscriber<FileBrowserRequestEventArgs>> _requests;
    std::shared_ptr<Platform::Bus::IPublisher<FileBrowserCompletedEventArgs>> _completion;
    std::vector<ExtensionFilter> _filters;
    std::filesystem::path _folder;
    std::vector<Entry> _entries;
    std::optional<Platform::Ui::UIEvent<>::ListenerId> _hideListener;
    bool _open = false;
    bool _bound = false;
};

}  // namespace Game::Account
