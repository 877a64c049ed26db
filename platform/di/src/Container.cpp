#include "Platform/Di/Container.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

#include "ConstructionStack.h"
#include "EntryPointDispatcher.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"
#include "ScopeResolver.h"

namespace Platform::Di {

namespace {

std::string TypeName(std::type_index type) { return Log::Demangle(type.name()); }

// The object a registration made, as the requested type. A registration with no As
// types is listed only under its implementation type, which needs no cast.
std::shared_ptr<void> CastTo(const Registration& registration, std::type_index type,
                             const std::shared_ptr<void>& object) {
    if (!object) return object;
    for (const auto& [as, cast] : registration.As) {
        if (as == type) return cast(object);
    }
    return object;
}

}  // namespace

struct Container::Impl {
    struct Created {
        std::shared_ptr<void> Object;
        const Registration* Source;
    };

    std::deque<Registration> Registrations;  // never changed after the build: pointers stay valid
    std::unordered_map<std::type_index, std::vector<const Registration*>> ByType;  // registration order
    std::unordered_map<const Registration*, std::shared_ptr<void>> Instances;      // singletons and scoped kept here
    std::vector<Created> CreationOrder;
    std::vector<std::weak_ptr<Container>> Children;
    std::shared_ptr<ConstructionStack> Constructing;
    std::unique_ptr<EntryPointDispatcher> EntryPoints;
    ContainerBuilder::ExceptionHandler ExceptionHandler;
    std::thread::id Thread = std::this_thread::get_id();
    std::shared_ptr<ScopeResolver> Resolver;  // handed to constructors; detached when the container goes
    bool Disposed = false;

    void AssertMainThread() const {
        assert(std::this_thread::get_id() == Thread && "a container is used on the main thread only");
    }

    void Index() {
        for (const Registration& registration : Registrations) {
            auto add = [&](std::type_index type) {
                std::vector<const Registration*>& entries = ByType[type];
                // The same type named twice in one registration resolves it once.
                if (entries.empty() || entries.back() != &registration) entries.push_back(&registration);
            };
            if (registration.As.empty()) add(registration.ImplementationType);
            for (const auto& as : registration.As) add(as.first);
        }
    }

    const std::vector<const Registration*>* Find(std::type_index type) const {
        auto it = ByType.find(type);
        return it == ByType.end() || it->second.empty() ? nullptr : &it->second;
    }

    // Runs the registration's factory with `resolver` as what it resolves from.
    static std::shared_ptr<void> Construct(const Registration& registration, Container& resolver) {
        if (!registration.Create) {
            throw ResolveException("Cannot construct " + TypeName(registration.ImplementationType) +
                                   ": its registration has no factory");
        }
        auto scope = resolver._impl->Constructing->Enter(registration);
        std::shared_ptr<ScopeResolver> handle = resolver._impl->Resolver;
        std::shared_ptr<void> object = registration.Create(*handle);
        if (!object) return object;
        // The object keeps the handle alive (an aliasing pointer shares one owner of both),
        // so its stored resolver stays a valid object after the container is released.
        auto owner = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<ScopeResolver>>>(
            object, std::move(handle));
        return std::shared_ptr<void>(owner, object.get());
    }

    // The one instance of the registration kept by `holder`, made on first use.
    static std::shared_ptr<void> Shared(const Registration& registration, Container& holder) {
        Impl& impl = *holder._impl;
        if (auto it = impl.Instances.find(&registration); it != impl.Instances.end()) return it->second;
        if (impl.Disposed) {
            throw ResolveException("Cannot construct " + TypeName(registration.ImplementationType) +
                                   ": its scope has been disposed");
        }
        std::shared_ptr<void> object = Construct(registration, holder);
        impl.Instances.emplace(&registration, object);
        impl.CreationOrder.push_back({object, &registration});
        return object;
    }

    // `owner` registers it, `scope` resolves it.
    static std::shared_ptr<void> Instantiate(const Registration& registration, Container& owner, Container& scope) {
        switch (registration.Lifetime) {
            case Lifetime::Transient:
                return Construct(registration, scope);
            case Lifetime::Scoped:
                return Shared(registration, scope);
            case Lifetime::Singleton:
                return Shared(registration, owner);
        }
        throw ResolveException("Unknown lifetime for " + TypeName(registration.ImplementationType));
    }

