#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Ui/PngEncoder.h"
#include "game/account/tests/PicturesProgram.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Account::Testing {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the temporary folder, removed afterwards.
class TempFolder {
public:
    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders within one process apart: the second folder of process 4711 ends in "-4711-2".
    TempFolder() {
        static int count = 0;
        path = fs::temp_directory_path() /
               ("korvo-pictures-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::create_directories(path);
    }
    ~TempFolder() {
        // The overload with an error code does not throw when removal fails. An exception leaving
        // a destructor would end the whole test run.
        std::error_code error;
        fs::remove_all(path, error);
    }
    // The name may hold a subfolder, as in "Trips/beach.webp", because the parent folders are made
    // first. The single default byte is enough where only the name matters. The stream is a
    // temporary, so the file is flushed and closed before the path is returned.
    fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes = {'x'}) const {
        const fs::path file = path / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    fs::path path;
};

// A slash marks folders, so one expected list checks names, order and kind together: the folder
// "Trips" becomes "Trips/".
std::vector<std::string> Names(const FileBrowserWindow& window) {
    std::vector<std::string> names;
    for (const auto& entry : window.Entries()) names.push_back(entry.Name + (entry.Folder ? "/" : ""));
    return names;
}

// The desktop player's picker over the UI scene's file browser window.
class StandalonePictureTest : public PicturesTest {
protected:
    StandalonePictureTest() : PicturesTest(PickerKind::Standalone) {}

    // Goes through the path field and the open button's click, as a user would. The text may name
    // a file, a folder or nothing at all; the window has to tell them apart.
    void Type(const std::string& path) {
        window.pathField.Get()->SetText(path);
        window.openButton.Get()->GetOnClick().Invoke();
    }
    // Real PNG bytes, so that the picker can decode the file and a test can recognise the picture
    // by its width.
    std::vector<std::uint8_t> Png(int width, int height) {
        return Platform::Ui::PngEncoder::Encode(*Picture(width, height)).Bytes;
    }

