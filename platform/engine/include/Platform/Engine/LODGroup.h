#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/TransformWatcher.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// One level of detail: the least the object must measure to be shown at this level.
struct LOD {
    // Of the object's height on screen over the screen's height (LODGroup::Measure::ScreenRelativeHeight).
    float screenRelativeTransitionHeight = 0.0f;
    // Of the camera's distance to the object's centre, the most it may be
    // (LODGroup::Measure::Distance).
    float distance = 0.0f;
};

// Levels of detail of an object: level 0 is the most detailed. The current level is the
// first whose threshold the object meets, measured from the camera (the main camera
// unless one is set): by its size on screen, or by its distance. When it meets none,
// the current level is the level count: culled. With no levels, or no camera, the
// object is culled too. The level is measured once a frame at PostLateUpdate (after
// LateUpdate moved the cameras) for the groups whose object moved (their transforms tell
// them) or whose camera moved since their last measurement, so a still world measures
// nothing; the level-changed call-back is told the new level each time it changes.
// While the component is not active and enabled it is not measured and its level stays
// as it was.
class LODGroup final : public Component {
public:
    enum class Measure { ScreenRelativeHeight, Distance };

    LODGroup() = default;
    ~LODGroup() override;

    // Screen heights in decreasing order, distances in increasing order; each change
    // measures again at the next frame.
    void SetLODs(std::vector<LOD> lods);
    const std::vector<LOD>& GetLODs() const { return _lods; }
    int GetLODCount() const { return static_cast<int>(_lods.size()); }

    Measure GetMeasure() const { return _measure; }
    void SetMeasure(Measure measure);
    // The object's size in its own space (its largest extent), scaled by the largest
    // axis of its lossy scale; the centre is the local reference point.
    float GetSize() const { return _size; }
    void SetSize(float size);
    Vector3 GetLocalReferencePoint() const { return _localReferencePoint; }
    void SetLocalReferencePoint(Vector3 point);
    // Null: the main camera.
    void SetCamera(Camera* camera);

    // The level of the last measurement; the level count when culled.
    int GetCurrentLOD() const { return _current; }
    void SetOnLODLevelChanged(std::function<void(int level)> handler) { _onLevelChanged = std::move(handler); }

    // Measures now, whatever moved.
    void RecalculateLevel();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct LODGroupRegistry;

    // Hears the object's transform move.
    class Follower final : public TransformWatcher {
    public:
        explicit Follower(LODGroup& group) : _group(group) {}

    protected:
        void OnTransformChanged() override {
            _group._poseStale = true;
            _group.MarkChanged();
        }

    private:
        LODGroup& _group;
    };

    struct Eye;
    int LevelFor(const Eye& eye) const;
    void MeasureFrom(const Eye& eye);
    // To be measured at the next frame.
    void MarkChanged();
    Camera* CameraToUse() const;
    void Unlist();

    std::vector<LOD> _lods;
    Measure _measure = Measure::ScreenRelativeHeight;
    float _size = 1.0f;
    Vector3 _localReferencePoint;
    Camera* _camera = nullptr;
    int _cameraId = 0;
    int _current = 0;
    bool _measured = false;
    // The object's centre and largest scale as last read; read again after a move, so
    // that a camera's move measures every group without reading their transforms.
    Vector3 _centre;
    float _largestScale = 1.0f;
    bool _poseStale = true;
    int _slot = -1;
    int _pendingSlot = -1;  // in the registry's list of groups to measure
    std::function<void(int)> _onLevelChanged;
    Follower _follower{*this};
};

}  // namespace Platform::Engine
