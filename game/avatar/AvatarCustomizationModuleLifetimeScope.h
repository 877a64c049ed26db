#pragma once

#include <memory>
#include <optional>

#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/ContainerBuilder.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::Avatar {

// The avatar customisation module: the broker of the customisation announcements, the
// customisation service (one for the run) and the options asset it references. The
// new-user task registry is registered here while no other module offers one, and so is
// the look's reskin service unless the scope already has one.
class AvatarCustomizationModuleLifetimeScope final : public Game::Startup::ModuleLifetimeScope {
public:
    std::shared_ptr<AvatarCustomizationConfig> avatarCustomizationConfig;

    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;

    // Without options the message bus is registered first and its options are used.
    static void Configure(Platform::Di::ContainerBuilder& builder,
                          std::optional<Platform::Bus::MessageBusOptions> options,
                          std::shared_ptr<AvatarCustomizationConfig> config);
};

}  // namespace Game::Avatar
