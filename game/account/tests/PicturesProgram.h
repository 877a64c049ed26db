#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/Testing/ScriptedImageGallery.h"
#include "base/files/testing/FakeImageDownloadService.h"
#include "game/account/Pictures/EmptyImagePicker.h"
#include "game/account/Pictures/FileBrowserContent.h"
#include "game/account/Pictures/FileBrowserImagePicker.h"
#include "game/account/Pictures/FileBrowserWindow.h"
#include "game/account/Pictures/MobileImagePicker.h"
#include "game/account/Pictures/ProfilePictureSelectorService.h"
#include "game/account/api/FileBrowserEventArgs.h"
#include "game/account/api/testing/FakeImagePicker.h"
#include "game/gameservices/api/Storage/S3Storage.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"
#include "game/ui/api/testing/PopupFixture.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Account::Testing {

// Which picker the program's picture change uses.
enum class PickerKind { Scripted, Standalone, Uwp, Mobile, Empty };

// What the program's rows stand on, made before the program: the log, the stand-in and the
// fakes.
struct PicturesWorld {
    // Every student starts with the same old address, so a test can tell an untouched record from
    // a changed one. The id is built from the user id: "user-bo" gives "student-user-bo".
    static std::shared_ptr<Game::PlatformData::LumenspireStudent> MakeStudent(const std::string& userId) {
        auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        student->UserId = userId;
        student->StudentId = "student-" + userId;
        student->ProfileImage = "https://pictures.example/old.png";
        return student;
    }

    // Members are made in the order they are declared and destroyed in reverse, so the log handler
    // is in place before the test bed and outlives the other members.
    Platform::Testing::ScopedRecordingLogHandler logs;
    Game::PlatformData::Testing::PlatformTestBed bed{std::string("student-ada")};
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::PlatformData::LumenspireStudent> ada = MakeStudent("user-ada");
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Base::Files::Testing::FakeImageDownloadService> images =
        std::make_shared<Base::Files::Testing::FakeImageDownloadService>();
    std::shared_ptr<Platform::Ui::Testing::ScriptedImageGallery> gallery =
        std::make_shared<Platform::Ui::Testing::ScriptedImageGallery>();
    std::shared_ptr<FakeImagePicker> scripted = std::make_shared<FakeImagePicker>();
};

// The picture change as the root scope wires it, on the window kit's program: the real
// storage client and platform façade against the stand-in on 127.0.0.1 (its picture bucket
// the configured one), Ada as the current student, the notices recorded, the image cache a
// fake, the file browser window of the UI scene, and the picker the suite names. Every
// picture announcement is recorded as "<user id> <picture address>".
class PicturesTest : protected PicturesWorld, public Game::UI::Testing::PopupTest {
protected:
    static constexpr const char* Bucket = "lumenspire-profile-pictures";

    // PicturesWorld has to stay the first base. Bases are made in the order listed, so its fakes
    // exist when PopupTest builds the program from these options, while the members of
    // PicturesTest itself do not exist yet.
    explicit PicturesTest(PickerKind kind = PickerKind::Scripted)
        : PopupTest(Options(kind, this)),
          window(Game::Account::FileBrowserContent::BuildFileBrowser(*program.canvasRect, animation)) {
        // The window is built outside the container, so its dependencies have to be injected
        // before a request can reach it.
        program.container->InjectGameObject(window.GetGameObject());
        service = program.container->Resolve<ProfilePictureSelectorService>();
        picker = program.container->Resolve<IImagePicker>();
        subscriptions.Add(
            program.container->Resolve<Platform::Bus::ISubscriber<Game::UI::UserProfileChangeEventArgs>>()->Subscribe(
                [this](const Game::UI::UserProfileChangeEventArgs& args) {
                    // The broker carries profile changes in general under their base type. Changes
                    // that are not about the picture are dropped here, so the recorded list holds
                    // picture changes only.
                    if (!dynamic_cast<const Game::UI::UserProfilePictureChangeEventArgs*>(&args)) return;
                    announced.push_back(args.User()->UserId.value_or("?") + " " +
                                        args.User()->ProfileImage.value_or(""));
                }));
    }
    // The handler writes to announced, which is declared after subscriptions and so destroyed
    // before it. Unsubscribing here, while all members still exist, keeps a late announcement from
    // reaching a destroyed list.
    ~PicturesTest() override { subscriptions.Dispose(); }

