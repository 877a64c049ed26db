#include "base/sceneobjects/SceneObjectExtensions.h"

#include "base/utils/CompositeFormat.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Base::SceneObjects {

void SceneObjectExtensions::LogNotFound(const std::type_info& type, const Platform::Engine::GameObject& sceneObject) {
    Platform::Log::Debug::Log(Base::Utils::CompositeFormat::Format("Component of type {0} not found in {1}.",
                                                             Platform::Log::Demangle(type.name()),
                                                             sceneObject.GetName()));
}

}  // namespace Base::SceneObjects
