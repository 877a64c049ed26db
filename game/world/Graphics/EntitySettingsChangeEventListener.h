#pragma once

#include "game/world/Graphics/SettingsFlagChangeEventListener.h"
#include "game/startup/api/Settings/EntityFlags.h"

namespace Runtime::Graphics {

// Hides the kinds of entities the EntityFlags setting switches off: an item is active
// exactly when none of its descriptor's bits is set.
class EntitySettingsChangeEventListener final : public SettingsFlagChangeEventListener<Runtime::Settings::EntityFlags> {
protected:
    bool ShouldProcessSettingChange(const Runtime::Settings::GameSettingChangedEventArgs& args) override;
    void HandleFlagsChange() override;
    void UpdateDescriptor(const Descriptor& descriptor, Runtime::Settings::EntityFlags newFlags) override;
};

}  // namespace Runtime::Graphics
