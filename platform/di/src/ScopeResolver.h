#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Fwd.h"
#include "Platform/Di/IObjectResolver.h"

namespace Platform::Di {

// What a service is given as its resolver. It forwards to its container while that
// lives, and every object the container makes holds it, so a service that keeps its
// resolver and outlives the container's release gets a clear error instead of calling
// into freed memory.
class ScopeResolver final : public IObjectResolver {
public:
    explicit ScopeResolver(Container& container) : _container(&container) {}

    void Detach() { _container = nullptr; }

    void InjectGameObject(Engine::GameObject& gameObject) override;
    std::shared_ptr<void> ResolveErased(std::type_index type) override;
    std::shared_ptr<void> TryResolveErased(std::type_index type) override;
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type) override;

private:
    Container& Target(const std::string& what) const;

    Container* _container;
};

}  // namespace Platform::Di
