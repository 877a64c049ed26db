#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Platform::Di {

class ResolveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What services and components resolve from. Resolution is by the registered
// interface type; a type registered several times resolves to its last registration
// alone and to all of them, in registration order, as a collection.
class IObjectResolver {
public:
    virtual ~IObjectResolver() = default;

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T)));
    }
    // Null when nothing is registered for T (optional dependencies).
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(TryResolveErased(typeid(T)));
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& erased : ResolveAllErased(typeid(T))) all.push_back(std::static_pointer_cast<T>(erased));
        return all;
    }

    // Hands this resolver to every component of the object and of its children
    // (inactive ones included) that takes injection (IInjectable).
    virtual void InjectGameObject(Engine::GameObject& gameObject) = 0;

    virtual std::shared_ptr<void> ResolveErased(std::type_index type) = 0;
    virtual std::shared_ptr<void> TryResolveErased(std::type_index type) = 0;
    virtual std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type) = 0;
};

// A component (or any object the container injects) that receives the resolver once.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Construct(IObjectResolver& resolver) = 0;
};

}  // namespace Platform::Di