    // Gets the fixture as a pointer while it is still under construction. The registration may use
    // only what comes from PicturesWorld, not the window, service or picker.
    static Game::UI::Testing::ProgramOptions Options(PickerKind kind, PicturesTest* self) {
        Game::UI::Testing::ProgramOptions options;
        options.Register = [kind, self](Platform::Di::ContainerBuilder& builder,
                                        const Platform::Bus::MessageBusOptions& bus) {
            Platform::Bus::RegisterMessageBroker<Game::UI::UserProfileChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<FileBrowserRequestEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<FileBrowserCompletedEventArgs>(builder, bus);
            // Set before the test bed registers its services, so that they find the bucket's
            // address in place. The path after the server's base address is
            // "/s3/lumenspire-profile-pictures".
            self->bed.Config->ProfilePicturesBucketUri = self->bed.Server().BaseUrl() + "/s3/" + Bucket;
            self->bed.Register(builder);
            builder
                .RegisterInstance(std::make_shared<Game::GameServices::S3Storage>(self->bed.Http,
                                                                                  Game::GameServices::StorageConfig{}))
                .As<Game::GameServices::IStorageService>();
            // Ada has to be the current student before any service is resolved from this
            // container.
            self->state->Student = self->ada;
            builder.RegisterInstance(self->state).As<Game::Startup::IStateContainer>();
            builder.RegisterInstance(self->notifications).As<Game::UI::INotificationService>();
            builder.RegisterInstance(self->images).As<Base::Files::IImageDownloadService>();
            builder.RegisterInstance(std::make_shared<Game::UI::UIConfig>());
            builder.RegisterInstance(self->gallery).As<Platform::Ui::IImageGallery>();
            // Exactly one picker is registered. The scripted one is an instance the test can
            // reach, and the others are singletons, so the picker a test resolves is the one the
            // service uses.
            switch (kind) {
                case PickerKind::Scripted:
                    builder.RegisterInstance(self->scripted).As<IImagePicker>();
                    break;
                case PickerKind::Standalone:
                    builder.Register<StandaloneImagePicker>(Platform::Di::Lifetime::Singleton).As<IImagePicker>();
                    break;
                case PickerKind::Uwp:
                    builder.Register<UwpImagePicker>(Platform::Di::Lifetime::Singleton).As<IImagePicker>();
                    break;
                case PickerKind::Mobile:
                    builder.Register<MobileImagePicker>(Platform::Di::Lifetime::Singleton).As<IImagePicker>();
                    break;
                case PickerKind::Empty:
                    builder.Register<EmptyImagePicker>(Platform::Di::Lifetime::Singleton).As<IImagePicker>();
                    break;
            }
            // Registered under its own type as well as its interface because the fixture resolves
            // the concrete class.
            builder.Register<ProfilePictureSelectorService>(Platform::Di::Lifetime::Singleton)
                .As<IProfilePictureSelectorService>()
                .AsSelf();
        };
        return options;
    }

    // A picture of the size whose pixels tell where they are.
    static std::shared_ptr<const Platform::Ui::Texture2D> Picture(int width, int height) {
        std::vector<std::uint8_t> pixels;
        pixels.reserve(static_cast<std::size_t>(width * height * 4));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The first two bytes hold the column and row cut to 8 bits, so column 300 is
                // stored as 44 and the pattern repeats every 256 pixels. Pictures up to 256 pixels
                // a side have no two equal pixels, so a shifted or flipped copy would differ.
                pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200, 255});
            }
        }
        return std::make_shared<const Platform::Ui::Texture2D>("picked", width, height, std::move(pixels));
    }

    // Steps frames (the exchanges run on the client's and the stand-in's threads) until
    // the change ends.
    void Finish(Platform::Async::Task<void>& change) {
        // A failed ASSERT leaves only this helper: the result is then not read, but the calling
        // test goes on with its next line.
        ASSERT_TRUE(program.engine.PumpUntil([&] { return change.IsCompleted(); }, 1.0 / 60.0))
            << "the change never ended";
        change.GetResult();
    }
    // Steps frames until the stand-in has heard the operation.
    bool Heard(const std::string& operation) {
        // True at once if the journal already has such an entry, so a test that waits for the same
        // operation again must clear the journal first. False means that the wait ended without
        // it.
        return program.engine.PumpUntil([&] { return Calls(operation) > 0; }, 1.0 / 60.0);
    }
    // Counts since the journal was last cleared, by the exact name of the operation.
    int Calls(const std::string& operation) {
        int calls = 0;
        for (const auto& entry : bed.Server().Journal().Entries()) {
            if (entry["operation"] == operation) ++calls;
        }
        return calls;
    }
    // The keys of the pictures put in the bucket, in order.
    std::vector<std::string> PutKeys() {
        // These are bare keys without the bucket. BucketUrl() + "/" + key gives the address that a
        // student's record holds.
        std::vector<std::string> keys;
        for (const auto& entry : bed.Server().Journal().Entries()) {
            if (entry["operation"] == "PutObject") keys.push_back(entry["details"]["key"].get<std::string>());
        }
        return keys;
    }
    std::string BucketUrl() const { return bed.Config->ProfilePicturesBucketUri; }

    // Only a reference: the window is built under the program's canvas, and the fixture does not
    // own it.
    FileBrowserWindow& window;
    std::shared_ptr<ProfilePictureSelectorService> service;
    std::shared_ptr<IImagePicker> picker;
    Platform::Bus::SubscriptionBag subscriptions;
    std::vector<std::string> announced;
};

}  // namespace Game::Account::Testing
