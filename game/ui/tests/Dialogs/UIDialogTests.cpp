/*
 * Checks how a message box turns its options into visible parts and button looks, and how it
 * answers when it is shown again or switched off while a caller waits. The last test covers the
 * escaping of outside text that is put into rich text.
 */
#include <string>

#include "Platform/Ui/RichText.h"
#include "Platform/Ui/Utf8.h"
#include "game/ui/api/RichTextEscaping.h"
#include "game/ui/api/testing/DialogFixture.h"

namespace Game::UI::Testing {
namespace {

using Platform::Async::Task;

using UIDialogPainting = DialogTest;

// Reads only the object's own switch, so a part counts as shown even when a parent is off. Null
// counts as not shown.
bool Active(const Platform::Engine::Component* component) {
    return component && component->GetGameObject().IsActiveSelf();
}

TEST_F(UIDialogPainting, OnlyTheGivenPartsShowAndSwitchedLooksSwapTheButtons) {
    UIDialogOptions options;
    options.title = "Tamed!";
    options.content = "Your pet joined you.";
    options.closeButton = true;
    options.yesButton = DialogButtonContent(TestSprite("paw"), "Great");
    // Swaps the two looks, so the only button given, yes, is expected to wear the no look.
    options.switchButtonsLooks = true;
    options.iconSprite = TestSprite("pet");
    options.iconUrl = "https://pictures.test/pet.png";

    Task<UIDialogResult> result = service->ShowDialogAsync(options);
    UIDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Text(dialog->txtTitle), "Tamed!");
    EXPECT_FALSE(Active(dialog->btnMinimize.Get()));
    EXPECT_TRUE(Active(dialog->btnClose.Get()));
    EXPECT_TRUE(Active(dialog->imgIcon.Get())) << "a sprite and an address both show";
    EXPECT_TRUE(Active(dialog->downloadableImageComponent.Get()));
    EXPECT_FALSE(Active(dialog->textureIcon.Get()));
    // Compares the whole list: the address is requested once, and nothing else is.
    EXPECT_EQ(pictures->requested, std::vector<std::string>{"https://pictures.test/pet.png"});
    EXPECT_TRUE(Active(dialog->btnYes.Button.Get()));
    EXPECT_TRUE(Active(dialog->btnYes.Icon.Get()));
    EXPECT_EQ(Text(dialog->btnYes.Text), "Great");
    EXPECT_FALSE(Active(dialog->btnNo.Button.Get()));
    EXPECT_FALSE(Active(dialog->btnCancel.Button.Get()));
    EXPECT_EQ(dialog->btnYes.ButtonImage.Get()->GetActiveSprite(), noLook) << "the single yes wears the no look";

    Press(dialog->btnClose);
    EXPECT_EQ(result.GetResult(), UIDialogResult::Close);

    // Asks for none of the earlier extras, so icons, button icon and swapped looks must all return
    // to their plain state, whichever box the service lends.
    UIDialogOptions plain = Message("plain");
    plain.minimizeButton = true;
    Task<UIDialogResult> second = service->ShowDialogAsync(plain);
    dialog = Shown();
    EXPECT_FALSE(Active(dialog->imgIcon.Get()));
    EXPECT_FALSE(Active(dialog->downloadableImageComponent.Get()));
    EXPECT_FALSE(Active(dialog->btnYes.Icon.Get()));
    EXPECT_EQ(dialog->btnYes.ButtonImage.Get()->GetActiveSprite(), yesLook);
    EXPECT_EQ(dialog->btnNo.ButtonImage.Get()->GetActiveSprite(), noLook);
    Press(dialog->btnMinimize);
    EXPECT_EQ(second.GetResult(), UIDialogResult::Minimize);
}

TEST_F(UIDialogPainting, ShowingAnOpenDialogAnswersTheOlderCallerAbortAndKeepsItOpen) {
    Task<UIDialogResult> queued = service->ShowDialogAsync(Message("first"));
    UIDialog* dialog = Shown();
    Settle();
    // Goes to the box itself, past the queue. The box has one pending answer, so the older caller
    // is released with Abort before the new content takes over.
    Task<UIDialogResult> direct = dialog->ShowAsync(Message("replacement"));
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_EQ(queued.GetResult(), UIDialogResult::Abort);
    EXPECT_TRUE(dialog->popup.Get()->IsVisible());
    EXPECT_EQ(Text(dialog->txtContent), "replacement");

    Press(dialog->btnYes.Button);
    EXPECT_EQ(direct.GetResult(), UIDialogResult::Yes);
    Press(dialog->btnYes.Button);  // nothing pending any more: ignored
    EXPECT_FALSE(dialog->popup.Get()->IsVisible());
}

TEST_F(UIDialogPainting, ADialogDeactivatedWhileItWaitsAnswersAbortAndHidesAtOnce) {
    Task<UIDialogResult> result = service->ShowDialogAsync(Message("waiting"));
    UIDialog* dialog = Shown();
    Settle();
    TakeLog();
    // No button can be pressed on an inactive box, so its caller must get an answer now or would
    // wait forever.
    dialog->GetGameObject().SetActive(false);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.GetResult(), UIDialogResult::Abort);
    EXPECT_FALSE(dialog->popup.Get()->IsVisible());
    EXPECT_FALSE(dialog->popup.Get()->IsAnimating()) << "hidden without animation";
}

TEST(RichTextEscaping, OutsideTextShowsAsTypedAndTheGamesOwnTagsStay) {
    // Holds a complete tag pair, an ampersand and a closing noparse tag before an italic one, so
    // text that tries to end a literal stretch early is covered too.
    const std::string name = "<color=red>Ann</color> <b>&</b> </noparse><i>x";
    const std::string content =
        "<color=red>Error</color>: " + RichTextEscaping::Escape(name) + " in 1<sup>st</sup> Grade";
    // The plain text is what remains once the parser has taken out the tags it obeys. The game's
    // own color and sup tags vanish, while the name must survive character for character.
    const auto plain =
        Platform::Ui::Utf8::Encode(Platform::Ui::RichText::Parse(Platform::Ui::Utf8::Decode(content)).plain);
    EXPECT_EQ(plain, "Error: " + name + " in 1st Grade");
    // Text without tags comes back unchanged, with nothing wrapped around it.
    EXPECT_EQ(RichTextEscaping::Escape("no tags"), "no tags");
}

}  // namespace
}  // namespace Game::UI::Testing
