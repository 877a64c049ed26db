/*
 * Checks how tweens tied to engine objects end or wait with them, through the transform they move
 * or through SetLink. Tests create objects in the scene loaded by the constructor, step the engine
 * by fixed times and compare the property, the tween's state and the recorded hooks with values
 * worked out by hand. Both deferred and immediate destruction are covered, because they end a
 * tween at different moments.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "TweenFixture.h"

namespace Platform::Tween {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Empty on purpose: it gives SetLink a component that can be destroyed while its object lives on.
class Marker : public Engine::Component {};

class TweenLinkTest : public TweenFixture {
protected:
    TweenLinkTest() {
        // Registered before the load, with an empty builder, so a test finds only the objects it
        // makes itself.
        engine.Get().Scenes().RegisterScene("Scenes/Tweens.scene", [](Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Tweens.scene");
    }

    GameObject& Make(const char* name) { return scene->CreateGameObject(name); }

    Engine::Scene* scene = nullptr;
};

TEST_F(TweenLinkTest, ATweenDiesWithItsDestroyedTargetWithoutCompleting) {
    GameObject& window = Make("window");
    auto scale = TransformTweens::Scale(window.GetTransform(), 3.0f, 1.0f);
    scale->SetEase(Ease::Linear);
    Record(*scale, "scale");
    GameObject& holder = Make("holder");
    Marker& marker = *holder.AddComponent<Marker>();
    auto byComponent = FloatTo(1.0f, 1.0f);
    byComponent->SetLink(marker);
    EXPECT_EQ(scale->Target(), &window.GetTransform());

    engine.Step(0.5);
    // Half of a linear second from 1 to 3: 1 + 2 * 0.5 = 2.
    EXPECT_FLOAT_EQ(window.GetTransform().GetLocalScale().x, 2.0f);
    GameObject::Destroy(window);
    EXPECT_TRUE(scale->IsActive()) << "a deferred destroy ends the object at the frame's end";
    // Only 0.75 s of the 1 s have passed after this step, so the tween can't have ended by
    // finishing.
    engine.Step(0.25);
    EXPECT_FALSE(scale->IsActive());
    EXPECT_EQ(Count("scale:complete"), 0);
    EXPECT_EQ(Count("scale:kill"), 1);

    // An immediate destroy ends the linked tween within the call, with no step in between.
    GameObject::DestroyComponentImmediate(marker);
    EXPECT_FALSE(byComponent->IsActive());
    engine.Steps(4, 0.25);  // nothing touches the freed transform (the sanitizer would say)
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenLinkTest, ADestroyedPartEndsItsWholeSequence) {
    GameObject& view = Make("view");
    auto sequence = tweens.CreateSequence();
    sequence->Append(TransformTweens::Scale(view.GetTransform(), 1.2f, 0.2f))
        .Append(TransformTweens::Scale(view.GetTransform(), 1.0f, 0.1f));
    Record(*sequence, "popup");
    // Stops halfway through the first part (0.1 of 0.2 s). The sequence has no link of its own; it
    // ends because a part's target goes.
    engine.Step(0.1);
    GameObject::DestroyImmediate(view);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(Count("popup:complete"), 0);
    EXPECT_EQ(Count("popup:kill"), 1);
    engine.Steps(3, 0.1);
}

TEST_F(TweenLinkTest, TweensRunOnInactiveObjectsUnlessTheyPauseWhileInactive) {
    GameObject& hidden = Make("hidden");
    GameObject& paused = Make("paused");
    hidden.SetActive(false);
    paused.SetActive(false);
    auto runs = TransformTweens::LocalMove(hidden.GetTransform(), Vector3(4.0f, 0.0f, 0.0f), 1.0f);
    auto waits = TransformTweens::LocalMove(paused.GetTransform(), Vector3(4.0f, 0.0f, 0.0f), 1.0f);
    runs->SetEase(Ease::Linear);
    waits->SetEase(Ease::Linear).SetLink(paused, LinkBehaviour::PauseWhileInactive);
    engine.Steps(2, 0.25);
    EXPECT_FLOAT_EQ(hidden.GetTransform().GetLocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(paused.GetTransform().GetLocalPosition().x, 0.0f);
    // Waiting on an inactive object is not a Pause: the tween still counts as playing.
    EXPECT_TRUE(waits->IsPlaying());

    paused.SetActive(true);
    engine.Step(0.25);
    // Only the active 0.25 s counts: 4 * 0.25 = 1. Had the inactive time counted too, x would be
    // 3.
    EXPECT_FLOAT_EQ(paused.GetTransform().GetLocalPosition().x, 1.0f) << "goes on from where it stood";
    GameObject::DestroyImmediate(paused);
    EXPECT_FALSE(waits->IsActive()) << "a pausing link still kills on destroy";
}

TEST_F(TweenLinkTest, WorldMovesFollowTheParent) {
    GameObject& parent = Make("parent");
    GameObject& child = scene->CreateGameObject("child", &parent.GetTransform());
    parent.GetTransform().SetLocalPosition(Vector3(10.0f, 0.0f, 0.0f));
    auto move = TransformTweens::Move(child.GetTransform(), Vector3(12.0f, 0.0f, 0.0f), 1.0f);
    move->SetEase(Ease::Linear);
    engine.Step(0.5);
    // World x runs from the parent's 10 to 12, so halfway is 11, which is 1 in the parent's space.
    EXPECT_FLOAT_EQ(child.GetTransform().GetPosition().x, 11.0f);
    EXPECT_FLOAT_EQ(child.GetTransform().GetLocalPosition().x, 1.0f);
}

}  // namespace
}  // namespace Platform::Tween