    // Members of the derived class go before the base, so the folder is deleted while the program
    // still exists. A test should therefore wait for its loads before it returns.
    TempFolder folder;
};

TEST_F(StandalonePictureTest, TheWindowListsFoldersAndTheFilesTheFilterAdmits) {
    // The names cover the rules of the list: "b.JPG" is admitted although the filter says "jpg",
    // "notes.txt" fails the filter, and ".hidden.png" is left out although its extension matches.
    folder.Write("b.JPG");
    folder.Write("a.png");
    folder.Write("notes.txt");
    folder.Write(".hidden.png");
    folder.Write("Trips/beach.webp");
    OpenFileBrowserEventArgs open;
    open.Title = "Choose <b>new</b> picture";
    open.Directory = folder.path.string();
    open.Filters = {{"Image Files", {"png", "jpg", "webp"}}};
    // The type is given explicitly because the fixture registers the broker for
    // FileBrowserRequestEventArgs, not for the open request's own type.
    program.Publish<FileBrowserRequestEventArgs>(open);
    Settle();

    EXPECT_TRUE(window.popup.Get()->IsVisible());
    // The title must appear as plain text, so the tags in it are expected escaped and not taken as
    // rich text markup.
    EXPECT_EQ(window.titleText.Get()->GetText(), Game::UI::RichTextEscaping::Escape("Choose <b>new</b> picture"));
    // The way up comes first, then the folders, then the files by name.
    EXPECT_EQ(Names(window), (std::vector<std::string>{"../", "Trips/", "a.png", "b.JPG"}));
    EXPECT_EQ(window.entriesContainer.Get()->GetTransform().ChildCount(), 4);
    // Entry 0 is "../", so entry 1 is "Trips/". Choosing a folder enters it, while choosing a
    // file, as below, only puts its full path in the field.
    window.Choose(1);
    EXPECT_EQ(window.CurrentFolder(), folder.path / "Trips");
    EXPECT_EQ(Names(window), (std::vector<std::string>{"../", "beach.webp"}));
    window.Choose(1);
    EXPECT_EQ(window.pathField.Get()->GetText(), (folder.path / "Trips" / "beach.webp").string());

    // A typed folder is listed, a typed name that is nothing is told in the window.
    Type(folder.path.string());
    EXPECT_EQ(window.CurrentFolder(), folder.path);
    // The window still stands in the test's folder, which has no such file. The message repeats
    // the text as typed, and the window stays open for another try.
    Type("missing.png");
    EXPECT_EQ(window.errorText.Get()->GetText(), "No such file or folder: missing.png");
    EXPECT_TRUE(window.IsOpen());
}

// The window starts in the XDG pictures folder, else ~/Pictures, else home.
TEST(FileBrowserWindowStart, ThePicturesFolderOfTheUserOrHome) {
    TempFolder home;
    std::map<std::string, std::string> variables{{"HOME", home.path.string()}};
    // Stands in for the process environment, so the result does not depend on the machine. Names
    // other than HOME are reported as unset.
    const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
    EXPECT_EQ(FileBrowserWindow::StartFolder(lookup), home.path);
    fs::create_directories(home.path / "Pictures");
    EXPECT_EQ(FileBrowserWindow::StartFolder(lookup), home.path / "Pictures");
    // Write makes the ".config" folder, which a stream alone would not do. The next statement then
    // fills the empty file.
    home.Write(".config/user-dirs.dirs", {});
    std::ofstream(home.path / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                        << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                        << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The file names "$HOME/Bilder", which does not exist yet, so the choice falls back to
    // "Pictures". Once the folder is made below, the same file leads to "Bilder".
    EXPECT_EQ(FileBrowserWindow::StartFolder(lookup), home.path / "Pictures") << "a named folder that is not there";
    fs::create_directories(home.path / "Bilder");
    EXPECT_EQ(FileBrowserWindow::StartFolder(lookup), home.path / "Bilder");
}

// A typed file is picked, loaded on the pool and stored; the window closes.
TEST_F(StandalonePictureTest, ATypedFileIsPickedLoadedAndStored) {
    const fs::path photo = folder.Write("me.png", Png(20, 10));
    auto change = service->SelectProfilePictureAsync({});
    // The window must be open before a path is typed, so the request gets its frames here.
    Settle();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.titleText.Get()->GetText(), "Choose new profile picture");
    Type(photo.string());
    Finish(change);
    EXPECT_FALSE(window.popup.Get()->IsVisible());
    EXPECT_TRUE(notifications->Notices().empty()) << ::testing::PrintToString(notifications->Notices());
    ASSERT_EQ(PutKeys().size(), 1u);
    EXPECT_EQ(ada->ProfileImage, BucketUrl() + "/" + PutKeys()[0]);
    // The file was 20 by 10, so a cached width of 20 shows that this very file was decoded.
    EXPECT_EQ(images->cache[ada->ProfileImage.value()]->GetWidth(), 20);
}

// Cancel answers the pick with nothing; a cancelled change closes the window.
TEST_F(StandalonePictureTest, CancelAndAGivenUpChangeCloseTheWindow) {
    auto cancelled = service->SelectProfilePictureAsync({});
    Settle();
    window.cancelButton.Get()->GetOnClick().Invoke();
    Finish(cancelled);
    EXPECT_FALSE(window.popup.Get()->IsVisible());
    // A cancelled pick is a warning with a fixed text, not an error.
    EXPECT_EQ(notifications->Notices(),
              (std::vector<std::string>{"Warning: Failed to select image: The operation was canceled."}));

    Platform::Async::CancellationTokenSource cts;
    auto givenUp = service->SelectProfilePictureAsync(cts.Token());
    Settle();
    ASSERT_TRUE(window.popup.Get()->IsVisible());
    // Here nobody touches the window: cancelling the token alone must both end the change and
    // close the window.
    cts.Cancel();
    Finish(givenUp);
    Settle();
    EXPECT_FALSE(window.popup.Get()->IsVisible()) << "the window of a given-up change stays open";
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Calls("PutObject"), 0);
}

