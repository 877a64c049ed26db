/*
 * Sets up the dialog queue for tests on top of the popup fixture. The constructor makes a dialogs
 * container under the canvas, a directory whose template builds boxes with test looks, and a child
 * scope from which the service is resolved. A test gets options from Message, hands them to the
 * service, finds the visible box with Shown and clicks with Press.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UIObjects.h"
#include "presentation/UI/Config/UIComponentDirectory.h"
#include "presentation/UI/Config/UIConfig.h"
#include "presentation/UI/Dialogs/DialogContent.h"
#include "presentation/UI/Dialogs/DialogService.h"
#include "presentation/UI/Dialogs/UIDialog.h"
#include "presentation/UI/Images/DownloadableRawImage.h"
#include "presentation/UI/Services/UIReferencer.h"
#include "presentation/tests/UI/FakeImageDownloadService.h"
#include "presentation/tests/UI/PopupFixture.h"

namespace Runtime::UI::Testing {

// The pixel buffer has to match the size: 2 x 2 pixels of four bytes each are the 16 bytes given,
// all 255. Texture and sprite both carry the name, so a test can identify a look by it.
inline std::shared_ptr<Platform::Ui::Sprite> TestSprite(const std::string& name) {
    auto texture = std::make_shared<Platform::Ui::Texture2D>(name, 2, 2, std::vector<std::uint8_t>(16, 255));
    auto sprite = Platform::Ui::Sprite::Create(texture);
    sprite->SetName(name);
    return sprite;
}

// The message box as the game's content builds it, with the looks the tests tell apart.
inline UIDialog& BuildDialog(Platform::Ui::RectTransform& parent, std::shared_ptr<const PopupAnimationConfig> animation,
                             const std::shared_ptr<Platform::Ui::Sprite>& yesLook,
                             const std::shared_ptr<Platform::Ui::Sprite>& noLook) {
    return DialogContent::BuildDialog(parent, std::move(animation), yesLook, noLook);
}

// The popup program with what the dialog queue needs in a scope of its own: the
// template, a dialogs container, the UI configuration and a picture service that
// answers when told.
class DialogTest : public PopupTest {
protected:
    // The members' default initialisers have run before this body, so the looks and the picture
    // service are ready to be registered.
    DialogTest() {
        Platform::Ui::RectTransform& container = Platform::Ui::UIObjects::Create("Dialogs", *program.canvasRect);
        referencer = container.GetGameObject().AddComponent<UIReferencer>();
        referencer->dialogsContainer = &container;
        auto directory = std::make_shared<UIComponentDirectory>();
        // Reads the animation and the looks from the fixture at each call, not when it is stored,
        // so a test may swap them before a box is made. It captures the fixture by pointer and
        // must not be called after it is gone.
        directory->DialogTemplate = [this](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
            ++dialogsMade;
            auto* rect = parent.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
            return BuildDialog(*rect, animation, yesLook, noLook).GetGameObject();
        };
        scope = program.container->CreateScope([this, directory](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(directory);
            builder.RegisterInstance(std::make_shared<UIConfig>());
            // The component belongs to its game object, so the shared pointer gets a deleter that
            // does nothing; the default one would delete it a second time.
            builder.RegisterInstance(std::static_pointer_cast<IUIReferencer>(
                std::shared_ptr<UIReferencer>(referencer, [](UIReferencer*) {})));
            builder.RegisterInstance(std::static_pointer_cast<Runtime::Files::IImageDownloadService>(pictures));
            // AsSelf lets the fixture resolve the concrete type below; as a singleton it is the
            // same object that the interface gives.
            builder.Register<DialogService>(Platform::Di::Lifetime::Singleton).As<IDialogService>().AsSelf();
        });
        service = scope->Resolve<DialogService>();
    }
    // The fixture lets go of the service before its scope is disposed, and the base fixture's
    // popup program is torn down after both.
    ~DialogTest() override {
        service.reset();
        scope->Dispose();
    }

    // The message box on screen (the pool's only active one), or none.
    UIDialog* Shown() const {
        for (UIDialog* dialog : program.canvasRect->GetGameObject().GetComponentsInChildren<UIDialog>(false)) {
            // A box can be active while its popup is not visible, and is then passed over.
            if (dialog->popup.Get() && dialog->popup.Get()->IsVisible()) return dialog;
        }
        return nullptr;
    }
    // The marker keeps a missing label apart from a label with empty text and reads clearly in a
    // failed comparison.
    static std::string Text(const Platform::Engine::ObjectHandle<Platform::Ui::Label>& label) {
        return label.Get() ? label.Get()->GetText() : std::string("<none>");
    }
    // Raises the click event directly, with no pointer or hit test, so the button's place on
    // screen does not matter. The handle must not be empty.
    static void Press(const Platform::Engine::ObjectHandle<Platform::Ui::Button>& button) {
        button.Get()->GetOnClick().Invoke();
    }
    // Title and content differ, so a test can tell which label got which: "A" gives the title
    // "Title of A" and the content "A". The cancel button keeps its default.
    static UIDialogOptions Message(const std::string& text) {
        UIDialogOptions options;
        options.title = "Title of " + text;
        options.content = text;
        options.yesButton = DialogButtonContent("OK");
        options.noButton = DialogButtonContent("Back");
        return options;
    }

    std::shared_ptr<Platform::Ui::Sprite> yesLook = TestSprite("yes look");
    std::shared_ptr<Platform::Ui::Sprite> noLook = TestSprite("no look");
    std::shared_ptr<FakeImageDownloadService> pictures = std::make_shared<FakeImageDownloadService>();
    UIReferencer* referencer = nullptr;
    std::shared_ptr<Platform::Di::Container> scope;
    std::shared_ptr<DialogService> service;
    // Counts calls of the template, not dialogs shown: a box that is used again does not raise it.
    int dialogsMade = 0;
};

}  // namespace Runtime::UI::Testing
