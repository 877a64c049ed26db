/*
 * Answers bus requests for a file with an in-game browser window. OnRequest stores the filters and
 * calls ShowFolder, which fills _entries and _folder; BuildRows turns the entries into buttons
 * carrying an index, and Choose and OnOpen use that state to navigate or finish. _open marks a
 * request still owed an answer. It is cleared before the window is hidden, because the hide
 * listener answers while it is set and would publish a second completion. OnConstruct has to run
 * before SubscribeToEvents, which uses the subscriber resolved there.
 */
#include "game/account/Pictures/FileBrowserWindow.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Account {

namespace fs = std::filesystem;

namespace {

using Looks = Game::Hud::HudLooks;

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char may hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Blank text gives an empty string. For " a b " first is 1 and last is 3, so substr(1, 3) keeps "a
// b" with its inner space.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The error_code overload does not throw for a missing or unreadable path; such a path simply
// counts as no folder.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// A given lookup replaces the process environment entirely: when it finds nothing, getenv is not
// tried.
std::optional<std::string> Lookup(const FileBrowserWindow::EnvironmentLookup& lookup, std::string_view name) {
    if (lookup) return lookup(name);
    // getenv needs a terminated string, which a string_view does not promise, hence the temporary
    // copy.
    const char* value = std::getenv(std::string(name).c_str());
    // A variable that is set but empty counts as unset.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures", the
// value quoted, "$HOME" standing for home.
std::optional<fs::path> XdgPictures(const fs::path& configHome, const fs::path& home) {
    // If the file cannot be opened, the first getline fails and the result is none.
    std::ifstream file(configHome / "user-dirs.dirs");
    std::string line;
    while (std::getline(file, line)) {
        line = Trimmed(line);
        static constexpr std::string_view Key = "XDG_PICTURES_DIR=";
        // rfind from position 0 matches only at the start of the line, so a line commented out
        // with "#" is skipped.
        if (line.rfind(Key, 0) != 0) continue;
        std::string value = line.substr(Key.size());
        // The size check keeps a lone quote from being taken as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // For "$HOME/Pictures" substr(5) is "/Pictures". relative_path drops the leading slash,
        // since joining an absolute path would replace home instead of extending it.
        if (value.rfind("$HOME", 0) == 0) return home / fs::path(value.substr(5)).relative_path();
        if (!value.empty() && value.front() == '/') return fs::path(value);
        // The first line with the key decides: a value that is neither under $HOME nor absolute
        // gives none, and later lines are not read.
        return std::nullopt;
    }
    return std::nullopt;
}

Platform::Ui::Label& AddCaption(Platform::Ui::RectTransform& rect, const std::string& text) {
    Platform::Ui::RectTransform& caption =
        Platform::Ui::UIObjects::CreateFromTopLeft("Caption", rect, {16.0f, 0.0f}, rect.GetSizeDelta());
    auto* label = caption.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(22.0f);
    label->SetColor(Looks::DarkText);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    // The caption lies over its row, so it must let clicks through to the row's button.
    label->SetRaycastTarget(false);
    label->SetRichText(true);
    Game::UI::RichTextEscaping::SetOutsideText(*label, text);
    return *label;
}

}  // namespace

fs::path FileBrowserWindow::StartFolder(const EnvironmentLookup& lookup) {
    const std::optional<std::string> homeText = Lookup(lookup, "HOME");
    if (!homeText) {
        std::error_code error;
        return fs::current_path(error);
    }
    const fs::path home = *homeText;
    const std::optional<std::string> configText = Lookup(lookup, "XDG_CONFIG_HOME");
    const fs::path configHome = configText ? fs::path(*configText) : home / ".config";
    // A configured folder that does not exist is passed over, and the search goes on with the next
    // candidate.
    if (const std::optional<fs::path> pictures = XdgPictures(configHome, home); pictures && IsFolder(*pictures))
        return *pictures;
    if (IsFolder(home / "Pictures")) return home / "Pictures";
    return home;
}

// An empty filter list admits nothing. "Photo.PNG" has the extension ".PNG", compared as "png";
// for "a.tar.gz" only "gz" counts.
bool FileBrowserWindow::Admits(const std::vector<ExtensionFilter>& filters, const fs::path& file) {
    std::string extension = file.extension().string();
    // Must precede substr(1), which would throw on an empty string.
    if (extension.empty()) return false;
    extension = Lower(extension.substr(1));
    for (const ExtensionFilter& filter : filters) {
        for (const std::string& admitted : filter.Extensions) {
            if (Lower(admitted) == extension) return true;
        }
    }
    return false;
}

void FileBrowserWindow::OnConstruct() {
    _requests = Resolver().Resolve<Platform::Bus::ISubscriber<FileBrowserRequestEventArgs>>();
    _completion = Resolver().Resolve<Platform::Bus::IPublisher<FileBrowserCompletedEventArgs>>();
    // The services above are resolved on each call, but the listeners below are added once; a
    // second set would handle each click twice.
    if (_bound) return;
    _bound = true;
    if (Platform::Ui::Button* button = openButton.Get()) (void)button->GetOnClick().AddListener([this] { OnOpen(); });
    if (Platform::Ui::Button* button = cancelButton.Get())
        (void)button->GetOnClick().AddListener([this] { OnCancel(); });
    if (Platform::Ui::InputField* field = pathField.Get())
        (void)field->GetOnSubmit().AddListener([this](const std::string&) { OnOpen(); });
    // Closed some other way (its dimmer, a closing of every window): the pick gets no file.
    if (Game::UI::UIPopup* window = popup.Get()) {
        // The id is kept so that OnDestroy can remove this listener, which captures this.
        _hideListener = window->onHide.AddListener([this] {
            if (_open) Complete(false, {});
        });
    }
}

std::vector<Platform::Bus::Subscription> FileBrowserWindow::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _requests->Subscribe([this](const FileBrowserRequestEventArgs& request) { OnRequest(request); }));
    return subscriptions;
}