// A new pick replaces the running one: the earlier caller is answered (cancelled) instead
// of waiting for ever, and the window's answer goes to the new one.
TEST_F(StandalonePictureTest, ANewPickAnswersTheReplacedOne) {
    const fs::path photo = folder.Write("me.png", Png(4, 4));
    auto first = picker->PickImageAsync("first", "", {{"Image Files", {"png"}}}, false, {});
    // Started with no frame in between, so the first pick is still running when the second
    // replaces it.
    auto second = picker->PickImageAsync("second", "", {{"Image Files", {"png"}}}, false, {});
    ASSERT_TRUE(program.engine.StepUntil([&] { return first.IsCompleted(); }, 3)) << "the first pick waits for ever";
    EXPECT_TRUE(first.GetResult()->Cancelled());
    // The replaced pick's answer must not complete the new one, which still waits for the window.
    EXPECT_FALSE(second.IsCompleted());
    Type(photo.string());
    ASSERT_TRUE(program.engine.PumpUntil([&] { return second.IsCompleted(); }, 1.0 / 60.0));
    const auto answered = second.GetResult();
    ASSERT_TRUE(answered.has_value() && answered->Success()) << answered->Error().value_or("");
    EXPECT_EQ(answered->Data()->GetWidth(), 4);
}

// A pipe would never end being read: refused at once, told as a failed pick. TIFF and HEIC
// are offered but refused with their names.
TEST_F(StandalonePictureTest, APipeAndUnreadableFormatsAreRefused) {
    // The name ends in ".png", so it is the kind of file that gets it refused, not its extension.
    // Opening a pipe for reading with no writer would normally block.
    const fs::path pipe = folder.path / "photo.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto change = service->SelectProfilePictureAsync({});
    Settle();
    Type(pipe.string());
    ASSERT_TRUE(program.engine.StepUntil([&] { return change.IsCompleted(); }, 3)) << "the pipe was read";
    change.GetResult();
    ASSERT_EQ(notifications->Notices().size(), 1u);
    EXPECT_EQ(notifications->Notices()[0], "Error: Failed to select image: Cannot load the picture 'photo': the path " +
                                               pipe.string() + " is not a regular file");

    const std::map<std::string, std::vector<std::uint8_t>> refused{
        {"scan.tiff", {'M', 'M', 0, 42, 0, 0, 0, 8}},
        {"phone.heic", {0, 0, 0, 24, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c', 0, 0, 0, 0}}};
    for (const auto& [name, bytes] : refused) {
        // The pipe's notice, or that of the round before, is still recorded. Without clearing, the
        // count of one below would fail.
        notifications->Toasts.clear();
        const fs::path file = folder.Write(name, bytes);
        auto refusedChange = service->SelectProfilePictureAsync({});
        Settle();
        Type(file.string());
        Finish(refusedChange);
        ASSERT_EQ(notifications->Notices().size(), 1u) << name;
        // The expected text is built from the file name: "phone.heic" gives the picture name
        // 'phone' and the format "HEIC".
        const std::string format = name.find("tiff") != std::string::npos ? "TIFF" : "HEIC";
        EXPECT_EQ(notifications->Notices()[0], "Error: Failed to select image: Cannot load the picture '" +
                                                   file.stem().string() + "': " + format +
                                                   " pictures cannot be loaded");
    }
    EXPECT_EQ(Calls("PutObject"), 0);
}

// The store build's picker chooses a file but loads nothing: the change ends there.
class StorePictureTest : public PicturesTest {
protected:
    StorePictureTest() : PicturesTest(PickerKind::Uwp) {}
    TempFolder folder;
};

TEST_F(StorePictureTest, AChosenFileGivesNoTexture) {
    // One byte is no picture. That no notice follows shows that the content was not loaded.
    const fs::path photo = folder.Write("me.png", {'x'});
    auto change = service->SelectProfilePictureAsync({});
    Settle();
    window.pathField.Get()->SetText(photo.string());
    // Calls the handler directly, where the standalone tests go through the button.
    window.OnOpen();
    Finish(change);
    EXPECT_TRUE(notifications->Notices().empty());
    EXPECT_EQ(Calls("PutObject"), 0);
}

}  // namespace
}  // namespace Game::Account::Testing
