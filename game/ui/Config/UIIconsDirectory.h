#pragma once

#include "Platform/Json/Members.h"
#include "game/ui/api/Config/UIPicture.h"

namespace Game::UI {

// Shared icons of the window kit (content/config/ui/UIIconsDirectory.json).
struct UIIconsDirectory {
    UIPicture CrossIcon;
    UIPicture CheckIcon;
};

KORVO_JSON_MEMBERS(UIIconsDirectory, Platform::Json::Member("CrossIcon", &UIIconsDirectory::CrossIcon),
                   Platform::Json::Member("CheckIcon", &UIIconsDirectory::CheckIcon))

}  // namespace Game::UI