void FileBrowserWindow::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    if (Game::UI::UIPopup* window = popup.Get(); window && _hideListener) window->onHide.RemoveListener(*_hideListener);
    // The pick waiting for this window is not left waiting.
    if (_open && _completion) {
        // Cleared before publishing, so a handler that calls back into this window finds no
        // request pending.
        _open = false;
        _completion->Publish(FileBrowserCompletedEventArgs{});
    }
}

void FileBrowserWindow::OnRequest(const FileBrowserRequestEventArgs& request) {
    if (dynamic_cast<const CloseFileBrowserEventArgs*>(&request)) {
        // With _open cleared first, the hide listener stays silent and no completion is published.
        _open = false;
        Hide();
        return;
    }
    const auto* open = dynamic_cast<const OpenFileBrowserEventArgs*>(&request);
    if (!open) return;
    // Has to be stored before ShowFolder below, which filters the files with it.
    _filters = open->Filters;
    if (Platform::Ui::Label* title = titleText.Get()) Game::UI::RichTextEscaping::SetOutsideText(*title, open->Title);
    if (Platform::Ui::InputField* field = pathField.Get()) field->SetTextWithoutNotify(open->DefaultFileName);
    // Cleared before ShowFolder, which may put its own message there when the folder cannot be
    // read.
    ShowError("");
    ShowFolder(!open->Directory.empty() && IsFolder(open->Directory) ? fs::path(open->Directory) : StartFolder());
    _open = true;
    if (Game::UI::UIPopup* window = popup.Get()) window->Toggle(true);
}

void FileBrowserWindow::ShowFolder(fs::path folder) {
    std::error_code error;
    // lexically_normal resolves ".." in the text alone, without following links: "/a/b/../c"
    // becomes "/a/c". If absolute fails, the folder is used as it was given.
    fs::path absolute = fs::absolute(folder, error).lexically_normal();
    if (!error) folder = std::move(absolute);
    _folder = folder;
    _entries.clear();
    std::vector<Entry> folders;
    std::vector<Entry> files;
    std::size_t hidden = 0;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    // A failed read does not stop the method: the rest still runs, so the ".." row is there to
    // leave the folder by.
    if (error) ShowError("This folder cannot be read: " + error.message());
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (name.empty() || name.front() == '.') continue;
        // A separate error code, so that one entry whose type cannot be read does not end the
        // loop, which stops on error.
        std::error_code kind;
        if (it->is_directory(kind)) {
            folders.push_back({name, path, true});
        } else if (Admits(_filters, path)) {
            files.push_back({name, path, false});
        }
    }
    const auto byName = [](const Entry& a, const Entry& b) { return Lower(a.Name) < Lower(b.Name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // The parent of a root is the root itself, so the comparison keeps ".." out of the listing
    // there. The row goes in before the others and counts towards maxEntries.
    if (folder.has_parent_path() && folder.parent_path() != folder)
        _entries.push_back({"..", folder.parent_path(), true});
    // Folders go first, so files are the first to be cut. With a limit of 300, "..", 10 folders
    // and 400 files, 289 files are listed and 111 counted as hidden.
    for (auto* group : {&folders, &files}) {
        for (Entry& entry : *group) {
            if (_entries.size() >= maxEntries) {
                ++hidden;
                continue;
            }
            _entries.push_back(std::move(entry));
        }
    }
    if (Platform::Ui::Label* label = folderText.Get()) {
        std::string text = folder.string();
        if (hidden > 0) text += " (" + std::to_string(hidden) + " more not shown)";
        Game::UI::RichTextEscaping::SetOutsideText(*label, text);
    }
    BuildRows();
}

// Runs after each change of _entries, because every row's click handler holds an index into that
// vector.
void FileBrowserWindow::BuildRows() {
    Platform::Ui::RectTransform* container = entriesContainer.Get();
    if (!container) return;
    // The loop ends only because DestroyImmediate takes the child away at once and so lowers
    // ChildCount.
    while (container->GetTransform().ChildCount() > 0)
        Platform::Engine::GameObject::DestroyImmediate(container->GetTransform().GetChild(0)->GetGameObject());
    const float width = container->GetSizeDelta().x;
    // As tall as its rows, so that the viewport scrolls what does not fit.
    container->SetSizeDelta({width, static_cast<float>(_entries.size()) * entryHeight});
    // With the default entryHeight of 44, row 2 starts at 88 and is 40 high, which leaves a gap of
    // 4 before row 3.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        Platform::Ui::RectTransform& row = Platform::Ui::UIObjects::CreateFromTopLeft(
            "Entry", *container, {0.0f, static_cast<float>(index) * entryHeight}, {width, entryHeight - 4.0f});
        auto* plate = row.GetGameObject().AddComponent<Platform::Ui::Image>();
        plate->SetColor(entry.Folder ? Platform::Engine::Color{0.85f, 0.9f, 1.0f, 1.0f} : Looks::Field);
        auto* button = row.GetGameObject().AddComponent<Platform::Ui::Button>();
        button->SetTargetGraphic(plate);
        AddCaption(row, entry.Folder ? entry.Name + "/" : entry.Name);
        (void)button->GetOnClick().AddListener([this, index] { Choose(index); });
    }
}

