/*
 * Checks how a profile picture widget chooses, sizes and replaces its picture. The fixture builds
 * a widget in a mask and injects it from a child scope that holds a message bus, a configuration
 * with the default picture and a download service whose replies the test gives by hand. A test
 * asks for a picture through Repaint or a published change event, answers the download in the
 * order it wants, and then reads the texture shown or the list of requested addresses. Textures
 * are compared by pointer, so a test keeps the ones it expects.
 */
#include <memory>
#include <string>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Ui/UIObjects.h"
#include "base/files/testing/FakeImageDownloadService.h"
#include "game/ui/api/Images/UserProfileImage.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::UI::Testing {
namespace {

using Game::PlatformData::DownloadableImageContext;
using Game::PlatformData::LumenspireStudent;
using Game::UI::UserProfileChangeEventArgs;
using Game::UI::UserProfileInfoChangeEventArgs;
using Game::UI::UserProfilePictureChangeEventArgs;

// Passing std::nullopt gives a student without an id, which is not the same as passing no student
// at all; the event tests need both.
std::shared_ptr<LumenspireStudent> Student(std::optional<std::string> userId, std::string picture) {
    auto student = std::make_shared<LumenspireStudent>();
    student->UserId = std::move(userId);
    student->ProfileImage = std::move(picture);
    return student;
}

// A profile picture in a 100 x 100 mask, with the default picture from the configuration.
class ProfileImage : public PopupTest {
protected:
    // Members with initialisers are set before this body runs, so fallback and pictures can be
    // used here although they are declared further down.
    ProfileImage() {
        auto config = std::make_shared<UIConfig>();
        config->NoProfilePictureImage.Texture = fallback;
        scope = program.container->CreateScope([this, config](Platform::Di::ContainerBuilder& builder) {
            const auto bus = Platform::Bus::RegisterMessageBus(builder);
            Platform::Bus::RegisterMessageBroker<UserProfileChangeEventArgs>(builder, bus);
            builder.RegisterInstance(config);
            // Registered under the interface type so that it is found as IImageDownloadService,
            // while the fixture keeps the concrete pointer to answer requests.
            builder.RegisterInstance(std::static_pointer_cast<Base::Files::IImageDownloadService>(pictures));
        });
        Platform::Ui::RectTransform& mask = Platform::Ui::UIObjects::Create("Mask", *program.canvasRect);
        mask.SetSizeDelta({100.0f, 100.0f});
        Platform::Ui::RectTransform& picture = Platform::Ui::UIObjects::Create("Picture", mask);
        // Stretched anchors make the size delta the difference from the mask's size, which the
        // numbers in the aspect ratio test rely on.
        Platform::Ui::UIObjects::Stretch(picture);
        widget = picture.GetGameObject().AddComponent<UserProfileImage>();
        widget->image = picture.GetGameObject().AddComponent<Platform::Ui::RawImage>();
        // Injection comes after both components are attached and the image is assigned, so the
        // widget is complete when it gets its services.
        scope->InjectGameObject(picture.GetGameObject());
    }
    // A derived destructor runs before that of its base, so the scope is closed while the rest of
    // the fixture still exists.
    ~ProfileImage() override { scope->Dispose(); }

    const Platform::Ui::Texture2D* Shown() const { return widget->image.Get()->GetTexture().get(); }
    Platform::Engine::Vector2 SizeDelta() const { return widget->image.Get()->GetRectTransform()->GetSizeDelta(); }
    void PublishChange(const UserProfileChangeEventArgs& args) {
        scope->Resolve<Platform::Bus::IPublisher<UserProfileChangeEventArgs>>()->Publish(args);
    }