    static void ThrowIfDisposed(const Container& scope, std::type_index type) {
        if (scope._impl->Disposed) {
            throw ResolveException("Cannot resolve " + TypeName(type) + ": the container has been disposed");
        }
    }
};

Container::Container() : _impl(std::make_unique<Impl>()) {}

Container::~Container() {
    Dispose();
    _impl->Resolver->Detach();
}

std::shared_ptr<Container> Container::Create(const ContainerBuilder& builder, std::shared_ptr<Container> parent) {
    if (parent && parent->_impl->Disposed) throw std::logic_error("Cannot build a child of a disposed container");
    std::shared_ptr<Container> container(new Container());
    Impl& impl = *container->_impl;
    impl.AssertMainThread();
    impl.Resolver = std::make_shared<ScopeResolver>(*container);
    container->_parent = std::move(parent);
    for (const Registration& registration : builder._registrations) {
        if (!registration.Condition || registration.Condition(builder)) impl.Registrations.push_back(registration);
    }
    impl.Index();
    if (container->_parent) {
        Impl& parentImpl = *container->_parent->_impl;
        impl.Constructing = parentImpl.Constructing;
        // A child without a handler of its own reports to its parent's.
        impl.ExceptionHandler = builder._exceptionHandler ? builder._exceptionHandler : parentImpl.ExceptionHandler;
        std::erase_if(parentImpl.Children, [](const std::weak_ptr<Container>& child) { return child.expired(); });
        parentImpl.Children.push_back(container);
    } else {
        impl.Constructing = std::make_shared<ConstructionStack>();
        impl.ExceptionHandler = builder._exceptionHandler;
    }
    impl.EntryPoints = std::make_unique<EntryPointDispatcher>(impl.ExceptionHandler);
    for (const Registration& registration : impl.Registrations) {
        if (!registration.IsEntryPoint) continue;
        std::shared_ptr<void> object = Impl::Instantiate(registration, *container, *container);
        impl.EntryPoints->Add(registration, std::move(object));
    }
    for (const ContainerBuilder::BuildCallback& callback : builder._buildCallbacks) callback(*container);
    impl.EntryPoints->Schedule();
    return container;
}

std::shared_ptr<void> Container::ResolveErased(std::type_index type) {
    std::shared_ptr<void> object = TryResolveErased(type);
    if (object) return object;
    for (Container* scope = this; scope; scope = scope->_parent.get()) {
        // Found but made null (a factory may return null): not a missing registration.
        if (scope->_impl->Find(type)) return object;
    }
    throw ResolveException("Cannot resolve " + TypeName(type) + ": nothing is registered for this type");
}

std::shared_ptr<void> Container::TryResolveErased(std::type_index type) {
    _impl->AssertMainThread();
    Impl::ThrowIfDisposed(*this, type);
    for (Container* owner = this; owner; owner = owner->_parent.get()) {
        if (const auto* registrations = owner->_impl->Find(type)) {
            const Registration& last = *registrations->back();
            return CastTo(last, type, Impl::Instantiate(last, *owner, *this));
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<void>> Container::ResolveAllErased(std::type_index type) {
    _impl->AssertMainThread();
    Impl::ThrowIfDisposed(*this, type);
    std::vector<Container*> chain;  // root first
    for (Container* scope = this; scope; scope = scope->_parent.get()) chain.push_back(scope);
    std::reverse(chain.begin(), chain.end());
    std::vector<std::shared_ptr<void>> all;
    for (Container* owner : chain) {
        const auto* registrations = owner->_impl->Find(type);
        if (!registrations) continue;
        for (const Registration* registration : *registrations) {
            all.push_back(CastTo(*registration, type, Impl::Instantiate(*registration, *owner, *this)));
        }
    }
    return all;
}

std::shared_ptr<Container> Container::CreateScope(const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    if (configure) configure(builder);
    return builder.BuildChild(shared_from_this());
}

void Container::Dispose() {
    Impl& impl = *_impl;
    impl.AssertMainThread();
    if (impl.Disposed) return;
    impl.Disposed = true;
    if (impl.EntryPoints) impl.EntryPoints->Stop();
    // Children first: their objects may use this scope's.
    std::vector<std::weak_ptr<Container>> children = std::move(impl.Children);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (std::shared_ptr<Container> child = it->lock()) child->Dispose();
    }
    for (auto it = impl.CreationOrder.rbegin(); it != impl.CreationOrder.rend(); ++it) {
        if (!it->Object || !it->Source->Dispose) continue;
        try {
            it->Source->Dispose(it->Object);
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    }
    // Released in the same reverse order, so that destructors run dependents first.
    impl.Instances.clear();
    while (!impl.CreationOrder.empty()) impl.CreationOrder.pop_back();
}

}  // namespace Platform::Di
