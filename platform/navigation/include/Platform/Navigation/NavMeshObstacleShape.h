#pragma once

namespace Platform::Navigation {

enum class NavMeshObstacleShape {
    Capsule,  // an upright cylinder to the mesh: Radius and Height
    Box,      // Size, turned with the object about the up axis
};

}  // namespace Platform::Navigation
