/*
 * Stands up a real dialog service on top of the popup test program, so a suite can queue message
 * boxes and inspect what reaches the canvas. The constructor puts a dialogs container on the
 * canvas, prepares a template and registers both in a child scope, from which the service is
 * resolved. A test then builds options, hands them to the service, steps the inherited engine, and
 * looks at the visible box. Teardown runs the other way: service, scope, then the inherited
 * program.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UIObjects.h"
#include "base/files/testing/FakeImageDownloadService.h"
#include "game/ui/api/Config/UIComponentDirectory.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Dialogs/DialogContent.h"
#include "game/ui/api/Dialogs/DialogService.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/ui/api/Services/UIReferencer.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::UI::Testing {

inline std::shared_ptr<Platform::Ui::Sprite> TestSprite(const std::string& name) {
    // Four pixels at four bytes each make the 16 bytes. The name goes on both texture and sprite,
    // so a test can recognise the look from either.
    auto texture = std::make_shared<Platform::Ui::Texture2D>(name, 2, 2, std::vector<std::uint8_t>(16, 255));
    auto sprite = Platform::Ui::Sprite::Create(texture);
    sprite->SetName(name);
    return sprite;
}

// The message box as the game's template builds it, with the test's looks.
inline UIDialog& BuildDialog(Platform::Ui::RectTransform& parent, std::shared_ptr<const PopupAnimationConfig> animation,
                             const std::shared_ptr<Platform::Ui::Sprite>& yesLook,
                             const std::shared_ptr<Platform::Ui::Sprite>& noLook) {
    return DialogContent::BuildDialog(parent, std::move(animation), yesLook, noLook);
}

// The popup program with what the dialog queue needs in a scope of its own: the
// template (the test's own, which counts the boxes it makes and wears the test's looks,
// unless a suite hands in a directory), a dialogs container, the UI configuration and a
// picture service that answers when told.
class DialogTest : public PopupTest {
protected:
    // The base class and the member initialisers have run by now, so the canvas, animation and
    // looks exist before the body uses them.
    explicit DialogTest(std::shared_ptr<UIComponentDirectory> directory = nullptr) {
        Platform::Ui::RectTransform& container = Platform::Ui::UIObjects::Create("Dialogs", *program.canvasRect);
        referencer = container.GetGameObject().AddComponent<UIReferencer>();
        referencer->dialogsContainer = &container;
        if (!directory) {
            directory = std::make_shared<UIComponentDirectory>();
            // The looks and the animation are read through `this` at each call, so a test that
            // replaces them affects the boxes made afterwards.
            directory->DialogTemplate = [this](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
                ++dialogsMade;
                auto* rect = parent.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
                return BuildDialog(*rect, animation, yesLook, noLook).GetGameObject();
            };
        }
        scope = program.container->CreateScope([this, directory](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(directory);
            builder.RegisterInstance(std::make_shared<UIConfig>());
            // The game object owns this component. The empty deleter lets the container hold a
            // shared_ptr to it without ever deleting it.
            builder.RegisterInstance(std::static_pointer_cast<IUIReferencer>(
                std::shared_ptr<UIReferencer>(referencer, [](UIReferencer*) {})));
            builder.RegisterInstance(std::static_pointer_cast<Base::Files::IImageDownloadService>(pictures));
            builder.Register<DialogService>(Platform::Di::Lifetime::Singleton).As<IDialogService>().AsSelf();
        });
        service = scope->Resolve<DialogService>();
    }
    ~DialogTest() override {
        // Our own reference goes first, then the scope. This body runs before the base class is
        // torn down, so the scope is disposed while the root container and the canvas still exist.
        service.reset();
        scope->Dispose();
    }

    // The message box on screen (the pool's only active one), or none.
    UIDialog* Shown() const {
        // Being active is not enough: a box whose popup handle is empty or whose popup is hidden
        // is passed over.
        for (UIDialog* dialog : program.canvasRect->GetGameObject().GetComponentsInChildren<UIDialog>(false)) {
            if (dialog->popup.Get() && dialog->popup.Get()->IsVisible()) return dialog;
        }
        return nullptr;
    }
    static std::string Text(const Platform::Engine::ObjectHandle<Platform::Ui::Label>& label) {
        // The marker keeps an unset label distinct from a label whose text is empty.
        return label.Get() ? label.Get()->GetText() : std::string("<none>");
    }
    static void Press(const Platform::Engine::ObjectHandle<Platform::Ui::Button>& button) {
        // Raises the click event directly, without pointer or raycast, so it tests the handler and
        // not whether the button can be reached. The handle must be set.
        button.Get()->GetOnClick().Invoke();
    }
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
    std::shared_ptr<Base::Files::Testing::FakeImageDownloadService> pictures =
        std::make_shared<Base::Files::Testing::FakeImageDownloadService>();
    UIReferencer* referencer = nullptr;
    std::shared_ptr<Platform::Di::Container> scope;
    std::shared_ptr<DialogService> service;
    // Counted by the default template alone; it stays 0 when a suite passes its own directory.
    int dialogsMade = 0;
};

}  // namespace Game::UI::Testing
