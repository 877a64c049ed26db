#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

// The world heights of a block or a row: bottom, top and middle.
struct TowerBlockHeightInformation {
    float Min = 0;
    float Max = 0;
    float Center = 0;

    float Size() const { return Max - Min; }
};

// The vertical extent of one grade's block group: its lowest and highest block and the
// point on the tower's centre line halfway between them.
struct TowerGradeHeightInformation {
    TowerBlockHeightInformation LowestRow;
    TowerBlockHeightInformation HighestRow;
    Platform::Engine::Vector3 Center;
};

// One marker at an edge of a block; screen elements follow the one nearest the camera.
struct TowerBlockEdge {
    Platform::Engine::Transform* Transform = nullptr;
};

}  // namespace Game::Tower
