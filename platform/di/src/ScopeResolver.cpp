/*
 * Forwards every resolve and injection call to the attached container, after Target has checked
 * that there still is one. The requested type's name is demangled before that check, so the error
 * can name it.
 */
#include "ScopeResolver.h"

#include "Platform/Di/Container.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Di {

// Throws rather than returning null, so callers chain on the result without a check.
Container& ScopeResolver::Target(const std::string& what) const {
    if (!_container) throw ResolveException("Cannot resolve " + what + ": the container has been released");
    return *_container;
}

void ScopeResolver::InjectGameObject(Engine::GameObject& gameObject) {
    Target("into a game object").InjectGameObject(gameObject);
}

std::shared_ptr<void> ScopeResolver::ResolveErased(std::type_index type) {
    return Target(Log::Demangle(type.name())).ResolveErased(type);
}

std::shared_ptr<void> ScopeResolver::TryResolveErased(std::type_index type) {
    return Target(Log::Demangle(type.name())).TryResolveErased(type);
}

std::vector<std::shared_ptr<void>> ScopeResolver::ResolveAllErased(std::type_index type) {
    return Target(Log::Demangle(type.name())).ResolveAllErased(type);
}

}  // namespace Platform::Di
