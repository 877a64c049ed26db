/*
 * Checks the object tree: searches by type, world and local transforms, lookup by name path,
 * reparenting within and across scenes, and sibling order. The fixture loads scenes that start
 * empty; the tests fill them and compare what the engine reports. The sibling test is the
 * broadest: it repeats each edit on a plain list of names and requires the engine to agree after
 * every step, once with the objects under a parent and once as scene roots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Recorder.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::ScopedRecordingLogHandler;
using Platform::Testing::SteppedEngine;

// Does not derive from Component, so a search for it has to work for types outside the component
// classes.
struct IMarked {
    virtual ~IMarked() = default;
    virtual char Mark() const = 0;
};

class Marker : public Component, public IMarked {
public:
    explicit Marker(char mark) : _mark(mark) {}
    char Mark() const override { return _mark; }

private:
    char _mark;
};

// Joins the marks in the order found, so one string comparison checks both which objects a search
// returned and their order.
template <class T>
std::string Marks(const std::vector<T*>& found) {
    std::string marks;
    for (const T* item : found) marks += item->Mark();
    return marks;
}

class Hierarchy : public ::testing::Test {
protected:
    // The builder does nothing, so the scene comes back empty. Scenes loaded earlier stay loaded,
    // which the tests that use two scenes at once depend on.
    Scene& Load(const std::string& path) {
        _engine.Get().Scenes().RegisterScene(path, [](Scene&) {});
        return _engine.Get().Scenes().LoadScene(path);
    }
    SceneManager& Scenes() { return _engine.Get().Scenes(); }

    Testing::Trace _trace;  // before the engine: its teardown still writes here
    SteppedEngine _engine;
};

TEST_F(Hierarchy, SearchesGoDepthFirstInOrderAndSkipInactiveSubtreesButNotDisabledComponents) {
    // first:  a ─┬─ b (inactive) ── c
    //            └─ d (disabled component)
    //         e (second root)
    // second: f
    Scene& first = Load("Scenes/First.scene");
    GameObject& a = first.CreateGameObject("a");
    a.AddComponent<Marker>('a');
    GameObject& b = first.CreateGameObject("b", &a.GetTransform());
    b.AddComponent<Marker>('b');
    b.SetActive(false);
    GameObject& c = first.CreateGameObject("c", &b.GetTransform());
    c.AddComponent<Marker>('c');
    first.CreateGameObject("d", &a.GetTransform()).AddComponent<Marker>('d')->SetEnabled(false);
    first.CreateGameObject("e").AddComponent<Marker>('e');
    Load("Scenes/Second.scene").CreateGameObject("f").AddComponent<Marker>('f');

    // c was never switched off itself but is left out because b above it is inactive; d counts
    // because just its component is disabled.
    EXPECT_EQ(Marks(Scenes().FindObjectsOfType<Marker>(false)), "adef");
    EXPECT_EQ(Marks(Scenes().FindObjectsOfType<Marker>(true)), "abcdef");
    EXPECT_EQ(Marks(Scenes().FindObjectsOfType<IMarked>(true)), "abcdef") << "interfaces are found too";
    EXPECT_EQ(Scenes().FindObjectOfType<Marker>(false)->Mark(), 'a');

    // The search includes the object it starts from, so a is in its own result, while e and f lie
    // outside its subtree.
    EXPECT_EQ(Marks(a.GetComponentsInChildren<Marker>()), "ad");
    EXPECT_EQ(Marks(a.GetComponentsInChildren<IMarked>(true)), "abcd");
    EXPECT_EQ(b.GetComponentInChildren<Marker>(false), nullptr) << "an inactive self finds nothing";
    EXPECT_EQ(b.GetComponentInChildren<Marker>(true)->Mark(), 'b');
    // The climb starts at c itself: with inactive objects allowed it stops there at once, without
    // them it passes c and b and ends at a.
    EXPECT_EQ(c.GetComponentInParent<Marker>(true)->Mark(), 'c');
    EXPECT_EQ(c.GetComponentInParent<Marker>(false)->Mark(), 'a') << "inactive objects up the chain are passed over";
}

TEST_F(Hierarchy, WorldValuesFollowTheParentAndSetParentKeepsWorldOrLocalValues) {
    Scene& scene = Load("Scenes/Main.scene");
    Transform& parent = scene.CreateGameObject("parent").GetTransform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});

    Transform& child = scene.CreateGameObject("child", &parent).GetTransform();
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});
    // Local (0, 0, 1) scaled by 2 is (0, 0, 2); the quarter turn about y carries +z to +x, giving
    // (2, 0, 0), and the parent's position adds 10 to make 12.
    EXPECT_EQ(child.GetPosition(), Vector3(12.0f, 0.0f, 0.0f)) << "forward of a parent turned right, doubled";
    EXPECT_EQ(child.GetForward(), Vector3::Right());
    child.SetPosition({10.0f, 4.0f, 0.0f});
    // The same steps backwards: the world offset from the parent is (0, 4, 0), the turn about y
    // leaves it alone, and dividing by the scale of 2 gives 2.
    EXPECT_EQ(child.GetLocalPosition(), Vector3(0.0f, 2.0f, 0.0f));

    Transform& other = scene.CreateGameObject("other").GetTransform();
    other.SetPosition({1.0f, 2.0f, 3.0f});
    // Keeping the world values means new local ones: to stay at a world scale of 1 under a parent
    // scaled by 2, the local scale has to become 0.5.
    other.SetParent(&parent, true);
    EXPECT_EQ(other.GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(other.GetLossyScale(), Vector3::One());
    // child already holds index 0, and a newly attached object goes to the end of the list.
    EXPECT_EQ(other.GetSiblingIndex(), 1);
    // Here the local values worked out under parent are kept, so the object moves in the world:
    // they are now read without a parent's position, turn or scale.
    other.SetParent(nullptr, false);
    EXPECT_EQ(other.GetLocalPosition(), other.GetPosition()) << "local values kept, now relative to the world";
    EXPECT_EQ(other.GetSiblingIndex(), 1) << "the last root again";
}

TEST_F(Hierarchy, FindWalksNamesAndSetParentRefusesACycle) {
    // Set up before the refused SetParent so that its error is caught and can be counted.
    ScopedRecordingLogHandler log;
    Scene& scene = Load("Scenes/Main.scene");
    Transform& root = scene.CreateGameObject("root").GetTransform();
    Transform& panel = scene.CreateGameObject("Panel", &root).GetTransform();
    Transform& button = scene.CreateGameObject("Button", &panel).GetTransform();

    EXPECT_EQ(root.Find("Panel/Button"), &button);
    EXPECT_EQ(root.Find("Button"), nullptr) << "direct children only";
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root.Find(""), &root);

    // button lies two levels below root, so this would close a loop. Refusing it takes a look up
    // the whole chain of ancestors, not just at the direct parent.
    root.SetParent(&button);
    EXPECT_EQ(root.GetParent(), nullptr);
    EXPECT_EQ(log.Count(Log::LogType::Error), 1u);
    EXPECT_EQ(button.GetRoot().GetGameObject().GetName(), "root");
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveObjectDisablesAndMovingToAnotherSceneMovesTheSubtree) {
    Scene& first = Load("Scenes/First.scene");
    Scene& second = Load("Scenes/Second.scene");
    GameObject& hidden = second.CreateGameObject("hidden");
    hidden.SetActive(false);
    GameObject& mover = first.CreateGameObject("mover");
    GameObject& child = first.CreateGameObject("child", &mover.GetTransform());
    mover.AddComponent<Testing::Recorder>(_trace, "m", false);

    // The recorder was awake and enabled, so landing under an inactive object disables it at once,
    // with no frame in between. The change of scene adds no further callbacks.
    mover.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(_trace, (Testing::Trace{"m:Awake", "m:OnEnable", "m:OnDisable"}));
    EXPECT_EQ(mover.GetScene(), &second);
    // child was not reparented itself; it has to follow mover, or it would belong to another scene
    // than its own parent.
    EXPECT_EQ(child.GetScene(), &second);
    EXPECT_EQ(first.RootCount(), 0);
}

// One change to a list of siblings, by the index it has when the step runs.
struct SiblingStep {
    // Destroy removes the object at once, MoveTo gives it a new sibling index, Add appends a new
    // object, and MoveAway hands it to a parent in another scene.
    enum class Kind { Destroy, MoveTo, Add, MoveAway };
    Kind kind;
    // Must lie within the current list, except for Add, which ignores it.
    int index = 0;
    // Read by MoveTo alone; a value past the end, such as 99, means the last place.
    int target = 0;
};

struct SiblingCase {
    const char* name;
    std::vector<SiblingStep> steps;
};

// The children of one parent and the roots of a scene, after each step, beside a plain
// list that did the same: the order, GetChild and every object's own sibling index agree.
TEST_F(Hierarchy, SiblingsKeepTheirOrderAndIndicesThroughDestroysMovesAndAdditions) {
    using Kind = SiblingStep::Kind;
    // Every case starts from o0 to o5. In the one near the front, then near the back, destroying 1
    // takes o1, destroying 3 takes o4 and destroying 1 again takes o2, which leaves o0, o3, o5.
    const std::vector<SiblingCase> cases = {
        {"first to last",
         {{Kind::Destroy, 0},
          {Kind::Destroy, 0},
          {Kind::Destroy, 0},
          {Kind::Destroy, 0},
          {Kind::Destroy, 0},
          {Kind::Destroy, 0}}},
        {"last to first",
         {{Kind::Destroy, 5},
          {Kind::Destroy, 4},
          {Kind::Destroy, 3},
          {Kind::Destroy, 2},
          {Kind::Destroy, 1},
          {Kind::Destroy, 0}}},
        {"near the front, then near the back", {{Kind::Destroy, 1}, {Kind::Destroy, 3}, {Kind::Destroy, 1}}},
        {"moves both ways",
         {{Kind::MoveTo, 0, 5},
          {Kind::MoveTo, 5, 0},
          {Kind::MoveTo, 2, 3},
          {Kind::MoveTo, 4, 1},
          {Kind::MoveTo, 3, 99}}},
        {"fronts removed, then added and moved",
         {{Kind::Destroy, 0},
          {Kind::Destroy, 0},
          {Kind::Add},
          {Kind::MoveTo, 4, 0},
          {Kind::Destroy, 0},
          {Kind::Destroy, 0},
          {Kind::Add},
          {Kind::MoveAway, 2},
          {Kind::Destroy, 1},
          {Kind::Add},
          {Kind::MoveTo, 0, 2}}},
        {"emptied and filled again",
         {{Kind::MoveAway, 0},
          {Kind::MoveAway, 4},
          {Kind::Destroy, 1},
          {Kind::Destroy, 0},
          {Kind::Destroy, 1},
          {Kind::Destroy, 0},
          {Kind::Add},
          {Kind::Add},
          {Kind::Destroy, 0},
          {Kind::Add}}},
    };
    for (const bool underParent : {true, false}) {
        for (const SiblingCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (underParent ? " under a parent" : " as roots"));
            // One engine serves every run of these loops, so each combination of case and
            // placement gets scene paths of its own.
            Scene& scene = Load(std::string("Scenes/") + c.name + (underParent ? " child" : " root") + ".scene");
            // Kept in a separate scene, because a root named away in the tested scene would be
            // counted among its roots.
            Transform& away = Load(std::string("Scenes/") + c.name + (underParent ? " c" : " r") + " away.scene")
                                  .CreateGameObject("away")
                                  .GetTransform();
            // Null makes the new objects roots of the scene, so the same steps exercise the
            // scene's list of roots instead of a parent's children.
            Transform* parent = underParent ? &scene.CreateGameObject("parent").GetTransform() : nullptr;
            // Looks the object up afresh on each call, since an earlier step may have moved or
            // destroyed whatever stood at that index.
            const auto at = [&](int index) -> Transform& {
                return underParent ? *parent->GetChild(index)
                                   : scene.GetRootGameObjects()[static_cast<std::size_t>(index)]->GetTransform();
            };
            std::vector<std::string> expected;
            // Counts up and is never reset within a case, so an added object cannot share a name
            // with a destroyed one and pass for it.
            int made = 0;
            const auto add = [&] {
                expected.push_back("o" + std::to_string(made++));
                scene.CreateGameObject(expected.back(), parent);
            };
            for (int i = 0; i < 6; ++i) add();
            for (const SiblingStep& step : c.steps) {
                const auto index = static_cast<std::size_t>(step.index);
                switch (step.kind) {
                    case Kind::Destroy:
                        // A deferred destroy would leave the object among its siblings until a
                        // frame ended, and no frame runs in this test.
                        GameObject::DestroyImmediate(at(step.index).GetGameObject());
                        expected.erase(expected.begin() + step.index);
                        break;
                    case Kind::MoveTo: {
                        at(step.index).SetSiblingIndex(step.target);
                        // The target is a place in the list once the object has been taken out:
                        // moving 2 to 3 in o0 to o5 gives o0 o1 o3 o2 o4 o5. With six objects 99
                        // becomes 5, which after the erase is the end of the list and still a
                        // valid place to insert.
                        const std::size_t target = std::min(static_cast<std::size_t>(step.target), expected.size() - 1);
                        std::string moved = expected[index];
                        expected.erase(expected.begin() + step.index);
                        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(target), moved);
                        break;
                    }
                    case Kind::Add:
                        add();
                        break;
                    case Kind::MoveAway:
                        at(step.index).SetParent(&away);
                        expected.erase(expected.begin() + step.index);
                        break;
                }
                const int count = underParent ? parent->ChildCount() : scene.RootCount();
                // Stops the test on a mismatch, since with a wrong count the loop below would say
                // nothing useful about names and indices.
                ASSERT_EQ(count, static_cast<int>(expected.size()));
                std::vector<std::string> names;
                for (int i = 0; i < count; ++i) {
                    names.push_back(at(i).GetName());
                    EXPECT_EQ(at(i).GetSiblingIndex(), i) << names.back();
                }
                ASSERT_EQ(names, expected);
            }
        }
    }
}

}  // namespace
}  // namespace Platform::Engine
