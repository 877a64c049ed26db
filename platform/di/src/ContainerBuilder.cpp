#include "Platform/Di/ContainerBuilder.h"

#include "Platform/Di/Container.h"

namespace Platform::Di {

std::shared_ptr<Container> ContainerBuilder::Build() { return Container::Create(*this, nullptr); }

std::shared_ptr<Container> ContainerBuilder::BuildChild(std::shared_ptr<Container> parent) {
    return Container::Create(*this, std::move(parent));
}

}  // namespace Platform::Di
