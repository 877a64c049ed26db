#pragma once

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/IVirtualizedListAdapter.h"
#include "game/ui/api/Config/UIObjectTemplate.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// One row of the student list and the student component on its root.
class StudentItemViewHolder : public Platform::Ui::VirtualizedListRow {
public:
    explicit StudentItemViewHolder(Platform::Di::IObjectResolver* resolver) : _resolver(resolver) {}

    // Builds the row from the template under `parent`, injected through the resolver when
    // there is one, and collects its views. False when the template made no student row.
    bool Init(const UIObjectTemplate& itemPrefab, Platform::Ui::RectTransform& parent);

    // Null once the row is gone.
    Platform::Engine::ObjectHandle<StudentUserComponent> Component;

private:
    void CollectViews();

    Platform::Di::IObjectResolver* _resolver;
};

}  // namespace Game::UI
