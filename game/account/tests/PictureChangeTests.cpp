#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/TextureLoader.h"
#include "Platform/Ui/UIObjects.h"
#include "game/account/tests/PicturesProgram.h"
#include "game/platformdata/api/GetLumenspireStudent.h"
#include "game/ui/api/Images/UserProfileImage.h"
#include "tools/standin/src/StorageService.h"

namespace Game::Account::Testing {
namespace {

using Game::UI::NotificationFlags;

// Uses the default kind, Scripted, so a test decides the pick by setting scripted->Response before
// it starts the change.
class PictureChangeTest : public PicturesTest {};

// Each way the pick can end without a picture: its notice (flags All, default lifetime),
// and nothing sent, stored or announced.
TEST_F(PictureChangeTest, APickWithoutAPictureEndsTheChangeWithItsNotice) {
    struct Case {
        const char* what;
        std::optional<ImagePickResponse> response;
        std::vector<std::string> notices;
    };
    // No response and a cancelled one are warnings, a failure is an error with its own text, and a
    // result with a null texture ends without a word. The first notice stops after the colon
    // because there is no text to add.
    const Case cases[] = {
        {"no response", std::nullopt, {"Warning: Failed to select image: "}},
        {"cancelled",
         ImagePickResponse::FromCancelled(),
         {"Warning: Failed to select image: The operation was canceled."}},
        {"failed",
         ImagePickResponse::FromError("The disk is gone."),
         {"Error: Failed to select image: The disk is gone."}},
        {"no texture", ImagePickResponse::FromResult(nullptr), {}},
    };
    for (const Case& c : cases) {
        // The fixture lives through all the rows, so earlier notices would otherwise be counted
        // again.
        notifications->Toasts.clear();
        scripted->Response = c.response;
        auto change = service->SelectProfilePictureAsync({});
        Finish(change);
        EXPECT_EQ(notifications->Notices(), c.notices) << c.what;
        for (const auto& toast : notifications->Toasts) {
            EXPECT_EQ(toast.Flags, NotificationFlags::All) << c.what;
            EXPECT_FALSE(toast.Lifetime.has_value()) << c.what;
        }
    }
    // One call for each row. The arguments do not depend on the row, so looking at the first call
    // is enough.
    ASSERT_EQ(scripted->Calls.size(), 4u);
    EXPECT_EQ(scripted->Calls[0].Title, "Choose new profile picture");
    EXPECT_EQ(scripted->Calls[0].Directory, "");
    EXPECT_FALSE(scripted->Calls[0].MultiSelect);
    ASSERT_EQ(scripted->Calls[0].Extensions.size(), 1u);
    EXPECT_EQ(scripted->Calls[0].Extensions[0].Name, "Image Files");
    EXPECT_EQ(scripted->Calls[0].Extensions[0].Extensions,
              (std::vector<std::string>{"png", "jpg", "jpeg", "bmp", "gif", "tiff", "webp", "heic"}));
    EXPECT_EQ(Calls("PutObject"), 0);
    EXPECT_EQ(ada->ProfileImage, "https://pictures.example/old.png");
    EXPECT_TRUE(announced.empty());
}

// The whole road: the PNG of the picked picture PUT to <bucket>/<guid>.png as "image/png",
// recorded for Ada, set on her record and in the cache, announced; a widget showing her
// repaints from the cache without a download. A second change gets a file of its own and
// the first stays.
TEST_F(PictureChangeTest, ASuccessStoresRecordsCachesAndAnnouncesThePicture) {
    auto& widgetRect = Platform::Ui::UIObjects::Create("Avatar", *program.canvasRect);
    auto& rawRect = Platform::Ui::UIObjects::Create("Image", widgetRect);
    auto* raw = rawRect.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    auto* widget = widgetRect.GetGameObject().AddComponent<Game::UI::UserProfileImage>();
    widget->image = raw;
    // The widget is put together by hand and not by the container, so it has to be injected before
    // Repaint can use its services.
    program.container->InjectGameObject(widgetRect.GetGameObject());
    widget->Repaint(ada);
    // Taken after the first Repaint, which shows the old picture, so that only requests caused by
    // the change count as new.
    const std::size_t downloadsBefore = images->requested.size();

    const auto texture = Picture(64, 48);
    scripted->Response = ImagePickResponse::FromResult(texture);
    auto change = service->SelectProfilePictureAsync({});
    Finish(change);

    EXPECT_TRUE(notifications->Notices().empty()) << ::testing::PrintToString(notifications->Notices());
    const std::vector<std::string> keys = PutKeys();
    ASSERT_EQ(keys.size(), 1u);
    // A guid in text form has 36 characters, with its first hyphen at index 8, and ".png" adds 4,
    // which makes 40.
    ASSERT_EQ(keys[0].size(), 36u + 4u);
    EXPECT_EQ(keys[0].substr(36), ".png");
    EXPECT_EQ(keys[0][8], '-');
    const auto stored = bed.Server().Storage().Find(Bucket, keys[0]);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->ContentType, "image/png");
    const std::vector<std::uint8_t> bytes(stored->Body.begin(), stored->Body.end());
    // PNG loses nothing, so the stored bytes must decode to exactly the pixels that were picked.
    const auto decoded = Platform::Ui::TextureLoader::LoadFromMemory(bytes, "stored");
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    EXPECT_EQ(decoded.Loaded->GetWidth(), 64);
    EXPECT_EQ(decoded.Loaded->GetPixels(), texture->GetPixels()) << "the picked picture at its full size";

