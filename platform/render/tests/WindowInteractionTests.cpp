#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Engine/Screen.h"
#include "Platform/Input/Devices.h"
#include "Platform/Render/SdlCursor.h"
#include "Platform/Render/SdlInput.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

// Input sent through the X server reaches SDL's own event path, the devices and the UI
// model as a player's would. The X server delivers it while frames are pumped; a frame
// bound keeps a lost event from waiting for ever.
class WindowInteraction : public RenderScene {
protected:
    static constexpr int MaxFrames = 300;

    explicit WindowInteraction(std::filesystem::path screenshotFolder = ".")
        : RenderScene(std::move(screenshotFolder)) {
        auto& ui = Ui::UIRuntime::Current();
        if (!ui.GetDefaultFont()) {
            const auto font = Ui::Font::LoadFromFile(std::string(KORVO_FONT_DIR) + "/DejaVuSans.ttf");
            if (font.Ok()) ui.SetDefaultFont(font.Loaded);
        }
    }

    // Runs the real windowed frame (events, engine, draw, swap) until the condition holds.
    bool FramesUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < MaxFrames; ++i) {
            if (!loop->Frame(Stepped().Get())) return false;
            if (condition()) return true;
        }
        return false;
    }

    // xdotool against the test's own window; x, y in UI pixels (y up from the bottom).
    int PointerTo(float x, float y, const std::string& then = {}) {
        const std::string command = "search --sync --name '^korvo$' mousemove --sync --window %1 " +
                                    std::to_string(static_cast<int>(x)) + " " +
                                    std::to_string(Height - static_cast<int>(y)) + " " + then;
        return VirtualDisplay::Require().XdoTool(command);
    }

    Ui::Label& AddLabel(Ui::RectTransform& parent, Engine::Vector2 size) {
        auto* label = AddRect("Text", parent, {4, 0}, size).GetGameObject().AddComponent<Ui::Label>();
        label->SetFontSize(20.0f);
        label->SetColor(Engine::Color::Black());
        return *label;
    }
};

TEST_F(WindowInteraction, AClickOnTheDialogsButtonThroughTheXServerClosesIt) {
    KORVO_REQUIRE_WINDOW();
    Ui::Image& dialog = AddImage("Dialog", canvas->GetCanvasRect(), {40, 40}, {240, 160}, Engine::Color::White());
    Ui::Image& close = AddImage("Close", *dialog.GetRectTransform(), {80, 20}, {80, 40}, {1.0f, 0.0f, 0.0f, 1.0f});
    auto* button = close.GetGameObject().AddComponent<Ui::Button>();
    button->SetTargetGraphic(&close);
    int clicks = 0;
    button->GetOnClick().AddListener([&] {
        ++clicks;
        dialog.GetGameObject().SetActive(false);
    });
    ASSERT_TRUE(FramesUntil([] { return true; }));

    // Beside the button, on the dialog: nothing happens.
    ASSERT_EQ(PointerTo(60, 100, "click 1"), 0);
    for (int i = 0; i < 20; ++i) loop->Frame(Stepped().Get());
    EXPECT_TRUE(dialog.GetGameObject().IsActiveSelf());

    ASSERT_EQ(PointerTo(40 + 80 + 40, 40 + 20 + 20, "click 1"), 0);
    EXPECT_TRUE(FramesUntil([&] { return !dialog.GetGameObject().IsActiveSelf(); }));
    EXPECT_EQ(clicks, 1);
    Draw();
    EXPECT_THAT(Pixel(160, 80), ::testing::ElementsAre(0, 0, 255));  // the camera's background again
}

