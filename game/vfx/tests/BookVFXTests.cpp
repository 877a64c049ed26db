#include <gtest/gtest.h>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/vfx/api/Book/BookAnimatorEventHandler.h"
#include "game/vfx/api/Book/BookVFX.h"

namespace Game::Vfx::Testing {
namespace {

using Platform::Engine::Animator;
using Platform::Engine::AvatarIKGoal;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

// Two characters with an animator each (their IK pass on, as the character figure has it)
// and the book as the game builds it, held by a holder of its own.
class BookWorld : public ::testing::Test {
protected:
    BookWorld() {
        engine.Get().Scenes().RegisterScene("Scenes/Book.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Book.scene");
        first = MakeCharacter("First");
        second = MakeCharacter("Second");
        GameObject& holder = scene->CreateGameObject("Holder");
        holder.GetTransform().SetPosition({4, 0, 2});
        book = &BookVFX::Build(holder.GetTransform());
    }

    Animator* MakeCharacter(const char* name) {
        auto* animator = scene->CreateGameObject(name).AddComponent<Animator>();
        animator->SetLayerIKPass(0, true);
        return animator;
    }
    static std::size_t Handlers(const Animator* animator) {
        return animator->GetGameObject().GetComponents<BookAnimatorEventHandler>().size();
    }
    Animator& BookAnimator() const { return *book->GetGameObject().GetComponent<Animator>(); }

    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    Animator* first = nullptr;
    Animator* second = nullptr;
    BookVFX* book = nullptr;
};

// One handler per attached character: attaching again adds none, another character takes
// it off the first, and a first character already gone is left alone.
TEST_F(BookWorld, TheBookKeepsOneHandlerOnTheCharacterItIsAttachedTo) {
    book->SetAnimator(nullptr);
    EXPECT_EQ(book->Handler(), nullptr);

    book->SetAnimator(first);
    book->SetAnimator(first);
    EXPECT_EQ(Handlers(first), 1u);
    ASSERT_NE(book->Handler(), nullptr);
    EXPECT_FALSE(book->Handler()->IsEnabled()) << "off until the book is activated";

    book->SetAnimator(second);
    engine.Step();
    EXPECT_EQ(Handlers(first), 0u);
    EXPECT_EQ(Handlers(second), 1u);
    EXPECT_EQ(book->AttachedAnimator(), second);

    // The attached character goes with its handler; the next attach must not touch it.
    GameObject::Destroy(second->GetGameObject());
    engine.Step();
    book->SetAnimator(first);
    engine.Step();
    EXPECT_EQ(Handlers(first), 1u);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Exception), 0u);
}

// The character's "Swipe" animation event reaches the handler added at run time and swipes
// the book's pages; other events and a character the book left do not.
TEST_F(BookWorld, ASwipeOfTheCharactersAnimationSwipesTheBook) {
    book->GetGameObject().SetActive(true);
    book->SetAnimator(first);
    book->Activate(true);
    first->FireAnimationEvent("Swipe");
    first->FireAnimationEvent("Land");
    EXPECT_EQ(BookAnimator().TimesSet(BookVFX::SwipeTriggerName), 1);

    book->SetAnimator(second);
    book->Activate(true);
    engine.Step();
    first->FireAnimationEvent("Swipe");
    EXPECT_EQ(BookAnimator().TimesSet(BookVFX::SwipeTriggerName), 1) << "the first character let go of the book";
    second->FireAnimationEvent("Swipe");
    EXPECT_EQ(BookAnimator().TimesSet(BookVFX::SwipeTriggerName), 2);
}

// While the book is active the left hand is held on its target with full weights, and it
// follows the book; deactivated, hidden or taken off, the book lets the hand go.
TEST_F(BookWorld, TheLeftHandFollowsTheBooksTargetWhileTheBookIsActive) {
    book->GetGameObject().SetActive(true);
    book->SetAnimator(first);
    engine.Step();
    EXPECT_FLOAT_EQ(first->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f) << "not activated yet";

    book->Activate(true);
    engine.Step();
    const Platform::Engine::Transform& target = *book->leftHandObj.Get();
    EXPECT_FLOAT_EQ(first->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_FLOAT_EQ(first->GetIKRotationWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_EQ(first->GetIKPosition(AvatarIKGoal::LeftHand), target.GetPosition());
    book->GetTransform().SetPosition({-3, 1, 7});
    engine.Step();
    EXPECT_EQ(first->GetIKPosition(AvatarIKGoal::LeftHand), target.GetPosition());

    book->Activate(false);
    engine.Step();
    EXPECT_FLOAT_EQ(first->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_FLOAT_EQ(first->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0.0f);

    // A hidden book sets the weight to 0 while the handler stays on.
    book->Activate(true);
    engine.Step();
    book->GetGameObject().SetActive(false);
    engine.Step();
    EXPECT_FLOAT_EQ(book->Handler()->IKWeight(), 0.0f);
    EXPECT_FLOAT_EQ(first->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);

    book->GetGameObject().SetActive(true);
    book->Activate(true);
    engine.Step();
    book->SetAnimator(second);
    engine.Step();
    EXPECT_FLOAT_EQ(first->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f) << "the removed handler let go";
}

}  // namespace
}  // namespace Game::Vfx::Testing
