/*
 * Writes the log line for a failed component search; taking the type as a type_info lets one
 * ordinary function serve each instantiation of the search template.
 */
#include "base/sceneobjects/SceneObjectExtensions.h"

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Base::SceneObjects {

void SceneObjectExtensions::LogNotFound(const std::type_info& type, const Platform::Engine::GameObject& sceneObject) {
    Platform::Log::Debug::Log(fmt::format("Component of type {} not found in {}.", Platform::Log::Demangle(type.name()),
                                          sceneObject.GetName()));
}

}  // namespace Base::SceneObjects
