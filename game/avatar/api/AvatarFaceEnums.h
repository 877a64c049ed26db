#pragma once

namespace Game::Avatar {

// The faces a kid model can make: a texture and a pose of the eyebrows.
enum class Emotions {
    Default = 0,
    Smirking = 1,
    Smiling = 2,
    Surprised = 3,
    Disgusted = 4,
    Frowning = 5,
    Crying = 6,
    Angry = 7,
    Winking = 8,
};

// The eyebrow pose a record chooses ("avatarEyebrowType").
enum class EyebrowType {
    Default = 0,
    SmirkLeftBrow = 1,
    SmirkBrow = 2,
    SadBrow = 3,
    SurprisedBrow = 4,
    CryBrow = 5,
    DisgustBrow = 6,
    AngerBrow = 7,
    Wink = 8,
};

}  // namespace Game::Avatar
