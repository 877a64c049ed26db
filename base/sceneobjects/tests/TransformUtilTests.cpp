/*
 * Checks the transform helpers on small hierarchies: resetting, searching up and down, building
 * and following name paths, and recording a transform in a TransformState to write it back later.
 * The results depend on the order of creation, because siblings are visited in a fixed order that
 * several expectations spell out. Path searches also report through the fixture's _log, which must
 * stay empty on success and hold a single error when a name is missing.
 */
#include <string>
#include <vector>

#include "base/sceneobjects/TransformState.h"
#include "base/sceneobjects/TransformUtil.h"
#include "base/sceneobjects/tests/SceneFixture.h"

namespace Base::SceneObjects::Testing {
namespace {

using Base::SceneObjects::TransformState;
using Base::SceneObjects::TransformUtil;
using Platform::Engine::Quaternion;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

using TransformUtilTest = SceneFixture;

// Keeps the order of the input, so comparing the result with a list checks the visiting order as
// well as the names. The pointers must not be null.
std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
    std::vector<std::string> names;
    for (const Transform* transform : transforms) names.push_back(transform->GetName());
    return names;
}

TEST_F(TransformUtilTest, ResetLocalRestoresTheIdentity) {
    // Position, rotation and scale are all moved off the identity first, so a part that was not
    // reset would show.
    Transform& transform = Create("Object").GetTransform();
    transform.SetLocalPosition({1, 2, 3});
    transform.SetLocalRotation(Quaternion::Euler(10, 20, 30));
    transform.SetLocalScale({2, 2, 2});
    TransformUtil::ResetLocal(transform);
    EXPECT_EQ(transform.GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(transform.GetLocalRotation(), Quaternion::Identity());
    EXPECT_EQ(transform.GetLocalScale(), Vector3::One());
}

TEST_F(TransformUtilTest, ParentSearches) {
    auto& top = Create("Top");
    auto& middle = Create("Middle", &top);
    auto& leaf = Create("Leaf", &middle);
    auto& topMarker = *top.AddComponent<Marker>();
    auto& middleMarker = *middle.AddComponent<Marker>();
    top.SetActive(false);  // activity does not matter here

    // Middle and Top both carry a Marker above Leaf, and the one farthest up wins.
    EXPECT_EQ(TransformUtil::GetOutermostParentOfType<Marker>(leaf.GetTransform()), &topMarker);
    EXPECT_EQ(TransformUtil::GetOutermostParentOfType<Marker>(top.GetTransform()), nullptr);  // itself not examined

    Marker* found = nullptr;
    EXPECT_TRUE(TransformUtil::TryGetComponentInParentRecursive(leaf.GetTransform(), found));
    EXPECT_EQ(found, &middleMarker);
    EXPECT_TRUE(TransformUtil::TryGetComponentInParentRecursive(middle.GetTransform(), found));
    EXPECT_EQ(found, &middleMarker);  // the transform itself first
    // The pointer starts non-null on purpose: a failed search must clear it, not leave the old
    // value.
    Other* none = Create("Elsewhere").AddComponent<Other>();
    EXPECT_FALSE(TransformUtil::TryGetComponentInParentRecursive(leaf.GetTransform(), none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(TransformUtilTest, FindInactiveTransformsListsTheTopmostInactiveOnesLastPushedFirst) {
    auto& root = Create("Root");
    auto& a = Create("A", &root);
    // A1 is inactive below A, which is switched off as well, so only A may be listed. B stays
    // active, so the search goes on below it and finds B1.
    Create("A1", &a).SetActive(false);
    auto& b = Create("B", &root);
    Create("B1", &b).SetActive(false);
    Create("B2", &b);
    a.SetActive(false);
    EXPECT_EQ(Names(TransformUtil::FindInactiveTransforms(root.GetTransform())), (std::vector<std::string>{"B1", "A"}));
    // With the root itself inactive, the search ends there and lists nothing below it.
    root.SetActive(false);
    EXPECT_EQ(Names(TransformUtil::FindInactiveTransforms(root.GetTransform())), (std::vector<std::string>{"Root"}));
}

TEST_F(TransformUtilTest, NamesAndPaths) {
    auto& root = Create("Bone");
    auto& hips = Create("Hips", &root);
    auto& spine = Create("Spine", &hips);
    auto& bone = Create("Bone", &spine);
    Create("Bone", &hips);

    std::vector<Transform*> found;
    TransformUtil::FindTransformsByName(root.GetTransform(), "Bone", found);
    // Three transforms are called Bone, but the starting one is not counted, which leaves two.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &bone.GetTransform());  // pre-order: Spine's subtree before Hips' later child

    // The path leaves out the start and includes the target; from a transform to itself it is
    // therefore empty.
    EXPECT_EQ(TransformUtil::GetFullPathTo(root.GetTransform(), bone.GetTransform()),
              (std::vector<std::string>{"Hips", "Spine", "Bone"}));
    EXPECT_TRUE(TransformUtil::GetFullPathTo(root.GetTransform(), root.GetTransform()).empty());
    EXPECT_EQ(TransformUtil::GetFullPathTo(spine.GetTransform(), hips.GetTransform()),
              (std::vector<std::string>{"Bone", "Hips"}));  // not an ancestor: up to the top

    // One element may span several levels: "Spine/Bone" goes down two steps at once.
    const std::vector<std::string> path{"Hips", "Spine/Bone"};
    EXPECT_EQ(TransformUtil::FindChildByPath(root.GetTransform(), path), &bone.GetTransform());
    // With no steps to follow, the search ends where it began.
    EXPECT_EQ(TransformUtil::FindChildByPath(root.GetTransform(), std::vector<std::string>{}), &root.GetTransform());
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(TransformUtilTest, AMissingBoneIsLoggedWithTheWholePath) {
    auto& root = Create("Root");
    Create("Hips", &root);
    // Hips exists and Spine does not, so the message must name the element that failed along with
    // the joined path and the root.
    const std::vector<std::string> path{"Hips", "Spine"};
    EXPECT_EQ(TransformUtil::FindChildByPath(root.GetTransform(), path), nullptr);
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_EQ(_log.Lines()[0].Type, Platform::Log::LogType::Error);
    EXPECT_EQ(_log.Lines()[0].Message, "Could not find bone Spine in path Hips/Spine in root Root!");
}

TEST_F(TransformUtilTest, TransformStateRecordsLocalOrWorldAndScaleOnlyWhenAsked) {
    auto& parent = Create("Parent");
    // The parent's offset makes the two spaces differ: local x 1 is world x 11.
    parent.GetTransform().SetPosition({10, 0, 0});
    Transform& transform = Create("Child", &parent).GetTransform();
    transform.SetLocalPosition({1, 2, 3});
    transform.SetLocalScale({2, 2, 2});

    // One state has both flags on and the other both off, so each expectation below has a
    // counterpart.
    TransformState local(true, true);
    local.From(transform);
    TransformState world(false, false);
    world.From(transform);
    EXPECT_EQ(local.Position, (Vector3{1, 2, 3}));
    EXPECT_EQ(world.Position, (Vector3{11, 2, 3}));
    EXPECT_EQ(local.Scale, (Vector3{2, 2, 2}));
    // The scale was not asked for, so it keeps its default of one although the transform's own is
    // 2.
    EXPECT_EQ(world.Scale, Vector3::One());
    EXPECT_TRUE(local.LocalSpace());
    EXPECT_FALSE(world.SetScale());

    // The transform is moved away from both records, so that To has something to restore.
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({5, 5, 5});
    world.ModifyRotation(Quaternion::Euler(0, 90, 0));
    world.To(transform);
    EXPECT_EQ(transform.GetPosition(), (Vector3{11, 2, 3}));
    EXPECT_EQ(transform.GetRotation(), Quaternion::Euler(0, 90, 0));
    // Writing back the state without scale must leave the 5 set above untouched.
    EXPECT_EQ(transform.GetLocalScale(), (Vector3{5, 5, 5}));
    local.ModifyPosition({4, 4, 4});
    local.To(transform);
    EXPECT_EQ(transform.GetLocalPosition(), (Vector3{4, 4, 4}));
    // This state did record the scale, so the 5 gives way to the recorded 2.
    EXPECT_EQ(transform.GetLocalScale(), (Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace Base::SceneObjects::Testing
