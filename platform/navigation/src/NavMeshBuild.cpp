/*
 * Merges separate vertex and triangle lists into one build source, with one area per triangle.
 */
#include "Platform/Navigation/NavMeshBuild.h"

namespace Platform::Navigation {

void NavMeshBuildSource::Append(const std::vector<Engine::Vector3>& vertices, const std::vector<int>& triangles,
                                int area) {
    // Earlier triangles without areas become area 0, so that areas and triangles stay aligned.
    if (Areas.empty() && !Triangles.empty()) Areas.assign(Triangles.size() / 3, 0);
    // Taken before the insert: after 4 existing vertices, index 0 becomes 4.
    const int offset = static_cast<int>(Vertices.size());
    Vertices.insert(Vertices.end(), vertices.begin(), vertices.end());
    for (int index : triangles) Triangles.push_back(index + offset);
    Areas.insert(Areas.end(), triangles.size() / 3, area);
}

}  // namespace Platform::Navigation
