#pragma once

#include <memory>

#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Account {

class FileBrowserWindow;

// The file browser window as the UI scene holds it: a popup "FileBrowserWindow" whose
// view holds Title, Folder, Entries (a scrolled viewport whose Content holds the listing's
// rows), PathField, ErrorText and the OpenButton and CancelButton.
class FileBrowserContent {
public:
    static FileBrowserWindow& BuildFileBrowser(Platform::Ui::RectTransform& canvas,
                                               std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
};

}  // namespace Game::Account
