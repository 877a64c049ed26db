/*
 * Forward-declares the navigation types, so that a header can name them without including their
 * definitions.
 */
#pragma once

namespace Platform::Navigation {

class NavMesh;
class NavMeshAreas;
struct NavMeshBuildResult;
struct NavMeshBuildSettings;
struct NavMeshBuildSource;
struct NavMeshHit;
class NavMeshAgent;
class NavMeshObstacle;
struct NavMeshPath;
class NavigationWorld;
struct NavigationWorldOptions;

}  // namespace Platform::Navigation
