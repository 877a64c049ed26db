#include "Platform/Engine/MeshRenderer.h"

#include "EngineAccess.h"
#include "EngineState.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Engine {

MeshRenderer::~MeshRenderer() { Unlist(); }

MeshFilter* MeshRenderer::GetMeshFilter() const { return GetComponent<MeshFilter>(); }

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() {
    return EngineAccess::RequireState().rendering.meshRenderers;
}

void MeshRenderer::OnEnable() {
    EngineState* state = EngineAccess::TryState();
    if (!state || _slot >= 0) return;
    auto& list = state->rendering.meshRenderers;
    _slot = static_cast<int>(list.size());
    list.push_back(this);
}

void MeshRenderer::OnDisable() { Unlist(); }

void MeshRenderer::Unlist() {
    if (_slot < 0) return;
    EngineState* state = EngineAccess::TryState();
    if (state) {
        auto& list = state->rendering.meshRenderers;
        const auto slot = static_cast<std::size_t>(_slot);
        if (slot < list.size() && list[slot] == this) {
            list[slot] = list.back();
            list[slot]->_slot = _slot;
            list.pop_back();
        }
    }
    _slot = -1;
}

}  // namespace Platform::Engine
