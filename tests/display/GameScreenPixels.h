#pragma once

#include <cstdint>

namespace App::Testing {

// What the game's screens draw today, at known pixels of its 1280 x 720 window (x and
// y from the top left, as an image viewer shows them). When a screen's looks change on
// purpose, its rows here change with it: open the picture the test keeps in the build
// folder (display-test/game-screens) and read the new colours off it.
struct ScreenPixel {
    const char* Screen;  // "loading", "hud", "shop" or an account screen
    int X;
    int Y;
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;
    const char* What;
};

inline constexpr int ScreenWidth = 1280;
inline constexpr int ScreenHeight = 720;
// Mesa's software rasteriser draws the same pixels every run; this leaves room for its
// rounding of blended edges, not for another colour.
inline constexpr int ColourTolerance = 6;

inline constexpr ScreenPixel GameScreenPixels[] = {
    // The loading screen covers the whole window with its backdrop, lighter at the top and
    // darker at the bottom. At this frame the student is still signing in, so the screen
    // shows only the soft disc where the ring of dots stands while a load runs (the ring,
    // the help panel and the log-out button come with the later states).
    {"loading", 5, 5, 25, 38, 69, "the loading screen's backdrop, top left, at its lightest"},
    {"loading", 1274, 714, 10, 13, 23, "the loading screen's backdrop, bottom right, at its darkest"},
    {"loading", 300, 600, 13, 17, 31, "the loading screen's backdrop over the world"},
    {"loading", 640, 150, 22, 33, 59, "the loading screen's backdrop over the HUD's top"},
    {"loading", 640, 347, 36, 51, 87, "the disc behind the ring, at the centre"},
    {"loading", 560, 347, 36, 51, 87, "the disc behind the ring, left of the centre"},
    {"loading", 480, 347, 18, 26, 47, "the backdrop just left of the disc"},
    // Once the game is ready the loading screen has gone: the world camera's background
    // shows round the HUD, which stands at the window's edges (the 1920 x 1080 layout at
    // two thirds). No row looks at the top centre: a loading text the load raised may
    // still stand there for the rest of its two seconds.
    {"hud", 5, 5, 49, 77, 121, "the world's background, top left: no loading screen left"},
    {"hud", 1274, 714, 49, 77, 121, "the world's background, bottom right"},
    {"hud", 640, 250, 49, 77, 121, "the world's background above the centre: nothing of the HUD left there"},
    {"hud", 250, 140, 21, 31, 55, "the player card's dark panel, top left"},
    {"hud", 267, 96, 77, 219, 92, "the energy bar's fill (the character's Energy is full)"},
    {"hud", 299, 89, 21, 30, 56, "the player card behind the refill button, hidden while Energy is full"},
    // The student's picture at the card's lower right: the default one, since the
    // fixture's address for Ada's picture leads nowhere on this machine.
    {"hud", 305, 125, 236, 241, 245, "the player card's picture: the head of the default picture"},
    {"hud", 293, 129, 52, 152, 163, "the player card's picture: the disc of the default picture"},
    {"hud", 72, 188, 71, 122, 230,
     "the view switch in the tower colour, the view a first GameReady sets outside testing mode"},
    {"hud", 909, 35, 255, 199, 41, "the coin counter's gold icon, top right"},
    {"hud", 1037, 35, 89, 217, 255, "the diamond counter's icon"},
    {"hud", 1165, 35, 237, 128, 51, "the pet food counter's icon"},
    {"hud", 991, 35, 21, 31, 55, "the coin counter's panel right of its value"},
    {"hud", 693, 700, 21, 31, 55, "the tower's right arrow key, bottom centre"},
    // The gift shop open over the HUD, on its Robux tab: its window in the middle of the
    // screen (1240 x 900 canvas units, 827 x 600 pixels here) over a dimmer that darkens
    // all round it, the Shop button included. Once it is closed the "hud" rows hold again.
    {"shop", 5, 5, 20, 31, 48, "the dimmer over the world, top left"},
    {"shop", 1274, 714, 20, 31, 48, "the dimmer over the world, bottom right"},
    {"shop", 113, 360, 20, 31, 48, "the dimmer left of the window, where a click closes the shop"},
    {"shop", 1250, 127, 98, 71, 20, "the Shop button's amber under the dimmer"},
    {"shop", 233, 360, 31, 38, 56, "the window's plate just inside its left edge"},
    {"shop", 626, 300, 31, 38, 56, "the window's plate between the payment and the instructions"},
    {"shop", 1020, 110, 242, 245, 250, "the close button, top right of the window"},
    {"shop", 270, 140, 71, 122, 230, "the Robux tab, chosen"},
    {"shop", 540, 140, 51, 64, 92, "the prize tab, not chosen"},
    {"shop", 410, 245, 255, 184, 51, "the coin selector, chosen"},
    {"shop", 600, 245, 140, 153, 179, "the diamond selector, not chosen"},
    {"shop", 580, 290, 242, 245, 250, "the field for the amount of coins"},
    {"shop", 420, 380, 51, 194, 143, "the redeem button"},
    {"shop", 400, 600, 20, 26, 41, "the box of the Roblox account"},
    {"shop", 1000, 600, 20, 26, 41, "the box of the instructions"},
    // The account windows, each a plate of 760 canvas units (507 pixels) across in the
    // middle of the window over the loading screen, its fields light, its submit button
    // dim until the form may be sent. The sign-up form reaches almost from top to bottom.
    {"signup", 400, 30, 30, 37, 55, "the sign-up window's plate near its top"},
    {"signup", 840, 106, 242, 245, 250, "the e-mail field, right of its placeholder"},
    {"signup", 440, 524, 45, 104, 63, "the Sign up button, dim: nothing is typed yet"},
    {"signup-filled", 400, 30, 30, 37, 55, "the sign-up window's plate near its top"},
    {"signup-filled", 440, 524, 77, 219, 92, "the Sign up button, lit: every field holds, a grade is chosen"},
    {"signup-filled", 840, 362, 233, 235, 240, "the grade, chosen, the list closed and the control still focused"},
    // The login form is shorter: above it the loading screen's backdrop shows.
    {"login", 400, 30, 10, 15, 27, "the backdrop above the login window"},
    {"login", 400, 90, 30, 37, 55, "the login window's plate near its top"},
    {"login", 438, 293, 77, 219, 92, "the remember-me box, ticked as a new player finds it"},
    {"login-remembered", 400, 30, 10, 15, 27, "the backdrop above the login window"},
    {"login-remembered", 438, 173, 38, 38, 49, "the remembered e-mail's first letter"},
    {"login-remembered", 440, 234, 26, 26, 36, "the remembered password, masked: its first star"},
    {"login-refused", 400, 90, 30, 37, 55, "the login window's plate near its top"},
    {"login-refused", 527, 334, 214, 121, 114, "the pool's refusal in the error line: its first letter"},
    // The complete-profile form over the loading screen, while the load waits for it.
    {"complete-profile", 400, 160, 30, 37, 55, "the complete-profile window's plate near its top"},
    {"complete-profile", 840, 247, 242, 245, 250, "the name field, right of its placeholder"},
    {"complete-profile", 440, 472, 45, 104, 63, "the Continue button, dim: nothing is typed yet"},
    {"complete-profile-filled", 440, 472, 77, 219, 92, "the Continue button, lit: a name and a grade are given"},
    // The reset form, shorter still; once the pool has taken the request its Send button is
    // back and the success line says the code is on its way.
    {"reset", 400, 180, 30, 37, 55, "the reset window's plate near its top"},
    {"reset", 840, 320, 242, 245, 250, "the e-mail field, right of its placeholder"},
    {"reset-sent", 400, 180, 30, 37, 55, "the reset window's plate near its top"},
    {"reset-sent", 458, 380, 140, 242, 153, "the success line's first letter: the code is on its way"},
    {"reset-sent", 440, 427, 74, 210, 88, "the Send button under the pointer, back once the request is answered"},
    // A first-time student's look window, which opens by itself once the game is ready: a
    // plate at the window's left edge and, at its foot, Save alone (no Cancel).
    {"look", 240, 30, 31, 38, 56, "the look window's plate, top left"},
    {"look", 372, 664, 77, 219, 92, "the look window's Save button"},
    {"look", 1100, 360, 49, 77, 121, "the world's background right of the window: no dimmer"},
    {"hud-ready", 5, 5, 49, 77, 121, "the world's background: the loading screen and the forms gone"},
    {"hud-ready", 250, 140, 21, 31, 55, "the player card's dark panel"},
    // The profile window over the HUD, opened from the player card's picture.
    {"profile", 370, 160, 31, 38, 56, "the profile window's plate, top left"},
    {"profile", 900, 560, 31, 38, 56, "the profile window's plate, bottom right"},
    {"profile", 700, 440, 77, 219, 92, "the Log out button"},
};

// Where the player clicks, in the same window pixels.
struct ScreenPoint {
    int X;
    int Y;
};
inline constexpr ScreenPoint ShopButton{1197, 127};
inline constexpr ScreenPoint ShopCloseButton{1008, 99};
// Left of the shop's window, on its dimmer.
inline constexpr ScreenPoint ShopBackdrop{113, 360};
// The middle of the tower's up arrow key.
inline constexpr ScreenPoint TowerUpArrow{640, 627};
// The look window's Save button.
inline constexpr ScreenPoint LookSave{372, 664};

// The account forms' fields and buttons, and the entries of their open grade lists.
inline constexpr ScreenPoint SignupEmail{640, 106};
inline constexpr ScreenPoint SignupName{640, 170};
inline constexpr ScreenPoint SignupPassword{640, 234};
inline constexpr ScreenPoint SignupConfirm{640, 298};
inline constexpr ScreenPoint SignupGrade{640, 362};
inline constexpr ScreenPoint SignupThirdGrade{640, 485};
inline constexpr ScreenPoint SignupButton{640, 524};
inline constexpr ScreenPoint LoginEmail{640, 173};
inline constexpr ScreenPoint LoginPassword{590, 237};
inline constexpr ScreenPoint LoginForgotPassword{772, 293};
inline constexpr ScreenPoint LoginButton{640, 374};
inline constexpr ScreenPoint CompleteProfileName{640, 247};
inline constexpr ScreenPoint CompleteProfileGrade{640, 311};
inline constexpr ScreenPoint CompleteProfileSecondGrade{640, 375};
inline constexpr ScreenPoint CompleteProfileSubmit{640, 472};
inline constexpr ScreenPoint ResetEmail{640, 320};
inline constexpr ScreenPoint ResetSend{640, 427};
inline constexpr ScreenPoint ResetBackToLogin{640, 487};
// The player card's picture opens the profile window; its Log out button.
inline constexpr ScreenPoint PlayerCardPicture{300, 125};
inline constexpr ScreenPoint ProfileLogOut{706, 460};

}  // namespace App::Testing
