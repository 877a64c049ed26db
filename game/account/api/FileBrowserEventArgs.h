#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/account/api/IImagePicker.h"

namespace Game::Account {

// What the desktop pickers ask of the file browser window, on one channel: open it, or
// close it (the pick it served was given up).
class FileBrowserRequestEventArgs {
public:
    virtual ~FileBrowserRequestEventArgs() = default;
};

// Open the window to choose files the filters admit, starting in Directory (empty: the
// user's pictures folder).
class OpenFileBrowserEventArgs final : public FileBrowserRequestEventArgs {
public:
    std::string Title;
    std::string Directory;
    std::string DefaultFileName;
    bool MultiSelect = false;
    std::vector<ExtensionFilter> Filters;
};

// Close the window without an answer.
class CloseFileBrowserEventArgs final : public FileBrowserRequestEventArgs {};

// The window's answer: Selected with the chosen files (SingleFile the first, Files all of
// them, absolute paths), or not selected with none.
class FileBrowserCompletedEventArgs {
public:
    bool Selected = false;
    std::string SingleFile;
    std::vector<std::string> Files;
};

}  // namespace Game::Account
