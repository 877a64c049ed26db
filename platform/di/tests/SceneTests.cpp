/*
 * Checks injection into scene objects and the registration of components found in loaded scenes.
 * The fixture starts a stepped engine, loads a small scene with active and inactive objects and
 * registers a Journal, in which each injected component writes its object's name. The tests then
 * build a container from the fixture's builder or their own, and inject the hierarchy or resolve a
 * component from it. Ownership is checked too: the scene keeps its components when the container
 * goes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Journal.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Di {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Journal;

struct IReferencer {
    virtual ~IReferencer() = default;
};
// Records each injection under its object's name.
struct Injected : Engine::Component, IInjectable, IReferencer, IDisposable {
    // Keeps the resolver it was given, so a test can tell whether and through what it was
    // injected.
    void Construct(IObjectResolver& resolver) override {
        Resolver = &resolver;
        resolver.Resolve<Journal>()->Add(GetName());
    }
    void Dispose() override { Disposed = true; }
    IObjectResolver* Resolver = nullptr;
    bool Disposed = false;
};
struct Tooltip : Engine::Component {};
struct NeverPlaced : Engine::Component {};
struct OnlyOnInactive : Engine::Component {};

class SceneInjection : public ::testing::Test {
protected:
    // Builds Hud with the children Panel and Sibling, and Label below Panel. Panel is switched
    // off, so Label is inactive in the hierarchy without being switched off itself. The scene must
    // be loaded before a test builds or resolves, as the component lookups search loaded scenes.
    SceneInjection() : _engine(Options()) {
        Scenes().RegisterScene("Scenes/Ui.scene", [](Engine::Scene& scene) {
            Engine::GameObject& hud = scene.CreateGameObject("Hud");
            hud.AddComponent<Tooltip>();
            hud.AddComponent<Injected>();
            Engine::GameObject& panel = scene.CreateGameObject("Panel", &hud.GetTransform());
            panel.SetActive(false);
            panel.AddComponent<Injected>();
            panel.AddComponent<OnlyOnInactive>();
            scene.CreateGameObject("Label", &panel.GetTransform()).AddComponent<Injected>();
            scene.CreateGameObject("Sibling", &hud.GetTransform()).AddComponent<Injected>();
        });
        Scenes().LoadScene("Scenes/Ui.scene");
        _builder.RegisterInstance(_journal);
    }

    // Static, because it is called in the initializer list, before the fixture's members exist.
    static Engine::EngineOptions Options() {
        Engine::EngineOptions options;
        options.BatchMode = true;
        return options;
    }

    Engine::SceneManager& Scenes() { return _engine.Get().Scenes(); }
    // Relies on the fixture's scene being the first one loaded and on Hud being its first root
    // object.
    Engine::GameObject& Hud() { return *Scenes().GetSceneAt(0).GetRootGameObjects().front(); }

    // Declared first and so destroyed last: the builder and the journal go while the engine still
    // exists.
    Platform::Testing::SteppedEngine _engine;
    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
    ContainerBuilder _builder;
};

// The order is depth first: Label, below Panel, comes before Panel's sibling. Calling the
// container directly passes the container itself as resolver, hence the pointer comparison.
TEST_F(SceneInjection, InjectGameObjectReachesEveryInjectableInHierarchyOrderInactiveIncluded) {
    auto container = _builder.Build();
    container->InjectGameObject(Hud());
    EXPECT_THAT(_journal->Lines, ElementsAre("Hud", "Panel", "Label", "Sibling"));
    for (Injected* injected : Hud().GetComponentsInChildren<Injected>(true)) {
        EXPECT_EQ(injected->Resolver, container.get());
    }
}

TEST_F(SceneInjection, SceneComponentIsTheFirstFoundInjectedOnceAndNeverDisposed) {
    RegisterComponentInHierarchy<Injected>(_builder, false).As<IReferencer>();
    auto container = _builder.Build();

    auto referencer = container->Resolve<IReferencer>();
    Injected* hud = Hud().GetComponent<Injected>();
    // The cast moves to the IReferencer base, whose address may differ from that of the component.
    EXPECT_EQ(referencer.get(), static_cast<IReferencer*>(hud));
    EXPECT_EQ(container->Resolve<IReferencer>(), referencer);
    // Resolved twice but injected once; Panel, Label and Sibling stay untouched, since resolving
    // injects the one component and not its hierarchy.
    EXPECT_THAT(_journal->Lines, ElementsAre("Hud"));
    // Injected through the container's own resolver handle: the same registrations.
    ASSERT_NE(hud->Resolver, nullptr);
    EXPECT_EQ(hud->Resolver->Resolve<IReferencer>(), referencer);

    container.reset();
    EXPECT_FALSE(hud->Disposed);
    EXPECT_EQ(Hud().GetComponent<Injected>(), hud) << "the scene still owns it";
}

// OnlyOnInactive sits on Panel alone, so leaving out inactive objects leaves nothing to find. The
// miss surfaces at Resolve; Build itself succeeds.
TEST_F(SceneInjection, ComponentOnAnInactiveObjectIsFoundOnlyWhenInactiveOnesAreIncluded) {
    struct Case {
        bool IncludeInactive;
        bool Found;
    };
    const Case cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.IncludeInactive);
        ContainerBuilder builder;
        RegisterComponentInHierarchy<OnlyOnInactive>(builder, c.IncludeInactive).AsSelf();
        auto container = builder.Build();
        if (c.Found) {
            auto found = container->Resolve<OnlyOnInactive>();
            EXPECT_EQ(found->GetName(), "Panel");
        } else {
            EXPECT_THROW(container->Resolve<OnlyOnInactive>(), ResolveException);
        }
    }
}

// Entry points start at the frame's Initialization point: after the scene objects
// were injected right after the build.
struct ReadsTheScene : IInitializable {
    explicit ReadsTheScene(IObjectResolver& resolver) : Log(resolver.Resolve<Journal>()) {}
    // Finds the component through the scene rather than the container, so its Resolver is set only
    // if someone has injected the scene by now.
    void Initialize() override {
        Injected* hud = Engine::Engine::Current().Scenes().FindObjectOfType<Injected>();
        Log->Add(hud && hud->Resolver ? "initialized after injection" : "initialized before injection");
    }
    std::shared_ptr<Journal> Log;
};

// Injection writes its four names first, and the step then runs Initialize, so the verdict is the
// journal's last line.
TEST_F(SceneInjection, EntryPointsStartAfterTheSceneInjectionThatFollowsTheBuild) {
    _builder.RegisterEntryPoint<ReadsTheScene>();
    auto container = _builder.Build();
    container->InjectGameObject(Hud());
    _engine.Step(1.0 / 60);
    EXPECT_EQ(_journal->Lines.back(), "initialized after injection");
}

TEST_F(SceneInjection, MissingSceneComponentIsANamedResolveError) {
    RegisterComponentInHierarchy<NeverPlaced>(_builder, true).AsSelf();
    auto container = _builder.Build();
    try {
        container->Resolve<NeverPlaced>();
        FAIL() << "expected a ResolveException";
    } catch (const ResolveException& e) {
        EXPECT_THAT(e.what(), HasSubstr("NeverPlaced not found in the loaded scenes"));
    }
}

}  // namespace
}  // namespace Platform::Di
