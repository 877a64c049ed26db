/*
 * Builds small scenes and checks the helpers that switch objects and components on and off, set
 * and test layers, and find or add components. The fixture's Create makes the objects, and
 * Scenes() is the manager that the scene-wide search walks. The enable and disable counts kept by
 * Counter show whether a call really changed something or was skipped. Counts carry on from step
 * to step within a test, so the order of its calls matters.
 */
#include <climits>
#include <vector>

#include "base/sceneobjects/SceneObjectUtils.h"
#include "base/sceneobjects/tests/SceneFixture.h"

namespace Base::SceneObjects::Testing {
namespace {

using Base::SceneObjects::SceneObjectUtils;

using SceneObjectUtilsTest = SceneFixture;

TEST_F(SceneObjectUtilsTest, SwitchesOnlyWhatDiffers) {
    auto& object = Create("Object");
    auto& counter = *object.AddComponent<Counter>();
    // Adding the component to an active object already counts as one enable, so the totals below
    // start from 1.
    ASSERT_EQ(counter.Enables, 1);
    SceneObjectUtils::SetActiveNoGC(object, true);
    EXPECT_EQ(counter.Enables, 1);
    SceneObjectUtils::SetActiveNoGC(object, false);
    // The repeated call asks for the state already held, and Disables must stay at 1.
    SceneObjectUtils::SetActiveNoGC(object, false);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_EQ(counter.Disables, 1);
    SceneObjectUtils::SetActiveNoGC(object, true);
    EXPECT_EQ(counter.Enables, 2);

    SceneObjectUtils::SetEnabledNoGC(counter, false);
    EXPECT_FALSE(counter.IsEnabled());
    EXPECT_EQ(counter.Disables, 2);
    SceneObjectUtils::SetEnabledNoGC(counter, true);
    EXPECT_EQ(counter.Enables, 3);

    auto& second = Create("Second");
    // The null entry sits in the middle so that the call must step over it and still reach the
    // last object.
    const std::vector<Platform::Engine::GameObject*> objects{&object, nullptr, &second};
    SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(objects, false);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_FALSE(second.IsActiveSelf());
}

TEST(SceneObjectUtils, LayerMaskToLayerIndexIsTheHighestSetBitOfAPositiveMask) {
    // 12 is binary 1100, so its highest set bit is 3. Zero and negative masks give -1, which
    // leaves 30 as the highest index.
    const struct {
        int Mask, Index;
    } cases[] = {{0, -1}, {1, 0}, {12, 3}, {1 << 30, 30}, {INT_MIN, -1}, {-5, -1}, {INT_MAX, 30}};
    for (const auto& c : cases) EXPECT_EQ(SceneObjectUtils::LayerMaskToLayerIndex(c.Mask), c.Index) << c.Mask;
}

TEST_F(SceneObjectUtilsTest, LayersOfAWholeSubtree) {
    auto& root = Create("Root");
    auto& child = Create("Child", &root);
    auto& grandchild = Create("Grandchild", &child);
    // An inactive object must receive the layer too.
    grandchild.SetActive(false);
    SceneObjectUtils::SetLayerRecursively(root, 31);
    for (auto* object : {&root, &child, &grandchild}) EXPECT_EQ(object->GetLayer(), 31);
    // Mask -1 has every bit set, yet a negative mask must not contain even layer 31.
    EXPECT_FALSE(SceneObjectUtils::IsInLayerMask(root, -1));
    SceneObjectUtils::SetLayerRecursively(child, 3);
    EXPECT_TRUE(SceneObjectUtils::IsInLayerMask(grandchild, 1 << 3));
    EXPECT_FALSE(SceneObjectUtils::IsInLayerMask(root, 1 << 3));
}

TEST_F(SceneObjectUtilsTest, FindsTheFirstComponentOnAnActiveObjectAcrossScenes) {
    auto& hidden = Create("Hidden");
    // Nested stays active itself; its hidden parent is what rules it out.
    Create("Nested", &hidden).AddComponent<Marker>();
    hidden.SetActive(false);
    EXPECT_EQ(SceneObjectUtils::GetComponentInScenes<Marker>(Scenes()), nullptr);

    Scenes().RegisterScene("Tests/Second.scene", [](Platform::Engine::Scene& scene) {
        auto& root = scene.CreateGameObject("SecondRoot");
        // The Marker sits below the scene's root, so looking at root objects alone would miss it.
        scene.CreateGameObject("Holder", &root.GetTransform()).AddComponent<Marker>();
    });
    Scenes().LoadScene("Tests/Second.scene");
    Marker* found = SceneObjectUtils::GetComponentInScenes<Marker>(Scenes());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetName(), "Holder");

    auto& first = Create("Visible");
    auto& mine = *first.AddComponent<Marker>();
    EXPECT_EQ(SceneObjectUtils::GetComponentInScenes<Marker>(Scenes()), &mine);  // earlier scene wins
}

TEST_F(SceneObjectUtilsTest, GetOrAddComponentAddsOnlyOnce) {
    auto& object = Create("Object");
    Marker* added = SceneObjectUtils::GetOrAddComponent<Marker>(object);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(SceneObjectUtils::GetOrAddComponent<Marker>(object), added);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);
}

}  // namespace
}  // namespace Base::SceneObjects::Testing