TEST_F(WindowInteraction, TypingThroughTheXServerIntoAFocusedFieldShowsTheText) {
    KORVO_REQUIRE_WINDOW();
    Ui::Image& fieldImage = AddImage("Field", canvas->GetCanvasRect(), {20, 100}, {280, 40}, Engine::Color::White());
    auto* field = fieldImage.GetGameObject().AddComponent<Ui::InputField>();
    field->SetTargetGraphic(&fieldImage);
    field->SetTextComponent(&AddLabel(*fieldImage.GetRectTransform(), {272, 40}));
    ASSERT_TRUE(FramesUntil([] { return true; }));
    Draw();
    const auto blank = pixels;

    ASSERT_EQ(PointerTo(160, 120, "click 1"), 0);
    ASSERT_TRUE(FramesUntil([&] { return field->IsFocused(); }));
    ASSERT_TRUE(FramesUntil([] { return true; }));  // the next frame starts SDL's text input

    ASSERT_EQ(VirtualDisplay::Require().XdoTool("type --delay 20 'Hello 42'"), 0);
    EXPECT_TRUE(FramesUntil([&] { return field->GetText() == "Hello 42"; })) << "got: " << field->GetText();
    EXPECT_EQ(field->GetTextComponent()->GetText(), "Hello 42");

    // The glyphs are drawn: dark pixels where the field was plain white.
    Draw();
    int changed = 0;
    for (int x = 24; x < 150; ++x) {
        for (int y = 104; y < 136; ++y) {
            const std::size_t at = (static_cast<std::size_t>(Height - 1 - y) * Width + static_cast<std::size_t>(x)) * 4;
            if (pixels[at] < 128 && blank[at] > 200) ++changed;
        }
    }
    EXPECT_GT(changed, 50);
}

// A key typed into a field is the field's: the keyboard's bindings never see it pressed
// (a "t" typed into a name must not open a panel), but for Tab, which moves between
// fields. Once the field lets go, the same key is the game's again.
TEST_F(WindowInteraction, KeysTypedIntoAFocusedFieldStayAwayFromTheKeyboardsBindings) {
    KORVO_REQUIRE_WINDOW();
    Ui::Image& fieldImage = AddImage("Field", canvas->GetCanvasRect(), {20, 100}, {280, 40}, Engine::Color::White());
    auto* field = fieldImage.GetGameObject().AddComponent<Ui::InputField>();
    field->SetTargetGraphic(&fieldImage);
    field->SetTextComponent(&AddLabel(*fieldImage.GetRectTransform(), {272, 40}));
    Input::InputDevice* keyboard = input.GetDevice<Input::Keyboard>();
    ASSERT_NE(keyboard, nullptr);
    const Input::InputControl& t = (*keyboard)["t"];
    const Input::InputControl& tab = (*keyboard)["tab"];
    ASSERT_TRUE(FramesUntil([] { return true; }));
    ASSERT_EQ(PointerTo(160, 120, "click 1"), 0);
    ASSERT_TRUE(FramesUntil([&] { return field->IsFocused(); }));
    ASSERT_TRUE(FramesUntil([] { return true; }));  // the next frame starts SDL's text input

    ASSERT_EQ(VirtualDisplay::Require().XdoTool("keydown t"), 0);
    EXPECT_TRUE(FramesUntil([&] { return field->GetText() == "t"; })) << "got: " << field->GetText();
    EXPECT_FALSE(t.IsPressed()) << "the typed key reached the keyboard's bindings";
    ASSERT_EQ(VirtualDisplay::Require().XdoTool("keyup t"), 0);
    ASSERT_EQ(VirtualDisplay::Require().XdoTool("keydown Tab"), 0);
    EXPECT_TRUE(FramesUntil([&] { return tab.IsPressed(); })) << "Tab moves between fields";
    ASSERT_EQ(VirtualDisplay::Require().XdoTool("keyup Tab"), 0);
    EXPECT_TRUE(FramesUntil([&] { return !tab.IsPressed(); }));

    field->DeactivateInputField();
    ASSERT_TRUE(FramesUntil([&] { return !field->IsFocused(); }));
    ASSERT_TRUE(FramesUntil([] { return true; }));  // the next frame stops SDL's text input
    ASSERT_EQ(VirtualDisplay::Require().XdoTool("keydown t"), 0);
    EXPECT_TRUE(FramesUntil([&] { return t.IsPressed(); })) << "without a field the key is the game's";
    ASSERT_EQ(VirtualDisplay::Require().XdoTool("keyup t"), 0);
    EXPECT_TRUE(FramesUntil([&] { return !t.IsPressed(); }));
    EXPECT_EQ(field->GetText(), "t");
}

