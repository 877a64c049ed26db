/*
 * Maintains the list of enabled renderers and tells observers when one is listed, changed or
 * unlisted. A renderer's _slot is its index in that list and is negative while it is unlisted,
 * which also silences its change notices. Changes of a MeshFilter reach observers through the
 * renderers on the same game object.
 */
#include "Platform/Engine/MeshRenderer.h"

#include <algorithm>

#include "EngineAccess.h"
#include "EngineState.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    // Compares pointers, so setting the same mesh again notifies nobody, whatever its contents.
    if (mesh == _mesh) return;
    _mesh = std::move(mesh);
    MeshRenderer::NotifyChanged(GetGameObject());
}

void MeshFilter::OnDestroy() { MeshRenderer::NotifyChanged(GetGameObject()); }

MeshRenderer::~MeshRenderer() { Unlist(); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    if (material == _material) return;
    _material = std::move(material);
    NotifyChanged();
}

MeshFilter* MeshRenderer::GetMeshFilter() const { return GetComponent<MeshFilter>(); }

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() {
    return EngineAccess::RequireState().rendering.meshRenderers;
}

void MeshRenderer::AddObserver(IMeshRendererObserver& observer) {
    EngineState* state = EngineAccess::TryState();
    if (!state || HasObserver(observer)) return;
    // The list holds plain pointers: an observer must be removed before it is destroyed.
    state->rendering.meshRendererObservers.push_back(&observer);
}

void MeshRenderer::RemoveObserver(IMeshRendererObserver& observer) {
    if (EngineState* state = EngineAccess::TryState()) std::erase(state->rendering.meshRendererObservers, &observer);
}

bool MeshRenderer::HasObserver(const IMeshRendererObserver& observer) {
    const EngineState* state = EngineAccess::TryState();
    if (!state) return false;
    const auto& observers = state->rendering.meshRendererObservers;
    return std::find(observers.begin(), observers.end(), &observer) != observers.end();
}

void MeshRenderer::OnEnable() {
    EngineState* state = EngineAccess::TryState();
    if (!state || _slot >= 0) return;
    auto& list = state->rendering.meshRenderers;
    _slot = static_cast<int>(list.size());
    list.push_back(this);
    _follower.Watch(GetTransform());
    // Runs last, so observers see a renderer that already has its slot and is following its
    // transform. They must not add or remove observers meanwhile, as the loop walks the list
    // itself.
    for (IMeshRendererObserver* observer : state->rendering.meshRendererObservers)
        observer->OnMeshRendererListed(*this);
}

void MeshRenderer::OnDisable() { Unlist(); }

void MeshRenderer::Unlist() {
    if (_slot < 0) return;
    EngineState* state = EngineAccess::TryState();
    if (state) {
        auto& list = state->rendering.meshRenderers;
        const auto slot = static_cast<std::size_t>(_slot);
        if (slot < list.size() && list[slot] == this) {
            // Fills the gap with the last entry, which avoids shifting but changes the order:
            // removing B from A, B, C, D leaves A, D, C, and D's slot becomes 1.
            list[slot] = list.back();
            list[slot]->_slot = _slot;
            list.pop_back();
        }
    }
    // Reset before observers are called, so a nested Unlist or NotifyChanged returns at once.
    _slot = -1;
    _follower.Unwatch();
    if (state) {
        for (IMeshRendererObserver* observer : state->rendering.meshRendererObservers)
            observer->OnMeshRendererUnlisted(*this);
    }
}

void MeshRenderer::NotifyChanged() {
    if (_slot < 0) return;
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    for (IMeshRendererObserver* observer : state->rendering.meshRendererObservers)
        observer->OnMeshRendererChanged(*this);
}

void MeshRenderer::NotifyChanged(const GameObject& gameObject) {
    for (MeshRenderer* renderer : gameObject.GetComponents<MeshRenderer>()) renderer->NotifyChanged();
}

}  // namespace Platform::Engine