    std::shared_ptr<const Platform::Ui::Texture2D> fallback = Base::Files::Testing::TestPicture("no picture", 1, 1);
    std::shared_ptr<Base::Files::Testing::FakeImageDownloadService> pictures =
        std::make_shared<Base::Files::Testing::FakeImageDownloadService>();
    std::shared_ptr<Platform::Di::Container> scope;
    UserProfileImage* widget = nullptr;
};

// The replies come in reverse: the newer request is answered first, and the late reply to the
// older one must be dropped.
TEST_F(ProfileImage, OnlyTheNewestRequestPaintsWhateverOrderTheRepliesComeIn) {
    widget->Repaint(DownloadableImageContext::FromUrl("https://p.test/old.png"));
    EXPECT_EQ(Shown(), fallback.get()) << "the default shows at once";
    widget->Repaint(DownloadableImageContext::FromUrl("https://p.test/new.png"));
    auto newer = Base::Files::Testing::TestPicture("new", 10, 10);
    pictures->Answer("https://p.test/new.png", newer);
    pictures->Answer("https://p.test/old.png", Base::Files::Testing::TestPicture("old", 10, 10));
    EXPECT_EQ(Shown(), newer.get());

    // A failed download leads back to the default picture, not to the one shown before.
    widget->Repaint(DownloadableImageContext::FromUrl("https://p.test/broken.png"));
    pictures->Answer("https://p.test/broken.png", nullptr, false);
    EXPECT_EQ(Shown(), fallback.get());

    // A picture in the cache needs no Answer call. The blank address after it counts as no picture
    // and brings the default back.
    pictures->cache["https://p.test/held.png"] = newer;
    widget->Repaint(DownloadableImageContext::FromUrl("https://p.test/held.png"));
    EXPECT_EQ(Shown(), newer.get()) << "a held picture shows before Repaint returns";
    widget->Repaint(DownloadableImageContext::FromUrl("  "));
    EXPECT_EQ(Shown(), fallback.get());
}

// The reply arrives while the object is inactive and must not be painted, neither then nor when
// the object is enabled again.
TEST_F(ProfileImage, AWidgetDisabledMidDownloadKeepsWhatItShows) {
    widget->Repaint(DownloadableImageContext::FromUrl("https://p.test/slow.png"));
    widget->GetGameObject().SetActive(false);
    pictures->Answer("https://p.test/slow.png", Base::Files::Testing::TestPicture("slow", 10, 10));
    EXPECT_EQ(Shown(), fallback.get());
    widget->GetGameObject().SetActive(true);
    EXPECT_EQ(Shown(), fallback.get()) << "enabling again does not repaint";
}

TEST_F(ProfileImage, FitsTheMaskKeepingTheAspectRatio) {
    struct Case {
        int width, height;
        // The size delta, not the size. For 200 x 100 the height is 76 and the width 76 * 2 = 152;
        // less the mask's 100 that gives 52 and -24.
        Platform::Engine::Vector2 expected;
    };
    // The short side is the mask less 12 on each side (76); the long side keeps the ratio.
    for (const Case& c :
         {Case{200, 100, {52.0f, -24.0f}}, Case{100, 200, {-24.0f, 52.0f}}, Case{50, 50, {-24.0f, -24.0f}}}) {
        // A context made from a texture needs no download, so the new size can be read straight
        // away.
        widget->Repaint(
            DownloadableImageContext::FromTexture(Base::Files::Testing::TestPicture("p", c.width, c.height)));
        EXPECT_FLOAT_EQ(SizeDelta().x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(SizeDelta().y, c.expected.y) << c.width << "x" << c.height;
        const auto size = widget->image.Get()->GetRectTransform()->GetSize();
        EXPECT_NEAR(size.x / size.y, static_cast<float>(c.width) / static_cast<float>(c.height), 1e-4f);
    }
}

// Three events must be ignored: a new picture of another student, an info change for the right
// student, and a picture event with no student. Only a picture event with the id u-1 leads to a
// request.
TEST_F(ProfileImage, RepaintsOnlyForANewPictureOfTheStudentShown) {
    widget->Repaint(Student("u-1", "https://p.test/u1.png"));
    pictures->Answer("https://p.test/u1.png", Base::Files::Testing::TestPicture("u1", 4, 4));
    // Drops the request made by the first Repaint, so that the list holds just what the events
    // cause.
    pictures->requested.clear();

    PublishChange(UserProfilePictureChangeEventArgs(Student("u-2", "https://p.test/u2.png")));
    PublishChange(UserProfileInfoChangeEventArgs(Student("u-1", "https://p.test/renamed.png")));
    PublishChange(UserProfilePictureChangeEventArgs(nullptr));
    EXPECT_TRUE(pictures->requested.empty());

    PublishChange(UserProfilePictureChangeEventArgs(Student("u-1", "https://p.test/u1-new.png")));
    EXPECT_EQ(pictures->requested, std::vector<std::string>{"https://p.test/u1-new.png"});
}

// Two absent ids must not count as equal. The cases are a widget that was never given a student,
// and one showing a student without an id, which then receives an event for another student
// without an id and one with no student.
TEST_F(ProfileImage, AnEventWithoutAUserDoesNotMatchAWidgetWithoutAStudent) {
    PublishChange(UserProfilePictureChangeEventArgs(nullptr));
    EXPECT_TRUE(pictures->requested.empty());
    widget->Repaint(Student(std::nullopt, "https://p.test/anon.png"));
    pictures->requested.clear();
    PublishChange(UserProfilePictureChangeEventArgs(Student(std::nullopt, "https://p.test/other.png")));
    PublishChange(UserProfilePictureChangeEventArgs(nullptr));
    EXPECT_TRUE(pictures->requested.empty());
}

}  // namespace
}  // namespace Game::UI::Testing