// A new window size reaches the engine's screen, the canvas and the cameras' aspect.
TEST_F(WindowInteraction, AResizedWindowResizesTheScreenTheCanvasAndTheCameras) {
    KORVO_REQUIRE_WINDOW();
    loop->GetWindow().SetSize(400, 200);
    EXPECT_TRUE(FramesUntil([] { return Engine::Screen::Width() == 400 && Engine::Screen::Height() == 200; }));
    EXPECT_FLOAT_EQ(canvas->GetCanvasRect().GetSize().x, 400.0f);
    EXPECT_FLOAT_EQ(canvas->GetCanvasRect().GetSize().y, 200.0f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
}

// The game's cursor manager speaks content paths; what cannot be shown keeps the cursor
// as it was, nothing outside the content folder is read, and a cursor the game still
// holds after the window closed is harmless.
TEST_F(WindowInteraction, TheCursorShowsContentPicturesAndRefusesTheRest) {
    KORVO_REQUIRE_WINDOW();
    const auto content = std::filesystem::temp_directory_path() / ("korvo-cursor-" + std::to_string(getpid()));
    std::filesystem::create_directories(content / "cursors");
    Draw();
    ASSERT_EQ(Renderer::WriteScreenshot(content / "cursors" / "arrow.png", 32, 32), "");
    ASSERT_EQ(Renderer::WriteScreenshot(content / "outside.png", 32, 32), "");
    std::ofstream(content / "cursors" / "broken.png") << "not a picture";

    SdlCursor cursor(content / "cursors" / "..");
    cursor.SetCursor("cursors/arrow.png", {40, 40}, Engine::CursorMode::Auto);  // hotspot clamped
    EXPECT_EQ(cursor.Current(), "cursors/arrow.png");
    for (const char* refused : {"cursors/missing.png", "cursors/broken.png", "../outside.png", "/etc/passwd"}) {
        cursor.SetCursor(refused, {0, 0}, Engine::CursorMode::ForceSoftware);
        EXPECT_EQ(cursor.Current(), "cursors/arrow.png") << refused;
    }
    cursor.SetCursor("", {0, 0}, Engine::CursorMode::Auto);
    EXPECT_EQ(cursor.Current(), "");

    std::shared_ptr<SdlCursor> held = loop->Cursor();
    loop.reset();
    held->SetCursor("cursors/arrow.png", {0, 0}, Engine::CursorMode::Auto);
    EXPECT_EQ(held->Current(), "");
    held->SetVisible(false);
    std::filesystem::remove_all(content);
}

// F12 through the X server: the picture goes to the folder given (made with the first
// one), numbered after those already there, and the log says where.
class ScreenshotKey : public WindowInteraction {
protected:
    static std::filesystem::path Root() {
        return std::filesystem::temp_directory_path() / ("korvo-f12-" + std::to_string(getpid()));
    }
    static std::filesystem::path Folder() { return Root() / "data" / "screenshots"; }

    ScreenshotKey() : WindowInteraction(Folder()) {}
    ~ScreenshotKey() override {
        std::error_code ignored;
        std::filesystem::remove_all(Root(), ignored);
    }

    bool PressF12AndWaitFor(const std::filesystem::path& file) {
        if (VirtualDisplay::Require().XdoTool("search --sync --name '^korvo$' windowfocus --sync %1 key F12") != 0)
            return false;
        return FramesUntil([&file] { return std::filesystem::exists(file); });
    }

    Platform::Testing::ScopedRecordingLogHandler log;
};

TEST_F(ScreenshotKey, F12WritesNumberedPicturesIntoItsFolderAndKeepsThoseThere) {
    KORVO_REQUIRE_WINDOW();
    ASSERT_FALSE(std::filesystem::exists(Folder()));
    const bool inWorkingFolder = std::filesystem::exists("korvo-1.png");

    ASSERT_TRUE(PressF12AndWaitFor(Folder() / "korvo-1.png"));
    EXPECT_TRUE(log.Contains(Log::LogType::Log, "Screenshot written to " + (Folder() / "korvo-1.png").string()));
    EXPECT_EQ(std::filesystem::exists("korvo-1.png"), inWorkingFolder) << "nothing goes to the working folder";

    std::ofstream(Folder() / "korvo-2.png") << "an earlier run's picture";
    ASSERT_TRUE(PressF12AndWaitFor(Folder() / "korvo-3.png"));
    std::ifstream earlier(Folder() / "korvo-2.png");
    std::string text;
    std::getline(earlier, text);
    EXPECT_EQ(text, "an earlier run's picture");
    EXPECT_TRUE(log.Contains(Log::LogType::Log, "Screenshot written to " + (Folder() / "korvo-3.png").string()));
}

}  // namespace
}  // namespace Platform::Render::Testing