    const std::string url = BucketUrl() + "/" + keys[0];
    EXPECT_EQ(Calls("UpdateProfilePicture"), 1);
    // Reads the record back from the platform, as the local object alone would not prove the
    // update. The id is the one the test bed was made with; ada->StudentId is "student-user-ada".
    auto reading = program.container->Resolve<Game::PlatformData::IDatabaseService>()->GetLumenspireStudentAsync(
        "student-ada", {});
    const auto record = Game::PlatformData::Testing::PlatformTestBed::Await(program.engine, reading);
    ASSERT_TRUE(record.Success()) << record.Error().value_or("");
    EXPECT_EQ(record.Data()->LumenspireStudent->ProfileImage, url) << "the platform's record";
    EXPECT_EQ(ada->ProfileImage, url);
    // Compares pointers: the cache must hold the picked texture itself, not a copy decoded from
    // the upload.
    EXPECT_EQ(images->cache[url], texture);
    EXPECT_EQ(announced, (std::vector<std::string>{"user-ada " + url}));
    EXPECT_EQ(raw->GetTexture(), texture) << "the widget shows the new picture";
    // The widget does ask the image service for the new address, as the last request below shows,
    // but the cache answers it, so no download may be left waiting.
    for (const auto& waiting : images->pending) EXPECT_NE(waiting.url, url) << "the new picture was downloaded";
    ASSERT_GT(images->requested.size(), downloadsBefore);
    EXPECT_EQ(images->requested.back(), url);
    EXPECT_EQ(Calls("GetObject"), 0);

    // The scripted response is still set, so the same texture is picked again. Even so it must get
    // a new key, and the change must not overwrite or delete the first file.
    auto second = service->SelectProfilePictureAsync({});
    Finish(second);
    const std::vector<std::string> both = PutKeys();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0], both[1]);
    EXPECT_TRUE(bed.Server().Storage().Find(Bucket, both[0]).has_value()) << "the old picture is not deleted";
    EXPECT_EQ(ada->ProfileImage, BucketUrl() + "/" + both[1]);
}

