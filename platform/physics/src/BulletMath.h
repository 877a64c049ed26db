#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Physics {

// Both sides use the same rotation algebra, so values cross over as they are.
inline btVector3 ToBullet(Engine::Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Engine::Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace Platform::Physics
