#pragma once

namespace Game::Avatar {

// The parts of a look that quest conditions wait on. Each name equals, ignoring case, the
// JSON member of the record field it stands for ("hair", "selectedWeapon", ...).
enum class AvatarComponent {
    BaseAvatarName = 0,
    Hair = 1,
    SelectedShield = 2,
    SelectedWeapon = 3,
    AvatarGlasses = 4,
    HatOrHelmet = 5,
    MaskName = 6,
    Backpack = 7,
};

enum class AvatarCustomizationState {
    None = 0,
    Start = 1,
    Update = 2,
    End = 3,
};

// The body region a change concerns; it picks the customisation camera.
enum class AvatarCustomizationUpdateSection {
    FullBody = 0,
    Head = 1,
    Back = 2,
};

}  // namespace Game::Avatar
