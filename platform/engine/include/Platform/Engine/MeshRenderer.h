#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/IMeshRendererObserver.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/TransformWatcher.h"

namespace Platform::Engine {

// The mesh an object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return _mesh; }
    // The object's listed renderers tell their observers (also when the filter goes).
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const Mesh> _mesh;
};

// Draws the mesh of the object's MeshFilter with a material, at the object's transform,
// for every camera whose culling mask has the object's layer. While active and enabled
// it is listed (AllEnabled); a renderer reads only the list, never the whole hierarchy,
// and keeps what it drew between frames: its observers hear of every listing, unlisting
// and change of a listed renderer (IMeshRendererObserver), so a still world costs them
// nothing per frame. A material changed in place (its colour faded) is not told: an
// observer compares the few materials it draws with once a frame.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    ~MeshRenderer() override;

    const std::shared_ptr<const Material>& GetSharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<const Material> material);

    // The object's MeshFilter, null when it has none.
    MeshFilter* GetMeshFilter() const;

    // The listed renderers in no fixed order (a removal moves the last one into the gap,
    // so that tens of thousands stay cheap to list and unlist). Needs a running engine.
    static const std::vector<MeshRenderer*>& AllEnabled();
    bool IsListed() const { return _slot >= 0; }

    // The running engine's observers. Adding one already there, or removing one that is
    // not, does nothing; an observer added is told only of later listings (it walks
    // AllEnabled for those already listed). Without a running engine nothing happens and
    // HasObserver is false, so an observer that outlived its engine finds out and joins
    // the next one.
    static void AddObserver(IMeshRendererObserver& observer);
    static void RemoveObserver(IMeshRendererObserver& observer);
    static bool HasObserver(const IMeshRendererObserver& observer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MeshFilter;
    friend class GameObject;

    // Tells the observers of the renderer when its transform moves.
    class Follower final : public TransformWatcher {
    public:
        explicit Follower(MeshRenderer& renderer) : _renderer(renderer) {}

    protected:
        void OnTransformChanged() override { _renderer.NotifyChanged(); }

    private:
        MeshRenderer& _renderer;
    };

    void Unlist();
    void NotifyChanged();
    // Every listed renderer on the object tells its observers.
    static void NotifyChanged(const GameObject& gameObject);

    std::shared_ptr<const Material> _material;
    int _slot = -1;
    Follower _follower{*this};
};

}  // namespace Platform::Engine
