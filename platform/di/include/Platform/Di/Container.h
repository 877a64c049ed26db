#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/IObjectResolver.h"

namespace Platform::Di {

// A built scope. Singletons live in the root, scoped objects in each scope, transient
// ones belong to whoever resolved them. Owned IDisposable objects are disposed in the
// reverse order of their creation when the scope is disposed (or destroyed).
//
// Entry points: the build creates them in registration order; at the next
// Initialization point of the frame loop the container calls Initialize on each, then
// Start, then StartAsync (not awaited; a failure goes to the exception handler), and
// from then on Tick at every Update point until disposal. Without a current frame loop
// the start calls run within Build and nothing is ticked.
//
// Resolution: the last registration of a type in the nearest scope that registers it;
// a registration given no As type resolves as its implementation type. Singletons are
// made in the scope that registers them (a child gets its parent's), scoped objects in
// the scope that resolves them, transient ones anew each time and never disposed.
// Disposing a scope disposes its live child scopes first. Main thread only.
class Container final : public IObjectResolver, public std::enable_shared_from_this<Container> {
public:
    ~Container() override;

    void InjectGameObject(Engine::GameObject& gameObject) override;
    void Inject(IInjectable& object) { object.Construct(*this); }

    std::shared_ptr<void> ResolveErased(std::type_index type) override;
    std::shared_ptr<void> TryResolveErased(std::type_index type) override;
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type) override;

    std::shared_ptr<Container> CreateScope(const std::function<void(ContainerBuilder&)>& configure);
    const std::shared_ptr<Container>& Parent() const { return _parent; }

    // Idempotent.
    void Dispose();

private:
    friend class ContainerBuilder;
    struct Impl;
    Container();
    // Build and BuildChild: copies the builder's registrations, creates the entry
    // points, runs the build callbacks and schedules the entry-point dispatch.
    static std::shared_ptr<Container> Create(const ContainerBuilder& builder, std::shared_ptr<Container> parent);
    std::unique_ptr<Impl> _impl;
    std::shared_ptr<Container> _parent;
};

}  // namespace Platform::Di