void FileBrowserWindow::Choose(std::size_t entry) {
    if (entry >= _entries.size()) return;
    // Copied, because ShowFolder clears the vector that holds the entry.
    const Entry chosen = _entries[entry];
    ShowError("");
    if (chosen.Folder) {
        if (Platform::Ui::InputField* field = pathField.Get()) field->SetTextWithoutNotify("");
        ShowFolder(chosen.Path);
        return;
    }
    // Choosing a file only fills the field; the request is answered when OnOpen reads the path
    // back.
    if (Platform::Ui::InputField* field = pathField.Get()) field->SetTextWithoutNotify(chosen.Path.string());
}

void FileBrowserWindow::OnOpen() {
    // The Open button and the path field's submit both lead here; without a pending request
    // neither does anything.
    if (!_open) return;
    std::string typed = pathField.Get() ? Trimmed(pathField.Get()->GetText()) : std::string();
    if (typed.empty()) {
        ShowError("Choose a file or type its path.");
        return;
    }
    // Only a leading "~" standing alone or before a slash is expanded: with HOME "/home/x",
    // "~/a.png" becomes "/home/x/a.png", while "~a" stays as typed.
    if (typed == "~" || typed.rfind("~/", 0) == 0) {
        if (const char* home = std::getenv("HOME")) typed = std::string(home) + typed.substr(1);
    }
    fs::path path(typed);
    // A relative path is taken from the folder on display, not from the working folder of the
    // process.
    if (path.is_relative()) path = _folder / path;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // The window stays open with the typed text in place, so the path can be corrected.
    if (error || !fs::exists(status)) {
        ShowError("No such file or folder: " + typed);
        return;
    }
    // A folder is navigation, not an answer: the field is emptied and the request stays pending.
    if (fs::is_directory(status)) {
        if (Platform::Ui::InputField* field = pathField.Get()) field->SetTextWithoutNotify("");
        ShowError("");
        ShowFolder(path);
        return;
    }
    // Whatever else the path is, the picker's loader decides (it refuses what is no
    // regular file at once).
    Complete(true, path.lexically_normal().string());
}

void FileBrowserWindow::OnCancel() {
    if (_open) Complete(false, {});
}

void FileBrowserWindow::ShowError(const std::string& text) {
    if (Platform::Ui::Label* label = errorText.Get()) Game::UI::RichTextEscaping::SetOutsideText(*label, text);
}

// Clears _open, hides, then publishes. The first step keeps the hide listener from calling back in
// here; the last lets subscribers find the window already closed and ask for another file.
void FileBrowserWindow::Complete(bool selected, const std::string& file) {
    _open = false;
    Hide();
    FileBrowserCompletedEventArgs args;
    args.Selected = selected;
    if (selected) {
        args.SingleFile = file;
        args.Files = {file};
    }
    if (_completion) _completion->Publish(args);
}

void FileBrowserWindow::Hide() {
    if (Game::UI::UIPopup* window = popup.Get()) {
        if (window->IsVisible()) window->Toggle(false);
    }
}

}  // namespace Game::Account
