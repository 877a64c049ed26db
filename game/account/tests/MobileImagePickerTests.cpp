#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Ui/TextureLoader.h"
#include "game/account/tests/PicturesProgram.h"
#include "tools/standin/src/StorageService.h"

namespace Game::Account::Testing {
namespace {

class MobilePictureTest : public PicturesTest {
protected:
    MobilePictureTest() : PicturesTest(PickerKind::Mobile) {}

    // Passes a title and a folder that the picker is expected to disregard. EXPECT_TRUE is used
    // since the ASSERT macros need a function that returns void.
    std::optional<ImagePickResponse> Pick(Platform::Async::CancellationToken token = {}) {
        auto picking = picker->PickImageAsync("ignored", "ignored", {}, true, std::move(token));
        EXPECT_TRUE(program.engine.StepUntil([&] { return picking.IsCompleted(); }, 5));
        return picking.GetResult();
    }
};

// Permission (asked for once), the gallery's choice and its load, as the gallery answers.
TEST_F(MobilePictureTest, EachWayThePickEnds) {
    gallery->Pictures["/gallery/cat.jpg"] = Picture(30, 20);
    struct Case {
        const char* what;
        bool granted;
        bool grantOnRequest;
        std::string chosen;
        std::string error;  // empty: a picture
        int requests;
    };
    // Permission already granted must not be asked for again, hence 0 requests in the later rows.
    // A path of blanks counts as no choice, and "/gallery/gone.jpg" fails because the gallery
    // holds no such picture.
    const Case cases[] = {
        {"permission refused", false, false, "/gallery/cat.jpg", "Permission not granted to access the gallery.", 1},
        {"granted when asked", false, true, "/gallery/cat.jpg", "", 1},
        {"nothing chosen", true, false, "", "No image selected.", 0},
        {"a blank path", true, false, "  ", "No image selected.", 0},
        {"a failed load", true, false, "/gallery/gone.jpg", "Failed to load image.", 0},
        {"a picture", true, false, "/gallery/cat.jpg", "", 0},
    };
    for (const Case& c : cases) {
        // The rows share one gallery, so each sets its whole state anew. The request count goes
        // back to 0 to count for this row alone.
        gallery->Granted = c.granted;
        gallery->GrantOnRequest = c.grantOnRequest;
        gallery->PermissionRequests = 0;
        gallery->ChosenPath = c.chosen;
        const auto response = Pick();
        ASSERT_TRUE(response.has_value()) << c.what;
        EXPECT_EQ(gallery->PermissionRequests, c.requests) << c.what;
        if (c.error.empty()) {
            ASSERT_TRUE(response->Success()) << c.what << ": " << response->Error().value_or("");
            EXPECT_EQ(response->Data()->GetWidth(), 30) << c.what;
        } else {
            EXPECT_FALSE(response->Success()) << c.what;
            // These endings are failures with a text, even when nothing was chosen; none may be
            // reported as a cancelled pick.
            EXPECT_FALSE(response->Cancelled()) << c.what;
            EXPECT_EQ(response->Error().value_or(""), c.error) << c.what;
        }
    }
    // Calling back() on an empty vector is undefined, so the list is checked first. The empty
    // title below shows that "ignored" did not reach the gallery.
    ASSERT_FALSE(gallery->PickMimeTypes.empty());
    EXPECT_EQ(gallery->PickTitles.back(), "");
    EXPECT_EQ(gallery->PickMimeTypes.back(), "image/*");
    EXPECT_EQ(gallery->Loads.back().second, MobileImagePicker::MaxSize);
}

TEST_F(MobilePictureTest, ACancellationDuringTheLoadIsACancelledPick) {
    gallery->Pictures["/gallery/cat.jpg"] = Picture(30, 20);
    gallery->ChosenPath = "/gallery/cat.jpg";
    // Keeps the load from answering, so the token is cancelled while the picker waits for it.
    // Otherwise the pick could finish before the cancellation.
    gallery->HoldLoads = true;
    Platform::Async::CancellationTokenSource cts;
    auto picking = picker->PickImageAsync("", "", {}, false, cts.Token());
    program.engine.Steps(2);
    EXPECT_FALSE(picking.IsCompleted());
    cts.Cancel();
    ASSERT_TRUE(program.engine.StepUntil([&] { return picking.IsCompleted(); }, 5));
    EXPECT_TRUE(picking.GetResult()->Cancelled());
}

// A large photo arrives at 1024 pixels on its longer side and is stored at that size.
TEST_F(MobilePictureTest, ALargePhotoIsStoredAt1024Pixels) {
    gallery->Pictures["/gallery/big.jpg"] = Picture(3000, 2000);
    gallery->ChosenPath = "/gallery/big.jpg";
    auto change = service->SelectProfilePictureAsync({});
    Finish(change);
    ASSERT_EQ(PutKeys().size(), 1u) << ::testing::PrintToString(notifications->Notices());
    const auto stored = bed.Server().Storage().Find(Bucket, PutKeys()[0]);
    ASSERT_TRUE(stored.has_value());
    const std::vector<std::uint8_t> bytes(stored->Body.begin(), stored->Body.end());
    const auto decoded = Platform::Ui::TextureLoader::LoadFromMemory(bytes, "stored");
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    EXPECT_EQ(decoded.Loaded->GetWidth(), 1024);
    // The scale is 1024 / 3000, so 2000 becomes 682.67 and is rounded to 683. Cutting off the
    // fraction would give 682.
    EXPECT_EQ(decoded.Loaded->GetHeight(), 683);
}

}  // namespace
}  // namespace Game::Account::Testing
