/*
 * Checks handles that read null once their object is destroyed, engine extensions kept one per
 * type, and the bits of a layer mask. The extension test works through a shared log: extensions
 * and a component append to it while the engine is torn down, and the order of the entries is
 * compared once the engine is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

TEST(ObjectHandle, ReadsNullOnceTheObjectIsGoneAndNotBefore) {
    SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("Handles", [](Scene&) {});
    Scene& scene = engine.Get().Scenes().LoadScene("Handles");
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.GetTransform());
    ObjectHandle<GameObject> parentHandle(&parent);
    ObjectHandle<GameObject> childHandle(&child);
    ObjectHandle<Transform> childTransform(&child.GetTransform());

    GameObject::Destroy(parent);
    EXPECT_EQ(parentHandle.Get(), &parent) << "a deferred destroy leaves the object valid until the frame ends";
    // Ending the frame carries out the deferred destroy; from here parent and child are dangling
    // references, and just the handles may be asked.
    engine.Step();
    EXPECT_EQ(parentHandle.Get(), nullptr);
    EXPECT_EQ(childHandle.Get(), nullptr) << "children go with their parent";
    EXPECT_EQ(childTransform.Get(), nullptr) << "and so do their components";
    EXPECT_FALSE(ObjectHandle<GameObject>().Get());
}

// Records into a shared log when it is destroyed, and whether the engine still ran then.
struct Tracked {
    // Static because the engine makes the extensions itself, without arguments, so they cannot be
    // handed a log. Null switches recording off.
    static std::vector<std::string>* log;
    std::string name;
    explicit Tracked(std::string n = "") : name(std::move(n)) {}
    ~Tracked() {
        if (log) log->push_back("~" + name);
    }
};
std::vector<std::string>* Tracked::log = nullptr;

struct First : Tracked {
    First() : Tracked("First") {}
};
struct Second : Tracked {
    Second() : Tracked("Second") {}
};

// A component that reaches the extension while its scene is unloaded.
class UsesExtension : public Component {
protected:
    void OnDestroy() override {
        // TryExtension returns null rather than making an instance, so this lookup cannot bring
        // First back during teardown.
        if (Tracked::log) Tracked::log->push_back(Engine::Current().TryExtension<First>() ? "OnDestroy saw First" : "");
    }
};

TEST(EngineExtension, OneInstancePerTypeOutlivingTheScenesAndDestroyedLastMadeFirst) {
    std::vector<std::string> log;
    Tracked::log = &log;
    {
        // The engine has a block of its own so that its teardown writes to the log before the
        // comparison.
        SteppedEngine engine;
        EXPECT_EQ(engine.Get().TryExtension<First>(), nullptr);
        First& first = engine.Get().Extension<First>();
        // Made after First, so teardown in reverse order has to log Second's end before First's.
        engine.Get().Extension<Second>();
        EXPECT_EQ(&engine.Get().Extension<First>(), &first);
        engine.Get().Scenes().RegisterScene("Ext", [](Scene&) {});
        Scene& scene = engine.Get().Scenes().LoadScene("Ext");
        scene.CreateGameObject("User").AddComponent<UsesExtension>();
    }
    // The log is a local, so the static pointer must let go of it before the test returns.
    Tracked::log = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"OnDestroy saw First", "~Second", "~First"}));
}

TEST(LayerMask, HoldsLayersZeroToThirtyOneAndIgnoresOthers) {
    const LayerMask mask = LayerMask::Of({0, 5, 31, 32, -1});
    // Layers 0, 5 and 31 give 0x1 + 0x20 + 0x80000000 = 0x80000021; 32 and -1 have no bit in a
    // 32-bit mask.
    EXPECT_EQ(mask.value, 0x80000021u);
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(4));
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
}

}  // namespace
}  // namespace Platform::Engine