// The storage or the platform refuses: the notice with its text, nothing local changes.
TEST_F(PictureChangeTest, AFailedUploadOrRecordTellsTheStudentAndChangesNothing) {
    scripted->Response = ImagePickResponse::FromResult(Picture(8, 8));
    // The first refusal is at the storage, before anything is recorded. The second, further down,
    // is at the platform, after the upload went through.
    bed.Server().Journal().Inject({"PutObject", 403, "AccessDenied", "Access Denied", 1});
    auto refusedUpload = service->SelectProfilePictureAsync({});
    Finish(refusedUpload);
    ASSERT_EQ(notifications->Notices().size(), 1u);
    // rfind with position 0 tests whether the text begins with the prefix. What follows comes from
    // the failed request and is only searched for the status.
    EXPECT_EQ(notifications->Notices()[0].rfind("Error: Failed to upload profile image: ", 0), 0u)
        << notifications->Notices()[0];
    EXPECT_NE(notifications->Notices()[0].find("403"), std::string::npos);
    EXPECT_EQ(Calls("UpdateProfilePicture"), 0) << "nothing is recorded for a picture not stored";

    notifications->Toasts.clear();
    bed.Server().Journal().Inject({"UpdateProfilePicture", 400, "BadRequestException", "No such user.", 5});
    auto refusedRecord = service->SelectProfilePictureAsync({});
    Finish(refusedRecord);
    ASSERT_EQ(notifications->Notices().size(), 1u);
    EXPECT_EQ(notifications->Notices()[0].rfind("Error: Failed to update profile image: ", 0), 0u)
        << notifications->Notices()[0];
    EXPECT_EQ(ada->ProfileImage, "https://pictures.example/old.png");
    // The cache and the student's record may change only after the platform has accepted the
    // update, so both refusals leave them alone.
    EXPECT_TRUE(images->cache.empty());
    EXPECT_TRUE(announced.empty());
}

// Given up while the picture is on its way up, or while it is being recorded: quietly, and
// nothing local changes.
TEST_F(PictureChangeTest, AChangeGivenUpDuringTheUploadOrTheRecordChangesNothing) {
    scripted->Response = ImagePickResponse::FromResult(Picture(8, 8));
    for (const char* during : {"PutObject", "UpdateProfilePicture"}) {
        // Heard counts journal entries, so those of the first round must go before the second one
        // waits. The token source is also new in each round because a cancelled one stays
        // cancelled.
        bed.Server().Journal().Clear();
        Platform::Async::CancellationTokenSource cts;
        auto change = service->SelectProfilePictureAsync(cts.Token());
        ASSERT_TRUE(Heard(during)) << during;
        cts.Cancel();
        // Waits for the end without reading the result, unlike Finish, so the test does not depend
        // on how a cancelled change reports itself.
        ASSERT_TRUE(program.engine.PumpUntil([&] { return change.IsCompleted(); }, 1.0 / 60.0)) << during;
        EXPECT_TRUE(notifications->Notices().empty()) << during;
        EXPECT_EQ(ada->ProfileImage, "https://pictures.example/old.png") << during;
        EXPECT_TRUE(images->cache.empty()) << during;
        EXPECT_TRUE(announced.empty()) << during;
    }
}

// Another student signs in while the picture goes up: the change ends, and the picture
// lands on nobody's record here.
TEST_F(PictureChangeTest, AStudentChangeMidwayEndsTheChange) {
    scripted->Response = ImagePickResponse::FromResult(Picture(8, 8));
    auto change = service->SelectProfilePictureAsync({});
    ASSERT_TRUE(Heard("PutObject"));
    const auto other = MakeStudent("user-bo");
    // Swapped after the upload was heard and before the change ends. The change must notice that
    // the current student is no longer the one it began with, and touch neither of them.
    state->Student = other;
    Finish(change);
    EXPECT_EQ(other->ProfileImage, "https://pictures.example/old.png");
    EXPECT_EQ(ada->ProfileImage, "https://pictures.example/old.png");
    EXPECT_TRUE(images->cache.empty());
    EXPECT_TRUE(announced.empty());
}

class ServerPictureTest : public PicturesTest {
protected:
    ServerPictureTest() : PicturesTest(PickerKind::Empty) {}
};

TEST_F(ServerPictureTest, TheServersPickerHasNoPicker) {
    auto change = service->SelectProfilePictureAsync({});
    Finish(change);
    // The picker's own error text reaches the student through the same notice as any failed pick.
    EXPECT_EQ(notifications->Notices(), (std::vector<std::string>{"Error: Failed to select image: No Picker"}));
    EXPECT_EQ(Calls("PutObject"), 0);
}

}  // namespace
}  // namespace Game::Account::Testing
